/*
 * Tests the explanation text that clicking a row's exp button puts in the answer page's text area,
 * and the layout changes that come with it. Each test builds a FinishedSection, answers it, opens
 * Form3 and clicks exp(row). The bank texts carry their question id (length + position), so
 * afterLead can rebuild an expected text and compare it whole or from the stem on. The last test
 * calls explanationText directly on a hand-filled Module1, which checks how each lead form joins
 * its parts without the page's load, since the load sets both separators to CR LF.
 */
#include "FinishedSection.h"

#include "answers/ExplanationText.h"
#include "platform/Units.h"

#include <memory>

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// After the page loads, line and paragraph breaks are both this CR LF, so the expected texts use
// it for each.
const QString kBr = QStringLiteral("\r\n");

// The text of a row after its lead: stem, the five labelled choices and the explanation.
QString afterLead(int id, const QString& labelA = QStringLiteral("A) "),
                  const QString& labelE = QStringLiteral("E) ")) {
    const QString n = QString::number(id);
    // Every part is followed by two breaks except the explanation, which ends the text. For id 42
    // with the default labels this is Stem 42, A) a42 through E) e42, then Why 42. The labels are
    // parameters because some rows expect a label with a second space.
    return QStringLiteral("Stem ") + n + kBr + kBr + labelA + QStringLiteral("a") + n + kBr + kBr +
           QStringLiteral("B) b") + n + kBr + kBr + QStringLiteral("C) c") + n + kBr + kBr +
           QStringLiteral("D) d") + n + kBr + kBr + labelE + QStringLiteral("e") + n + kBr + kBr +
           QStringLiteral("Why ") + n;
}

// Row 5 of the 37-position math section shows id 37 + 5 = 42. answerChoice[5] is overwritten with
// 3 so that the lead reads C. Showing an explanation closes the open column help, puts the help
// caption back on Command2 and greys it, and leaves the separator the load set.
TEST(Explanations, CommonRowClosesTheHelpAndShowsTheQuestion) {
    FinishedSection section(edition("vanto4mx"));
    section.answerAll();
    section.m.answerChoice[5] = 3;
    Form3& page = section.open();
    ASSERT_TRUE(page.Text2.visible());

    page.exp(5).click();
    EXPECT_EQ(page.expq.text(), QStringLiteral("Question # 5, your answer = C") + kBr + afterLead(42));
    EXPECT_EQ(section.m.howToShown, 0);
    EXPECT_FALSE(page.Text2.visible());
    EXPECT_EQ(page.Command2.caption(), QStringLiteral("How to use this page"));
    EXPECT_EQ(page.Command2.backColor(), colors::kGrey);
    EXPECT_EQ(section.m.paragraphBreak, kBr);

    // Closed by Clear Help first (red), the next explanation still leaves the button grey.
    page.Command2.click();
    // The first click opens the help again and the second closes it. Row 19 shows id 56 with
    // answer E, because answerAll circles 19 % 5 + 1 = 5 there.
    page.Command2.click();
    EXPECT_EQ(page.Command2.backColor(), colors::kRed);
    page.exp(19).click();
    EXPECT_EQ(page.Command2.backColor(), colors::kGrey);
    EXPECT_TRUE(page.expq.text().startsWith(QStringLiteral("Question # 19, your answer = E\r\nStem 56\r\n")));
}

// lead is compared with everything before the first Stem <id> in the shown text.
struct LeadCase {
    const char* name;
    int sectionKind;
    int row;
    const char* lead; // the text before the stem
};

class ExplanationLeads : public testing::TestWithParam<LeadCase> {};

TEST_P(ExplanationLeads, PassageAndHeaderBeforeTheStem) {
    const LeadCase& c = GetParam();
    // Kind 1 uses the shipped verbal edition and kind 0 the shipped math edition. Any other kind
    // gets a dormant test-2 edition, whose length still comes from kSectionLength.
    const Edition which = c.sectionKind == 1   ? edition("vanto4v")
                          : c.sectionKind == 0 ? edition("vanto4mx")
                                               : dormantEdition(c.sectionKind);
    FinishedSection section(which);
    section.answerAll();
    Form3& page = section.open();
    page.exp(c.row).click();
    const QString text = page.expq.text();
    const QString stem = QStringLiteral("Stem %1").arg(section.length + c.row);
    ASSERT_TRUE(text.contains(stem));
    EXPECT_EQ(text.left(text.indexOf(stem)), QString::fromLatin1(c.lead));
}

