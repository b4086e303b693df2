#include "editions/Edition.h"
#include "platform/Units.h"
#include "support/EditionBanks.h"
#include "support/RunningSection.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

// The question box has no scroll bar and the answer boxes are small, so a stem or a choice taller
// than its box is cut off with no way to read the rest. Every question of every shipped bank is
// shown on the real test screen as a running section lays it out, in both width classes and with
// every paragraph break it can be composed with there, and each of its six texts must fit its box.
namespace vanto::test {
namespace {

enum class Layout { Wide, Narrow };

// One question shown in one layout.
struct Place {
    std::string edition;
    int position = 0;
    int level = 0;
    Layout layout = Layout::Wide;
    auto operator<=>(const Place&) const = default;
};

// One text of a question that runs over its box.
struct Overflow {
    QString separator;
    QString box;
    double pixels = 0;
};

using Misfits = std::map<Place, std::vector<Overflow>>;

// How far a box's text runs below the box's visible area, in pixels: the laid-out height of the
// document at the box's width, its margins included, less the viewport's height. Zero or less
// when it fits. The text wraps at the box's width, so it never runs off to the side.
double overflow(const TextBox& box) {
    const auto* edit = qobject_cast<const QPlainTextEdit*>(box.widget());
    const QTextDocument* document = edit->document();
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document->documentLayout());
    // The lines' own heights with the two margins: the plain-text layout counts the bottom margin
    // into the last block's rectangle and leaves the top one to the viewport's offset, so summing
    // block rectangles would count one margin twice.
    double height = 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out at the box's width where it is not yet
        height += block.layout()->boundingRect().height();
    }
    return height - edit->viewport()->height();
}

// How many pixels of the stem's first line of text the chart hides: the picture stands over the
// top of the question box at the chart's question, so its stem must begin below the picture (a
// leading paragraph break gives it the room). Zero or less when the text starts below it.
double hiddenUnderPicture(const Form2& form) {
    const PictureBox& picture = form.test1q9pic;
    const TextBox& box = form.Questiontext;
    if (!picture.visible() || picture.left() >= box.left() + box.width() ||
        picture.left() + picture.width() <= box.left())
        return 0;
    const double covered = twipsToPixels(picture.top() + picture.height() - box.top());
    const auto* edit = qobject_cast<const QPlainTextEdit*>(box.widget());
    const QTextDocument* document = edit->document();
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document->documentLayout());
    double firstText = document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid() && block.text().trimmed().isEmpty();
         block = block.next()) {
        layout->blockBoundingRect(block);
        firstText += block.layout()->boundingRect().height();
    }
    return covered - firstText;
}

QString separatorName(const QString& separator) {
    return separator == kCrLf ? QStringLiteral("CR LF") : QStringLiteral("CR LF CR LF");
}

// The paragraph breaks a question can be composed with while the test screen shows it: a math
// section keeps the introduction's blank line, or has single line ends after a review; a verbal
// section sets single line ends when the test screen loads. Line breaks are single line ends once
// the section runs.
std::vector<QString> paragraphBreaksOf(const Edition& edition) {
    if (edition.sectionKind == section::kVantoMath)
        return {kCrLf + kCrLf, kCrLf};
    return {kCrLf};
}

void measureShownQuestion(RunningSection& run, const BankItem& item, const Place& place,
                          const QString& separator, Misfits& misfits) {
    Form2& form = run.form;
    const TextBox* answers[] = {&form.answera, &form.answerb, &form.answerc, &form.answerd, &form.answere};
    // A stale text would be measured in place of the question's own.
    ASSERT_EQ(form.Questiontext.text(), compose(item.stem, kCrLf, separator));
    const auto measure = [&](const TextBox& box, const QString& name) {
        if (const double pixels = overflow(box); pixels > 0)
            misfits[place].push_back({separatorName(separator), name, pixels});
    };
    measure(form.Questiontext, QStringLiteral("stem"));
    if (const double pixels = hiddenUnderPicture(form); pixels > 0)
        misfits[place].push_back({separatorName(separator), QStringLiteral("stem under the chart"), pixels});
    for (int c = 0; c < 5; ++c) {
        ASSERT_EQ(answers[c]->text(), item.choices[static_cast<std::size_t>(c)]);
        measure(*answers[c], QStringLiteral("choice ") + QChar(u'A' + c));
    }
}

// Shows every question of the bank on one test screen of the edition and width class, at its
// own position and level as a running section shows it, and measures its texts there.
void measureBank(const Edition& edition, const Bank& bank, Layout layout, Misfits& misfits) {
    RunningSection run(edition, layout == Layout::Wide ? 15360 : 9600, bank);
    run.pressStart();
    for (const QString& separator : paragraphBreaksOf(edition)) {
        run.m.paragraphBreak = separator;
        run.tick(); // a tick shows the texts of the fill before, and fills at its end
        for (const BankItem& item : bank.items) {
            for (int level : item.levels) {
                run.m.levelOffset = level * bank.questionsPerLevel;
                // A figure row keeps some places of the question before it, so the screen comes to
                // each position from the one before, as a section does.
                if (item.position > 1) {
                    run.m.position = item.position - 1;
                    run.tick();
                }
                run.m.position = item.position;
                run.tick();
                measureShownQuestion(run, item, {edition.name, item.position, level, layout}, separator,
                                     misfits);
            }
        }
    }
}

Misfits misfitsOf(const Edition& edition, const Bank& bank) {
    Misfits misfits;
    for (Layout layout : {Layout::Wide, Layout::Narrow})
        measureBank(edition, bank, layout, misfits);
    return misfits;
}

// "position:level layout"
QString describeShown(const Place& place) {
    return QStringLiteral("%1:%2 %3")
        .arg(place.position)
        .arg(place.level)
        .arg(place.layout == Layout::Wide ? QStringLiteral("wide") : QStringLiteral("narrow"));
}

