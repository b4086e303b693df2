/*
 * Checks the bank checker against the fixture banks. Each test loads TOML text with loadBank and
 * runs checkBank with an edition name, a BankShape and any other editions' loaded banks, getting
 * back a list of problems. Broken-rule cases change one piece of a good fixture with replaced.
 * Each then expects some problem whose text starts with "bank.toml:<line>: " and whose rule holds
 * a given phrase, with lineOf finding the expected line. Other tests check that a syntax error or
 * a mistyped key gives exactly one problem, that repeated stems are found within and across banks,
 * and that countBank counts over ids.
 */
#include "BankFixtures.h"
#include "adaptive/BankRules.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// The line of `text` that holds the first `marker`; with `header`, the line of the [[item]] or
// [[passage]] table that holds it, where the rules of a whole item are reported.
int lineOf(const std::string& text, const std::string& marker, bool header = false) {
    // A missing marker gives −1, so the expected prefix "bank.toml:-1: " matches no problem and
    // the case fails.
    auto at = text.find(marker);
    if (at == std::string::npos)
        return -1;
    if (header)
        at = text.rfind("\n[[", at) + 1;
    // Lines are counted from 1: a marker on the third line has two newlines before it and gives 3.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence changes. A marker that occurs twice in a fixture must be
    // lengthened until it is unique, as the KeyOutsideAToE row does for key = "B".
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture has no '" << from << "'";
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::vector<BankProblem> check(const std::string& text, const BankShape& shape, int questions,
                               const char* edition, const std::vector<LoadedBank>& others = {}) {
    // questions is the number of questions per level: 37 for the math fixture, 41 for the verbal
    // one. Both calls get the name bank.toml, the prefix the tests expect.
    const LoadedBank loaded = loadBank(text, QStringLiteral("bank.toml"), questions);
    return checkBank(loaded, QStringLiteral("bank.toml"), QString::fromLatin1(edition), shape, others);
}

QString joined(const std::vector<BankProblem>& problems) {
    QString all;
    // Puts one problem on each line; an empty result means no problems, which the passing tests
    // compare against.
    for (const BankProblem& p : problems)
        all += p.text() + QLatin1Char('\n');
    return all;
}

TEST(BankCheck, GoodBanksPass) {
    EXPECT_EQ(joined(check(kGoodMathBank, goodMathShape(), 37, "vanto4mx")), QString());
    EXPECT_EQ(joined(check(kGoodVerbalBank, goodVerbalShape(), 41, "vanto4v")), QString());
}

// Forms a bank may take that the small fixtures above do not show.
TEST(BankCheck, FormsTheBanksMayTakePass) {
    struct Form {
        const char* name;
        std::string from;
        std::string to;
    };
    const Form forms[] = {
        {"DataSufficiencyQuestionSettingOutATable", "Is x positive?{L}(1)",
         "Is x positive? The table gives a and b.{L}  a  b{P}  2  3{L}(1)"},
    };
    for (const Form& form : forms) {
        const std::string text = replaced(kGoodMathBank, form.from, form.to);
        // The new stem sets out a table with {L} and {P} inside a data-sufficiency question. The
        // bank must still pass and keep the bothLineBreak count of 1 that goodMathShape expects.
        EXPECT_EQ(joined(check(text, goodMathShape(), 37, "vanto4mx")), QString()) << form.name;
        const BankCounts counts = countBank(loadBank(text, QStringLiteral("b"), 37).bank);
        EXPECT_EQ(counts.bothLineBreak, 1) << form.name;
    }
}

struct BrokenRule {
    const char* name;
    bool verbal;
    std::string from;
    std::string to;
    std::string lineMarker; // the broken rule is reported at the line of this text
    bool atHeader;          // ... or at the header of the item or passage that holds it
    const char* rule;
};

class BankRule : public testing::TestWithParam<BrokenRule> {};

TEST_P(BankRule, IsReportedWithFileLineAndRule) {
    const BrokenRule& c = GetParam();
    const std::string text = replaced(c.verbal ? kGoodVerbalBank : kGoodMathBank, c.from, c.to);
    const auto problems = c.verbal ? check(text, goodVerbalShape(), 41, "vanto4v")
                                   : check(text, goodMathShape(), 37, "vanto4mx");
    const QString expected = QStringLiteral("bank.toml:%1: ").arg(lineOf(text, c.lineMarker, c.atHeader));
    bool found = false;
    // One matching problem is enough, since a single change may break several rules. Moving item 3
    // from levels [1] to [0], for example, reports both an id no run can ask and an id left empty.
    for (const BankProblem& problem : problems)
        found = found ||
                (problem.text().startsWith(expected) && problem.rule.contains(QString::fromUtf8(c.rule)));
    EXPECT_TRUE(found) << "expected " << qPrintable(expected) << c.rule << "\ngot:\n"
                       << qPrintable(joined(problems));
}

// Marks the data-sufficiency item at position 2, the only item of that type in the math fixture,
// so header lookups from this marker land on that item.
const std::string kDs = "type = \"data-sufficiency\"";

// Ids follow level × 37 + position. Moving item 3 to level 0 fills id 3 and leaves id 40 empty,
// which is reported at the edition line; moving it to position 1 fills id 38 twice. Each
// out-of-range value equals a valid one plus or minus 2^32 (4294967299 = 2^32 + 3), so a value cut
// to 32 bits would pass as valid.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BankRule,
    testing::Values(
        BrokenRule{"KeyOutsideAToE", false, "key = \"B\"\nexplanation = '(B) 2",
                   "key = \"F\"\nexplanation = '(B) 2", "key = \"F\"", false,
                   "the key must be one of A to E"},
        BrokenRule{"FourChoices", false, "[4, 5, 6, 7, 8]", "[4, 5, 6, 7]", "[4, 5, 6, 7]", false,
                   "must have five choices"},
        BrokenRule{"EmptyChoice", false, "\"$105\"", "\"  \"", "choices = [\"$90\"", true,
                   "choice D is empty"},
        BrokenRule{"NoExplanation", false, "explanation = '(C) 80 × 1.25 = 100.'", "", "position = 3", true,
                   "has no explanation"},
        BrokenRule{"NoStem", false, "stem = 'What is 2 + 3?'", "", "position = 1", true, "has no stem"},
        BrokenRule{"MissingKey", false, "key = \"C\"", "", "position = 3", true, "has no key"},
        BrokenRule{"IdTheEditionLeavesEmpty", false, "position = 3\nlevels = [1]",
                   "position = 3\nlevels = [0]", "position = 3", true,
                   "fills id 3 (level 0, position 3), which no run can ask"},
        BrokenRule{"FilledIdLeftEmpty", false, "position = 3\nlevels = [1]", "position = 3\nlevels = [0]",
                   "edition =", false, "id 40 (level 1, position 3) has no item"},
        BrokenRule{"IdFilledTwice", false, "position = 3\nlevels = [1]", "position = 1\nlevels = [1]",
                   "A price of", true, "fills id 38 (level 1, position 1) a second time"},
        BrokenRule{"UnknownKey", false, "key = \"C\"", "key = \"C\"\nanswer = \"C\"", "answer =", false,
                   "unknown key 'answer'"},
        BrokenRule{"CharacterOutsideTheCodePage", false, "x² = 4", "\u221Ax = 4", kDs, true,
                   "outside the Western code page 1252"},
        BrokenRule{"ExplanationBeginsWithSeparator", false, "explanation = '(B) 2 + 3",
                   "explanation = '{P}(B) 2 + 3", "position = 1", true,
                   "the explanation begins with a separator"},
        BrokenRule{"DataSufficiencyWithoutStatementOne", false, "{L}(1) x² = 4", "{L}x² = 4", kDs, true,
                   "a data-sufficiency stem is the question"},
        BrokenRule{"DataSufficiencyVariantOutOfOrder", false, kDs,
                   kDs + "\nchoices = [\"EACH statement ALONE is sufficient.\", \"b\", \"c\", \"d\", \"e\"]",
                   kDs, true, "data-sufficiency choice A is not the edition's answer A"},
        BrokenRule{"StructureCountsDiffer", false, "[4, 5, 6, 7, 8]", "[\"4\", \"5\", \"6\", \"7\", \"8\"]",
                   "edition =", false, "the structure counts differ"},
        BrokenRule{"LeadingLineBreakWhereOnlyParagraphBreaksLead", false, "{P}A price", "{L}A price",
                   "position = 3", true, "the stem begins with {L}"},
        BrokenRule{"NotToml", false, "key = \"C\"", "key = C", "key = C", false, "not a valid TOML file"},
        BrokenRule{"PassageOutsideTheGroups", true, "group = 32", "group = 33", "group = 33", true,
                   "passage group 33 is not one of 2, 12, 22, 32"},
        BrokenRule{"MissingPassage", true, "group = 32", "group = 22", "edition =", false,
                   "passage 32 is missing"},
        BrokenRule{"WrongTypeAtPosition", true, "type = \"reading\"", "type = \"reasoning\"",
                   "'According to the passage", true, "position 2 holds reading items, not reasoning"},
        BrokenRule{"GrammarChoiceADoesNotRepeat", true, "[\"are\", \"is\"", "[\"were\", \"is\"",
                   "position = 8", true, "choice A must repeat the part between < and > unchanged"},
        BrokenRule{"GrammarWithoutMarks", true, "<are>", "are", "position = 8", true,
                   "marks the part in question between < and >"},
        BrokenRule{"PassageBeginsWithSeparator", true, "'     Paint dries.'", "'{P}     Paint dries.'",
                   "Paint dries", true, "the passage begins with a separator"},
        BrokenRule{"PositionBeyondAWholeNumber", false, "position = 3\nlevels = [1]",
                   "position = 4294967299\nlevels = [1]", "position = 4294967299", false,
                   "item: position 4294967299 is out of range"},
        BrokenRule{"PositionFarBelowZero", false, "position = 3\nlevels = [1]",
                   "position = -4294967295\nlevels = [1]", "position = -4294967295", false,
                   "item: position -4294967295 is out of range"},
        BrokenRule{"LevelBeyondAWholeNumber", false, "position = 3\nlevels = [1]",
                   "position = 3\nlevels = [4294967297]", "levels = [4294967297]", false,
                   "item: level 4294967297 is out of range"},
        BrokenRule{"GroupBeyondAWholeNumber", true, "group = 32", "group = 4294967328", "group = 4294967328",
                   false, "passage: group 4294967328 is out of range"},
        BrokenRule{"KeyOfAnotherType", false, "key = \"C\"", "key = 3", "key = 3", false,
                   "key must be a text"},
        BrokenRule{"LongUnknownTypeCutShort", true, "type = \"reasoning\"",
                   "type = \"" + std::string(500, 'x') + "\"", "type = \"xxx", false,
                   "unknown type 'xxxxxxxxxxxxxxxxxxxxxxxx...'"},
        BrokenRule{"WrongEdition", false, "edition = \"vanto4mx\"", "edition = \"vanto3x\"",
                   "edition =", false, "the bank names edition 'vanto3x'"}),
    [](const testing::TestParamInfo<BrokenRule>& row) { return std::string(row.param.name); });