// Letters follow answerAll: position p circles p % 5 + 1, so row 12 reads C. For kinds 1, 3 and 4
// the constructor stores passages at groups 2, 8, 12, 22 and 32. The same row can differ by kind:
// row 4 ends in two blank lines in kind 1 but one in kind 4, and row 12 has a blank line in kind 1
// but none in kind 4.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExplanationLeads,
    testing::Values(
        LeadCase{"MathRow12IsCommon", 0, 12, "Question # 12, your answer = C\r\n"},
        LeadCase{"VerbalCommon", 1, 5, "Question # 5, your answer = A\r\n"},
        LeadCase{"VerbalLastRow", 1, 41, "Question # 41, your answer = B\r\n"},
        LeadCase{"VerbalPassageAfterHeader", 1, 2, "Question # 2, your answer = C\r\nPassage 2\r\n"},
        LeadCase{"VerbalPassageAfterHeaderBlankLine", 1, 3,
                 "Question # 3, your answer = D\r\nPassage 2\r\n\r\n"},
        LeadCase{"VerbalPassageAfterHeaderTwoBlankLines", 1, 4,
                 "Question # 4, your answer = E\r\nPassage 2\r\n\r\n\r\n"},
        LeadCase{"VerbalPassageFirstBlankLine", 1, 12,
                 "Passage 12\r\nQuestion # 12, your answer = C\r\n\r\n"},
        LeadCase{"VerbalPassageFirst", 1, 13, "Passage 12\r\nQuestion # 13, your answer = D\r\n"},
        LeadCase{"VerbalShortHeader14", 1, 14, "Passage 12\r\nQuestion # 14\r\n"},
        LeadCase{"VerbalShortHeader24", 1, 24, "Passage 22\r\nQuestion # 24\r\n"},
        LeadCase{"VerbalPassageFirst25", 1, 25, "Passage 22\r\nQuestion # 25, your answer = A\r\n"},
        LeadCase{"VerbalPassageFirst33", 1, 33, "Passage 32\r\nQuestion # 33, your answer = D\r\n"},
        LeadCase{"QurVerbalRow2IsCommon", 3, 2, "Question # 2, your answer = C\r\n"},
        LeadCase{"QurVerbalGroupEight", 3, 9, "Passage 8\r\nQuestion # 9, your answer = E\r\n"},
        LeadCase{"QurVerbalShortHeader", 3, 15, "Passage 12\r\nQuestion # 15\r\n"},
        LeadCase{"QurAnalyticalRow4OneBlankLine", 4, 4, "Question # 4, your answer = E\r\nPassage 2\r\n\r\n"},
        LeadCase{"QurAnalyticalRow12NoBlankLine", 4, 12, "Passage 12\r\nQuestion # 12, your answer = C\r\n"},
        LeadCase{"QurAnalyticalGroup32", 4, 32, "Passage 32\r\nQuestion # 32, your answer = C\r\n"}),
    [](const testing::TestParamInfo<LeadCase>& row) { return std::string(row.param.name); });