QString describe(const Place& place) {
    return QString::fromStdString(place.edition) + QLatin1Char(' ') + describeShown(place);
}

QString describe(const Misfits& misfits) {
    QString text;
    for (const auto& [place, overflows] : misfits)
        for (const Overflow& o : overflows)
            text += QStringLiteral("  %1, %2: %3 %4 px over\n")
                        .arg(describe(place), o.separator, o.box)
                        .arg(std::ceil(o.pixels));
    return text;
}

TEST(QuestionFit, EveryQuestionOfEveryShippedBankFitsItsBoxes) {
    const auto editions = allEditions();
    ASSERT_TRUE(std::any_of(editions.begin(), editions.end(), hasBank)) << "no bank found to measure";
    Misfits misfits;
    for (const Edition& e : editions)
        if (hasBank(e))
            misfits.merge(misfitsOf(e, editionBank(e)));
    // All in one message, so that every text to shorten is known at once.
    EXPECT_TRUE(misfits.empty()) << "questions whose texts do not fit their boxes:\n"
                                 << qPrintable(describe(misfits));
}

// --- The check finds what runs over, where it runs over, and nothing else.

BankItem fixtureItem(int position, int level, const QString& stem,
                     const QString& choiceE = QStringLiteral("E")) {
    BankItem item;
    item.position = position;
    item.levels = {level};
    item.stem = parseBankText(stem);
    item.choices = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                    choiceE};
    item.key = 1;
    return item;
}

QString repeated(const QString& piece, int times, const QString& separator) {
    QStringList pieces;
    for (int i = 0; i < times; ++i)
        pieces << piece.arg(i + 1);
    return pieces.join(separator);
}

struct FixtureCase {
    const char* what;
    const char* edition;
    std::vector<BankItem> items;
    // "position:level layout, separator: box" of every text expected to run over.
    std::set<std::string> expected;
};

TEST(QuestionFit, TextsTallerThanTheirBoxesAreFoundWhereTheyRunOver) {
    const QString longStem =
        repeated(QStringLiteral("Sentence %1 of a stem far too long for its box."), 40, QStringLiteral(" "));
    const QString sixLines = repeated(QStringLiteral("Line %1"), 6, QStringLiteral("{L}"));
    const QString nineLines = repeated(QStringLiteral("Line %1"), 9, QStringLiteral("{L}"));
    const QString tenLines = repeated(QStringLiteral("Line %1"), 10, QStringLiteral("{L}"));
    const QString sixParagraphs = repeated(QStringLiteral("Paragraph %1"), 6, QStringLiteral("{P}"));
    const QString longChoice =
        repeated(QStringLiteral("Clause %1 of a long choice,"), 30, QStringLiteral(" "));
    const FixtureCase cases[] = {
        {"a long stem runs over everywhere",
         "vanto4mx",
         {fixtureItem(4, 0, QStringLiteral("A short stem.")), fixtureItem(5, 1, longStem)},
         {"5:1 wide, CR LF CR LF: stem", "5:1 wide, CR LF: stem", "5:1 narrow, CR LF CR LF: stem",
          "5:1 narrow, CR LF: stem"}},
        // Nine lines and the two margins leave one pixel of the box free, in both width classes.
        {"nine lines fit the question box, ten do not",
         "vanto4mx",
         {fixtureItem(10, 1, nineLines), fixtureItem(11, 1, tenLines)},
         {"11:1 wide, CR LF CR LF: stem", "11:1 wide, CR LF: stem", "11:1 narrow, CR LF CR LF: stem",
          "11:1 narrow, CR LF: stem"}},
        {"six paragraphs fit with single line ends, not with blank lines between them",
         "vanto4mx",
         {fixtureItem(6, 2, sixParagraphs)},
         {"6:2 wide, CR LF CR LF: stem", "6:2 narrow, CR LF CR LF: stem"}},
        {"six lines fit the question box, not the shorter box under the chart of position 9",
         "vanto1mx",
         {fixtureItem(8, 1, sixLines), fixtureItem(9, 1, QStringLiteral("{P}") + sixLines)},
         {"9:1 wide, CR LF CR LF: stem", "9:1 wide, CR LF: stem", "9:1 narrow, CR LF CR LF: stem",
          "9:1 narrow, CR LF: stem"}},
        {"at the chart's position a stem begins below the picture only after a paragraph break",
         "vanto1mx",
         {fixtureItem(9, 1, QStringLiteral("A short stem.")),
          fixtureItem(9, 2, QStringLiteral("{P}A short stem after a break."))},
         {"9:1 wide, CR LF CR LF: stem under the chart", "9:1 wide, CR LF: stem under the chart",
          "9:1 narrow, CR LF CR LF: stem under the chart", "9:1 narrow, CR LF: stem under the chart"}},
        {"a long choice runs over its answer box",
         "vanto4v",
         {fixtureItem(3, 0, QStringLiteral("A short stem beside the passage."), longChoice)},
         {"3:0 wide, CR LF: choice E", "3:0 narrow, CR LF: choice E"}},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Edition& e = edition(c.edition);
        Bank bank = sampleBank(questionsPerLevelOf(e.sectionKind));
        bank.items = c.items;
        std::set<std::string> found;
        for (const auto& [place, overflows] : misfitsOf(e, bank)) {
            for (const Overflow& o : overflows) {
                EXPECT_GT(o.pixels, 0);
                found.insert(
                    QStringLiteral("%1, %2: %3").arg(describeShown(place), o.separator, o.box).toStdString());
            }
        }
        EXPECT_EQ(found, c.expected);
    }
}

} // namespace
} // namespace vanto::test