TEST(BankCheck, AStemRepeatedWithinTheBankOrFromAnotherEditionsBank) {
    // Item 3 takes item 1's stem, so the repeat is reported at item 3's header and points back to
    // item 1's header line.
    const std::string twice =
        replaced(kGoodMathBank, "'''{P}A price of $80 rises by 25%.\n    What is the new price?'''",
                 "'What is 2 + 3?'");
    const auto problems = check(twice, goodMathShape(), 37, "vanto4mx");
    EXPECT_TRUE(joined(problems).contains(QStringLiteral("bank.toml:%1: the stem repeats the stem at line %2")
                                              .arg(lineOf(twice, "position = 3", true))
                                              .arg(lineOf(twice, "position = 1", true))))
        << qPrintable(joined(problems));

    // The verbal bank is loaded under another name to stand as another edition's bank. Copying its
    // reasoning stem into item 1 must be reported with that bank's edition name.
    const LoadedBank other = loadBank(kGoodVerbalBank, QStringLiteral("other.toml"), 41);
    const std::string copied = replaced(kGoodMathBank, "'What is 2 + 3?'",
                                        "'Sales rose after the price cut.{L}Which of the following most "
                                        "weakens the claim that the cut caused the rise?'");
    EXPECT_TRUE(joined(check(copied, goodMathShape(), 37, "vanto4mx", {other}))
                    .contains(QStringLiteral("repeats a stem of the vanto4v bank")));
}

