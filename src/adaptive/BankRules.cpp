/*
 * Checks a loaded bank against its edition's rules and against other editions' banks, and counts
 * structural features of the stems for comparison with the edition's table. checkBank starts from
 * the loader's problems. When the TOML was valid, it adds its own problems through Checker, which
 * records each failure with the file name. It checks, in order: ids against the shape's filled
 * runs, each item's texts, choices and type, the passages, stems repeated within this bank or
 * across banks, and finally the counts from countBank. Texts are tested in flattened form,
 * composed with a line end for each separator and then whitespace-simplified.
 */
#include "adaptive/BankRules.h"

#include "platform/Excerpt.h"

#include <map>
#include <set>

namespace vanto {

namespace {

using Kind = Segment::Kind;

// Every kind other than Text is a separator, so line breaks and paragraph breaks are treated
// alike.
bool isSeparator(const Segment& s) {
    return s.kind != Kind::Text;
}

// The plain text of a composed text, with one line end for each separator (for comparing stems).
QString flat(const ComposedText& text) {
    // simplified() turns those line ends into single spaces. "a{L}b" and "a {P}  b" therefore
    // flatten to the same "a b", and a stem made only of separators flattens to empty.
    return compose(text, QStringLiteral("\n"), QStringLiteral("\n")).simplified();
}

// The pattern names the two separators before statements (1) and (2), in that order.
enum class DsPattern { Malformed, BothLine, BothParagraph, LineThenParagraph, ParagraphThenLine };

struct DsForm {
    DsPattern pattern = DsPattern::Malformed;
    bool leadingParagraph = false;
    bool withoutParentheses = false;
};

// Question, separator, statement (1), separator, statement (2), after an optional leading {P}. The
// question may set a small table out with separators of its own; the statements are the last two
// texts.
DsForm dataSufficiencyForm(const ComposedText& stem) {
    // Example: [{P}, question, {L}, "(1) x", {P}, "(2) y"] gives i = 1 and n = 6. The separators
    // at n-4 and n-2 are {L} then {P}, so the result is LineThenParagraph with leadingParagraph
    // set.
    DsForm form;
    std::size_t i = 0;
    if (!stem.empty() && stem[0].kind == Kind::ParagraphBreak) {
        form.leadingParagraph = true;
        i = 1;
    }
    const std::size_t n = stem.size();
    // Five segments are the minimum after the optional {P}: question, separator, (1), separator,
    // (2). Anything between the question and the separator at n-4 is accepted. Any failure leaves
    // the pattern Malformed.
    if (n < i + 5 || isSeparator(stem[i]) || !isSeparator(stem[n - 4]) || isSeparator(stem[n - 3]) ||
        !isSeparator(stem[n - 2]) || isSeparator(stem[n - 1]))
        return form;
    const QString one = stem[n - 3].text.trimmed();
    const QString two = stem[n - 1].text.trimmed();
    // The two statements must use the same labelling. "(1)" with "2)" matches neither, because
    // "(1)" does not start with "1)".
    const bool parenthesised =
        one.startsWith(QLatin1StringView("(1)")) && two.startsWith(QLatin1StringView("(2)"));
    const bool bare = one.startsWith(QLatin1StringView("1)")) && two.startsWith(QLatin1StringView("2)"));
    // A blank question also makes the stem Malformed.
    if (stem[i].text.trimmed().isEmpty() || (!parenthesised && !bare))
        return form;
    form.withoutParentheses = bare;
    const bool firstLine = stem[n - 4].kind == Kind::LineBreak;
    const bool secondLine = stem[n - 2].kind == Kind::LineBreak;
    // Example: a paragraph break before (1) and a line break before (2) give ParagraphThenLine.
    form.pattern = firstLine && secondLine     ? DsPattern::BothLine
                   : !firstLine && !secondLine ? DsPattern::BothParagraph
                   : firstLine                 ? DsPattern::LineThenParagraph
                                               : DsPattern::ParagraphThenLine;
    return form;
}

// A verbal position in neither of the first two sets holds Reasoning items.
const std::set<int> kReadingPositions{2, 3, 4, 12, 13, 14, 15, 22, 23, 24, 25, 32, 33, 34};
const std::set<int> kGrammarPositions{8, 9, 10, 18, 19, 20, 28, 29, 30, 38, 39, 40};
const std::set<int> kPassageGroups{2, 12, 22, 32};

// The first position of the passage group that a reading position belongs to.
int passageGroupOf(int position) {
    // The result is the largest group start not above the position. 14 gives 12, 25 gives 22, and
    // 1, below every start, gives 0.
    int group = 0;
    for (int first : kPassageGroups)
        if (first <= position)
            group = first;
    return group;
}

ItemType verbalTypeAt(int position) {
    if (kReadingPositions.contains(position))
        return ItemType::Reading;
    if (kGrammarPositions.contains(position))
        return ItemType::Grammar;
    return ItemType::Reasoning;
}

// ProblemSolving has no case of its own and falls to the default.
const char* typeName(ItemType type) {
    switch (type) {
    case ItemType::DataSufficiency:
        return "data-sufficiency";
    case ItemType::Reading:
        return "reading";
    case ItemType::Grammar:
        return "grammar";
    case ItemType::Reasoning:
        return "reasoning";
    default:
        return "problem solving";
    }
}

// Checker holds a reference to the caller's problem list, so it must not outlive that list.
class Checker {
public:
    Checker(const QString& file, std::vector<BankProblem>& problems)
        : m_file(file)
        , m_problems(problems) {}