// Some rows expect a label with a second space, such as E)  at row 1 or A)  at verbal row 12. Kind
// 2 rows 8, 16 and 24 expect only four choices, so D is followed directly by the explanation.
TEST(Explanations, ChoiceLabelsAndFourChoiceRows) {
    const struct {
        int sectionKind;
        int row;
        const char* labelA;
        const char* labelE; // nullptr: the block ends after D
    } cases[] = {
        {0, 1, "A) ", "E)  "},  {1, 1, "A) ", "E)  "},   {2, 1, "A) ", "E)  "},   {3, 1, "A) ", "E)  "},
        {4, 1, "A) ", "E)  "},  {0, 10, "A) ", "E)  "},  {1, 10, "A) ", "E)  "},  {3, 10, "A) ", "E) "},
        {4, 10, "A) ", "E)  "}, {1, 12, "A)  ", "E) "},  {4, 12, "A) ", "E) "},   {0, 8, "A) ", "E) "},
        {2, 8, "A) ", nullptr}, {2, 16, "A) ", nullptr}, {2, 24, "A) ", nullptr}, {2, 9, "A) ", "E) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.sectionKind << " row " << c.row);
        const Edition which = c.sectionKind == 1   ? edition("vanto4v")
                              : c.sectionKind == 0 ? edition("vanto4mx")
                                                   : dormantEdition(c.sectionKind);
        FinishedSection section(which);
        section.answerAll();
        Form3& page = section.open();
        page.exp(c.row).click();
        const QString text = page.expq.text();
        const int id = section.length + c.row;
        const QString stem = QStringLiteral("Stem %1").arg(id);
        // Cutting at the stem drops the lead, which ExplanationLeads covers.
        const QString tail = text.mid(text.indexOf(stem));
        if (c.labelE) {
            EXPECT_EQ(tail, afterLead(id, QString::fromLatin1(c.labelA), QString::fromLatin1(c.labelE)));
        } else {
            const QString n = QString::number(id);
            EXPECT_EQ(tail, stem + kBr + kBr + QStringLiteral("A) a") + n + kBr + kBr +
                                QStringLiteral("B) b") + n + kBr + kBr + QStringLiteral("C) c") + n + kBr +
                                kBr + QStringLiteral("D) d") + n + kBr + kBr + QStringLiteral("Why ") + n);
        }
    }
}

// Only positions 1 to 9 are answered. Rows 20 and 22 were never reached, so the lead has no letter
// and the expected block holds only labels and separators, with empty stem, choices and
// explanation. Row 22 still puts its group's passage first.
TEST(Explanations, UnreachedRowsShowBareLabels) {
    FinishedSection section(edition("vanto2v"));
    for (int position = 1; position <= 9; ++position)
        section.answer(position, 1, 1);
    Form3& page = section.open();
    const QString bare = kBr + kBr + QStringLiteral("A) ") + kBr + kBr + QStringLiteral("B) ") + kBr + kBr +
                         QStringLiteral("C) ") + kBr + kBr + QStringLiteral("D) ") + kBr + kBr +
                         QStringLiteral("E) ") + kBr + kBr;
    page.exp(20).click();
    EXPECT_EQ(page.expq.text(), QStringLiteral("Question # 20, your answer = ") + kBr + bare);
    page.exp(22).click();
    EXPECT_EQ(page.expq.text(), QStringLiteral("Passage 22\r\nQuestion # 22, your answer = ") + kBr + bare)
        << "the passage shows as the bank holds it";
}

// The defaulted == lets EXPECT_EQ compare a whole layout at once, and PrintTo makes a failed
// comparison readable.
struct Arrangement {
    int top;
    int height;
    bool rectangle;
    bool circle;
    bool picture;
    bool operator==(const Arrangement&) const = default;
};

void PrintTo(const Arrangement& a, std::ostream* os) {
    *os << "top " << a.top << " height " << a.height << " rectangle " << a.rectangle << " circle " << a.circle
        << " picture " << a.picture;
}

Arrangement arrangementOf(Form3& page) {
    return {page.expq.top(), page.expq.height(), page.Shape1.visible(), page.Shape2.visible(),
            page.test1q9pic.visible()};
}

// The figure layouts below use top 1740 and height 5115. That moves the area down 1500 twips and
// shortens it by the same 1500, so its bottom stays at 240 + 6615 = 6855.
constexpr Arrangement kPlain{240, 6615, false, false, false};

// Figures appear only at vanto1mx rows 2 (both shapes) and 9 (picture), vanto2mx row 2 (rectangle
// alone) and the dormant kind 2 test 1 row 9 (picture). Every other case, verbal rows included,
// expects the plain layout.
TEST(Explanations, FiguresOfTheFirstMathTests) {
    const struct {
        Edition which;
        int row;
        Arrangement expected;
    } cases[] = {
        {edition("vanto1mx"), 2, {1740, 5115, true, true, false}},
        {edition("vanto1mx"), 9, {1740, 5115, false, false, true}},
        {edition("vanto2mx"), 2, {1740, 5115, true, false, false}},
        {edition("vanto2mx"), 9, kPlain},
        {edition("vanto3x"), 2, kPlain},
        {dormantEdition(2, 1), 9, {1740, 5115, false, false, true}},
        {dormantEdition(3, 1), 2, kPlain},
        {edition("vanto1v"), 2, kPlain},
        {edition("vanto1v"), 9, kPlain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.which.name << " kind " << c.which.sectionKind << " test "
                                        << c.which.testNumber << " row " << c.row);
        FinishedSection section(c.which);
        section.answerAll();
        Form3& page = section.open();
        page.exp(c.row).click();
        EXPECT_EQ(arrangementOf(page), c.expected);
        // Any other row puts the text area back and hides the figure.
        page.exp(5).click();
        EXPECT_EQ(arrangementOf(page), kPlain);
    }
}

// At width 10999 the area is 5000 wide with a 10-point font, and the figure still moves only top
// and height. Opening the help afterwards puts Text2 at top 240 but leaves expq and the picture
// where they were.
TEST(Explanations, FigureMovesOnlyTopAndHeightOnANarrowScreen) {
    FinishedSection section(edition("vanto1mx"), 10999);
    section.answerAll();
    Form3& page = section.open();
    page.exp(9).click();
    EXPECT_EQ(page.expq.left(), 4440);
    EXPECT_EQ(page.expq.width(), 5000);
    EXPECT_EQ(page.expq.font().size, 10);
    EXPECT_EQ(page.expq.top(), 1740);
    // The column help opened over a figure leaves the figure's arrangement alone.
    page.Command2.click();
    EXPECT_TRUE(page.test1q9pic.visible());
    EXPECT_EQ(page.expq.top(), 1740);
    EXPECT_EQ(page.Text2.top(), 240);
}

// Row 2 joins its header to the passage with the line break, while rows 3 and 4 use a paragraph
// break and end in one more paragraph break each. No stem or choices are filled, so every text
// ends in the bare label block.
TEST(ExplanationComposition, EachLeadFormUsesItsSeparators) {
    // Distinct marks for the two separators, which the answer page always sets to CR LF alike.
    auto m = std::make_unique<Module1>();
    m->sectionKind = 1;
    m->lineBreak = QStringLiteral("<L>");
    m->paragraphBreak = QStringLiteral("<P>");
    for (int group : {2, 12})
        m->passage[group] = QStringLiteral("Passage %1").arg(group);
    for (int row : {2, 3, 4, 12, 13, 14})
        m->answerLetter[row] = QStringLiteral("B");
    const QString bare = QStringLiteral("<P><P>A) <P><P>B) <P><P>C) <P><P>D) <P><P>E) <P><P>");
    const struct {
        int row;
        const char* text;
    } cases[] = {
        {2, "Question # 2, your answer = B<L>Passage 2<P>"},
        {3, "Question # 3, your answer = B<P>Passage 2<P><P>"},
        {4, "Question # 4, your answer = B<P>Passage 2<P><P><P>"},
        {12, "Passage 12<P>Question # 12, your answer = B<P><P>"},
        {13, "Passage 12<P>Question # 13, your answer = B<P>"},
        {14, "Passage 12<P>Question # 14<P>"},
    };
    for (const auto& c : cases) {
        QString expected = QString::fromLatin1(c.text) + bare;
        // Only row 12 expects the wider A label, matching verbal row 12 in
        // ChoiceLabelsAndFourChoiceRows.
        if (c.row == 12)
            expected.replace(QStringLiteral("A) "), QStringLiteral("A)  "));
        EXPECT_EQ(explanationText(*m, c.row), expected) << c.row;
    }
}

} // namespace
} // namespace vanto::test