TEST(BankCheck, AReadingStemRepeatsOnlyOnTheSamePassage) {
    // Appends a level-1 reading item with the fixture's reading stem at the given position.
    // shapeWith adds that single position to the filled ids, so no shape rule fires.
    const auto withReadingItemAt = [](int position) {
        return std::string(kGoodVerbalBank) + "\n[[item]]\nposition = " + std::to_string(position) +
               "\nlevels = [1]\ntype = \"reading\"\nstem = 'According to the passage, bees'\n"
               "choices = [\"a\", \"b\", \"c\", \"d\", \"e\"]\nkey = \"A\"\nexplanation = '(A) a.'\n";
    };
    const auto shapeWith = [](int position) {
        BankShape shape = goodVerbalShape();
        shape.filled.push_back({1, position, position});
        return shape;
    };
    // The other edition asks the same question of its own passage.
    const std::string otherEdition = replaced(kGoodVerbalBank, "'Sales rose", "'Costs rose");
    // Changing the reasoning stem and the grammar mark leaves the reading stem as the only stem
    // the two banks share.
    const LoadedBank other = loadBank(replaced(otherEdition, "<are>", "<were>"), QStringLiteral("o"), 41);

    // At position 12 the repeated reading stem belongs to a passage other than position 2's, so
    // neither this bank's copy nor the other edition's is reported.
    const QString onOtherPassage =
        joined(check(withReadingItemAt(12), shapeWith(12), 41, "vanto4v", {other}));
    EXPECT_EQ(onOtherPassage, QString());

    // At position 3 the item shares position 2's passage, and exactly that one repeat is expected.
    const std::string samePassage = withReadingItemAt(3);
    EXPECT_EQ(joined(check(samePassage, shapeWith(3), 41, "vanto4v")),
              QStringLiteral("bank.toml:%1: the stem repeats the stem at line %2\n")
                  .arg(lineOf(samePassage, "position = 3", true))
                  .arg(lineOf(samePassage, "position = 2", true)));
}