    void fail(int line, const QString& rule) { m_problems.push_back({m_file, line, rule}); }

    // Only the first offending character of a text is reported, so a text full of them gives a
    // single problem. U+0100 is written as "U+0100", padded to four hex digits.
    void characters(int line, const QString& text, const QString& what) {
        for (QChar c : text) {
            if (!inWesternCodePage(c)) {
                fail(line,
                     QStringLiteral(
                         "%1 uses the character U+%2 ('%3'), which is outside the Western code page 1252")
                         .arg(what)
                         .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                         .arg(c));
                return;
            }
        }
    }

private:
    QString m_file;
    std::vector<BankProblem>& m_problems;
};

} // namespace

// Tab and newline fall below 0x20 and fail here. Callers compose texts with empty separators so
// that breaks never reach this test.
bool inWesternCodePage(QChar c) {
    const char16_t u = c.unicode();
    // The remaining codes, up to 0x9F, pass only if they appear in the table below.
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
        return true;
    // The printable characters that the code page puts at 0x80 to 0x9F.
    static constexpr char16_t kHighPrintables[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                                   0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                                   0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(kHighPrintables), std::end(kHighPrintables), u) != std::end(kHighPrintables);
}

// Every counter is in ids: an item adds one for each level it stands on, so levels {0, 2} adds 2.
// Items are counted whatever their position, including positions that checkBank rejects.
BankCounts countBank(const Bank& bank) {
    BankCounts counts;
    for (const BankItem& item : bank.items) {
        const int ids = static_cast<int>(item.levels.size());
        // A leading {L} adds to both counters, since the {L} count is a subset of the
        // leading-separator count.
        if (!item.stem.empty() && isSeparator(item.stem.front())) {
            counts.leadingSeparatorStems += ids;
            if (item.stem.front().kind == Kind::LineBreak)
                counts.leadingLineBreakStems += ids;
        }
        if (item.numericChoices)
            counts.numericChoiceIds += ids;
        if (item.figure)
            counts.figureIds += ids;
        // Only data-sufficiency items go on to the stem-pattern counters.
        if (item.type != ItemType::DataSufficiency)
            continue;
        counts.dataSufficiencyIds += ids;
        const DsForm form = dataSufficiencyForm(item.stem);
        // withoutParentheses is set only for well-formed stems. A Malformed stem adds to
        // dataSufficiencyIds and to nothing else below.
        if (form.withoutParentheses)
            counts.statementsWithoutParentheses += ids;
        switch (form.pattern) {
        case DsPattern::BothLine:
            counts.bothLineBreak += ids;
            break;
        case DsPattern::BothParagraph:
            counts.bothParagraphBreak += ids;
            if (form.leadingParagraph)
                counts.bothParagraphBreakLeading += ids;
            break;
        case DsPattern::LineThenParagraph:
            counts.lineThenParagraph += ids;
            break;
        case DsPattern::ParagraphThenLine:
            counts.paragraphThenLine += ids;
            break;
        case DsPattern::Malformed:
            break;
        }
    }
    return counts;
}

// Produces one row per counter, e.g. "  both {L}: 12 (table 12)", with "  <- differs" added where
// the two disagree. The edition's table has no {P}-then-{L} figure, so that row is always compared
// with 0.
QString describeCounts(const QString& edition, const BankCounts& c, const BankShape& s) {
    const auto row = [](const char* what, int counted, int table) {
        return QStringLiteral("  %1: %2 (table %3)%4\n")
            .arg(QLatin1StringView(what))
            .arg(counted)
            .arg(table)
            .arg(counted == table ? QString() : QStringLiteral("  <- differs"));
    };
    QString text = QStringLiteral("%1 bank:\n").arg(edition);
    text += row("data-sufficiency ids", c.dataSufficiencyIds, s.dataSufficiencyIds);
    text += row("  both {L}", c.bothLineBreak, s.bothLineBreak);
    text += row("  both {P}", c.bothParagraphBreak, s.bothParagraphBreak);
    text += row("    of them with a leading {P}", c.bothParagraphBreakLeading, s.bothParagraphBreakLeading);
    text += row("  {L} then {P}", c.lineThenParagraph, s.lineThenParagraph);
    text += row("  {P} then {L}", c.paragraphThenLine, 0);
    text += row("  statements labelled 1) and 2)", c.statementsWithoutParentheses,
                s.statementsWithoutParentheses);
    text += row("stems with a leading separator", c.leadingSeparatorStems, s.leadingSeparatorStems);
    text += row("  of them {L}", c.leadingLineBreakStems, s.leadingLineBreakStems);
    text += row("ids with number choices", c.numericChoiceIds, s.numericChoiceIds);
    return text;
}

std::vector<BankProblem> checkBank(const LoadedBank& loaded, const QString& fileName, const QString& edition,
                                   const BankShape& shape, const std::vector<LoadedBank>& others) {
    std::vector<BankProblem> problems = loaded.problems;
    if (!loaded.validToml)
        return problems; // nothing was read: every other rule would only echo the syntax error
    Checker check(fileName, problems);
    const Bank& bank = loaded.bank;

    // The edition key's own line is not kept, so this mismatch is reported against the file's
    // first line.
    if (loaded.edition != edition)
        check.fail(1, QStringLiteral("the bank names edition '%1', but it is the bank of %2")
                          .arg(excerpt(loaded.edition), edition));

    // Ids: exactly those the shape fills, each once.
    std::map<int, int> expected; // id -> level
    // Runs are inclusive, and an id is level × questionsPerLevel + position. With 37 per level,
    // level 2 position 5 is id 79.
    for (const auto& run : shape.filled)
        for (int position = run.first; position <= run.last; ++position)
            expected[run.level * bank.questionsPerLevel + position] = run.level;
    std::map<int, int> filledAt; // id -> line
    // lastLevel is the highest level of any run, or 0 when the shape fills nothing.
    const int lastLevel =
        shape.filled.empty()
            ? 0
            : std::max_element(shape.filled.begin(), shape.filled.end(), [](auto& a, auto& b) {
                  return a.level < b.level;
              })->level;
    for (const BankItem& item : bank.items) {
        // A position out of range skips all of that item's levels, so none of its ids are counted
        // as filled.
        if (item.position < 1 || item.position > bank.questionsPerLevel) {
            check.fail(item.line, QStringLiteral("position %1 is outside 1 to %2")
                                      .arg(item.position)
                                      .arg(bank.questionsPerLevel));
            continue;
        }
        for (int level : item.levels) {
            if (level < 0 || level > lastLevel) {
                check.fail(item.line,
                           QStringLiteral("level %1 is outside 0 to %2").arg(level).arg(lastLevel));
                continue;
            }
            const int id = level * bank.questionsPerLevel + item.position;
            // An id that no run asks for is still recorded below, so filling it twice is also
            // reported.
            if (!expected.contains(id))
                check.fail(item.line, QStringLiteral("fills id %1 (level %2, position %3), which no run can "
                                                     "ask: the edition leaves it empty")
                                          .arg(id)
                                          .arg(level)
                                          .arg(item.position));
            // emplace keeps the first line it saw, which the duplicate message then cites.
            if (auto [it, fresh] = filledAt.emplace(id, item.line); !fresh)
                check.fail(
                    item.line,
                    QStringLiteral("fills id %1 (level %2, position %3) a second time (first at line %4)")
                        .arg(id)
                        .arg(level)
                        .arg(item.position)
                        .arg(it->second));
        }
    }
    // A missing id has no item line, so it is reported against the first line. The position is
    // recovered as id minus level × questionsPerLevel.
    for (const auto& [id, level] : expected)
        if (!filledAt.contains(id))
            check.fail(1, QStringLiteral("id %1 (level %2, position %3) has no item")
                              .arg(id)
                              .arg(level)
                              .arg(id - level * bank.questionsPerLevel));

    // Each item.
    for (const BankItem& item : bank.items) {
        // A stem made only of separators or spaces flattens to empty and counts as missing.
        const QString stem = flat(item.stem);
        if (stem.isEmpty())
            check.fail(item.line, QStringLiteral("the item has no stem"));
        // A choice of only spaces counts as empty.
        for (int i = 0; i < 5; ++i)
            if (item.choices[static_cast<std::size_t>(i)].trimmed().isEmpty())
                check.fail(item.line, QStringLiteral("choice %1 is empty").arg(QChar(u'A' + i)));
        if (flat(item.explanation).isEmpty())
            check.fail(item.line, QStringLiteral("the item has no explanation"));
        else if (isSeparator(item.explanation.front()))
            check.fail(item.line, QStringLiteral("the explanation begins with a separator"));
        // Composing with empty separators means only the text segments are tested for their
        // characters.
        check.characters(item.line, compose(item.stem, {}, {}), QStringLiteral("the stem"));
        check.characters(item.line, compose(item.explanation, {}, {}), QStringLiteral("the explanation"));
        for (const QString& choice : item.choices)
            check.characters(item.line, choice, QStringLiteral("a choice"));
        // A stem may begin with {L} only when the edition's table expects some stems that do.
        if (!item.stem.empty() && item.stem.front().kind == Kind::LineBreak &&
            shape.leadingLineBreakStems == 0)
            check.fail(
                item.line,
                QStringLiteral("the stem begins with {L}; stems of this edition may begin only with {P}"));
        // Being a figure item must match the position exactly: a figure item elsewhere fails, and
        // so does a plain item at a figure position.
        const bool figurePosition = std::find(shape.figurePositions.begin(), shape.figurePositions.end(),
                                              item.position) != shape.figurePositions.end();
        if (item.figure != figurePosition)
            check.fail(item.line,
                       figurePosition
                           ? QStringLiteral("the item at position %1 must be a figure item (figure = true)")
                                 .arg(item.position)
                           : QStringLiteral("figure items stand only where the test screen draws a figure"));

        // In a verbal bank the position alone decides the required type.
        if (shape.verbal) {
            const ItemType wanted = verbalTypeAt(item.position);
            if (item.type != wanted)
                check.fail(item.line, QStringLiteral("position %1 holds %2 items, not %3")
                                          .arg(item.position)
                                          .arg(QLatin1StringView(typeName(wanted)),
                                               QLatin1StringView(typeName(item.type))));
            if (item.type == ItemType::Grammar) {
                // Example: "The <team were> late" has one of each mark with '>' after '<', so
                // choice A must be exactly "team were", untrimmed.
                const QString joined = compose(item.stem, QStringLiteral(" "), QStringLiteral(" "));
                const qsizetype open = joined.indexOf(u'<');
                const qsizetype close = joined.indexOf(u'>');
                if (joined.count(u'<') != 1 || joined.count(u'>') != 1 || close < open)
                    check.fail(
                        item.line,
                        QStringLiteral("a grammar stem marks the part in question between < and >, once"));
                else if (item.choices[0] != joined.mid(open + 1, close - open - 1))
                    check.fail(item.line,
                               QStringLiteral("choice A must repeat the part between < and > unchanged"));
            }
        } else if (item.type == ItemType::DataSufficiency) {
            // Only a Malformed stem fails here. Which of the four patterns a stem uses is checked
            // later, through the counts.
            if (dataSufficiencyForm(item.stem).pattern == DsPattern::Malformed)
                check.fail(item.line,
                           QStringLiteral("a data-sufficiency stem is the question, {L} or {P}, the "
                                          "statement \"(1) ...\", {L} or {P}, the statement \"(2) ...\""));
            for (std::size_t i = 0; i < 5; ++i) {
                const QString& declared = bank.dataSufficiencyChoices[i];
                // Only the first 25 characters of a declared answer must begin the choice;
                // anything may follow. An empty declared answer always fails, so a math bank with
                // data-sufficiency items needs its data_sufficiency table.
                if (declared.isEmpty() || !item.choices[i].startsWith(declared.left(25)))
                    check.fail(item.line,
                               QStringLiteral("data-sufficiency choice %1 is not the edition's answer %1")
                                   .arg(QChar(u'A' + int(i))));
            }
        } else if (item.type != ItemType::ProblemSolving) {
            // Reading, grammar and reasoning items are rejected in a math bank.
            check.fail(item.line, QStringLiteral("a math item is problem solving or data-sufficiency, not %1")
                                      .arg(QLatin1StringView(typeName(item.type))));
        }
    }

    // Passages.
    std::set<int> groups;
    for (const BankPassage& passage : bank.passages) {
        // Every passage in a math bank fails, and its other checks are skipped.
        if (!shape.verbal) {
            check.fail(passage.line, QStringLiteral("a math bank has no passages"));
            continue;
        }
        // A group outside the list is not inserted, so repeats of an unknown group give one
        // problem each rather than a duplicate report.
        if (!kPassageGroups.contains(passage.group))
            check.fail(passage.line,
                       QStringLiteral("passage group %1 is not one of 2, 12, 22, 32").arg(passage.group));
        else if (!groups.insert(passage.group).second)
            check.fail(passage.line, QStringLiteral("passage %1 is given twice").arg(passage.group));
        if (flat(passage.text).isEmpty())
            check.fail(passage.line, QStringLiteral("the passage is empty"));
        else if (isSeparator(passage.text.front()))
            check.fail(passage.line, QStringLiteral("the passage begins with a separator"));
        check.characters(passage.line, compose(passage.text, {}, {}), QStringLiteral("the passage"));
    }
    // Missing groups have no line of their own and are reported against the first line.
    if (shape.verbal)
        for (int group : kPassageGroups)
            if (!groups.contains(group))
                check.fail(1, QStringLiteral("passage %1 is missing").arg(group));
    // The declared answers' characters are checked only for math banks whose table expects
    // data-sufficiency ids.
    if (!shape.verbal && shape.dataSufficiencyIds > 0)
        for (const QString& choice : bank.dataSufficiencyChoices)
            check.characters(bank.dataSufficiencyLine, choice, QStringLiteral("a data-sufficiency answer"));

    // Stems are never repeated, in this bank or another edition's. A reading stem is asked of its
    // passage, so the same question on another passage ("The primary purpose of the passage is to")
    // is another item.
    const auto stemKey = [](const BankItem& item) {
        // Example: a reading stem at position 13 becomes "passage 12: …", so the same question on
        // passage 22 gets a different key. An empty stem stays empty.
        QString key = flat(item.stem);
        if (item.type == ItemType::Reading && !key.isEmpty())
            key.prepend(QStringLiteral("passage %1: ").arg(passageGroupOf(item.position)));
        return key;
    };
    std::map<QString, int> stems;
    for (const BankItem& item : bank.items) {
        const QString stem = stemKey(item);
        if (stem.isEmpty())
            continue;
        // The later item is reported, citing the line of the first.
        if (auto [it, fresh] = stems.emplace(stem, item.line); !fresh)
            check.fail(item.line, QStringLiteral("the stem repeats the stem at line %1").arg(it->second));
    }
    // Other banks' reading items are skipped. A match is reported at this bank's line, once for
    // each matching item in each other bank.
    for (const LoadedBank& other : others)
        for (const BankItem& item : other.bank.items)
            if (item.type != ItemType::Reading)
                if (auto it = stems.find(stemKey(item)); it != stems.end())
                    check.fail(it->second,
                               QStringLiteral("the stem repeats a stem of the %1 bank").arg(other.edition));

    // The structure counts.
    const BankCounts c = countBank(bank);
    // Each pair is a count from this bank and the edition table's figure. {P}-then-{L} stems are
    // expected to number zero.
    const std::pair<int, int> counted[] = {
        {c.dataSufficiencyIds, shape.dataSufficiencyIds},
        {c.bothLineBreak, shape.bothLineBreak},
        {c.bothParagraphBreak, shape.bothParagraphBreak},
        {c.bothParagraphBreakLeading, shape.bothParagraphBreakLeading},
        {c.lineThenParagraph, shape.lineThenParagraph},
        {c.paragraphThenLine, 0},
        {c.statementsWithoutParentheses, shape.statementsWithoutParentheses},
        {c.leadingSeparatorStems, shape.leadingSeparatorStems},
        {c.leadingLineBreakStems, shape.leadingLineBreakStems},
        {c.numericChoiceIds, shape.numericChoiceIds},
    };
    // The first mismatch gives one problem carrying the whole table, and the loop stops so that no
    // further rows are reported.
    for (const auto& [got, want] : counted) {
        if (got != want) {
            check.fail(1, QStringLiteral("the structure counts differ from the edition's table:\n%1")
                              .arg(describeCounts(edition, c, shape)));
            break;
        }
    }
    return problems;
}

} // namespace vanto