// After a syntax error nothing of the file was read: every further rule would only echo it.
TEST(BankCheck, ATomlSyntaxErrorIsReportedAlone) {
    for (const bool verbal : {false, true}) {
        // The same broken levels line goes into both fixtures; only its first occurrence, in the
        // first item, changes.
        const std::string text =
            replaced(verbal ? kGoodVerbalBank : kGoodMathBank, "levels = [1]", "levels = = [1]");
        const auto problems = verbal ? check(text, goodVerbalShape(), 41, "vanto4v")
                                     : check(text, goodMathShape(), 37, "vanto4mx");
        ASSERT_EQ(problems.size(), 1u) << qPrintable(joined(problems));
        EXPECT_TRUE(problems[0].text().startsWith(
            QStringLiteral("bank.toml:%1: not a valid TOML file").arg(lineOf(text, "levels = = [1]"))))
            << qPrintable(joined(problems));
    }
}

// A key of another type is one fault, reported once where it stands.
TEST(BankCheck, AKeyOfAnotherTypeIsReportedOnce) {
    const std::string text = replaced(kGoodMathBank, "key = \"C\"", "key = 3");
    const auto problems = check(text, goodMathShape(), 37, "vanto4mx");
    // Exactly one problem, unlike the KeyOfAnotherType row, which only asks that the type problem
    // be among them: the mistyped key must bring no second problem with it.
    ASSERT_EQ(problems.size(), 1u) << qPrintable(joined(problems));
    EXPECT_EQ(problems[0].line, lineOf(text, "key = 3"));
}

TEST(BankCheck, CountsAreOverIds) {
    const LoadedBank loaded =
        loadBank(replaced(kGoodMathBank, "position = 2\nlevels = [1]", "position = 2\nlevels = [0, 1]"),
                 QStringLiteral("b"), 37);
    const BankCounts counts = countBank(loaded.bank);
    EXPECT_EQ(counts.dataSufficiencyIds, 2);
    EXPECT_EQ(counts.bothLineBreak, 2);
    EXPECT_EQ(counts.leadingSeparatorStems, 1);
    EXPECT_EQ(counts.numericChoiceIds, 1);
}

} // namespace
} // namespace vanto::test
