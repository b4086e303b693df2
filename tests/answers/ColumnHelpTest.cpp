/*
 * Opens the answer page of a finished section and checks the column help in Text2. It checks the
 * fixed head and tail, the three indented pace paragraphs between them, and which of two wordings
 * appears. The page load opens the help in one wording, and Command2 reopens it in the other.
 * Closing the help through its button or through an explanation button sets a different button
 * colour and decides what expq shows. FinishedSection supplies the module state m and opens the
 * Form3 page.
 */
#include "FinishedSection.h"

#include "platform/Units.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// The text expq holds once the help is closed by its button without any explanation having been
// viewed.
const QString kInitialText = QStringLiteral("Press \"How to use this page\" for column explanations.\r\n");

// The phrases in which the two wordings differ, load's first.
const std::pair<const char*, const char*> kWordingPairs[] = {
    {"in terms of the time allocated", "as a fraction of the time allocated"},
    {"Early questions will have more time allocated to them and later questions will have less time "
     "allocated "
     "to them.",
     "Early questions should have more time allocated to them and later questions should have less time "
     "allocated to them."},
    {"assigns a greater amount of time", "assigns a disproportionate amount of time"},
    {"(less valuable) questions", "(less valuable questions)"},
    {"Higher skill level students", "Higher skill-level students"},
    {"the important early questions", "the all-important early questions"},
    {"reading comp passage.", "reading comprehension passage."},
};

// Each pair must split one way: the load phrase is present exactly when load is true, and the
// button phrase exactly when it is false.
void expectWording(const QString& text, bool load) {
    for (const auto& [loadPhrase, buttonPhrase] : kWordingPairs) {
        EXPECT_EQ(text.contains(QString::fromLatin1(loadPhrase)), load) << loadPhrase;
        EXPECT_EQ(text.contains(QString::fromLatin1(buttonPhrase)), !load) << buttonPhrase;
    }
}

TEST(ColumnHelp, TheTextsFixedPartsAndLayout) {
    FinishedSection section(edition("vanto4mx"));
    const QString text = section.open().Text2.text();
    const QString br = QStringLiteral("\r\n");
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("PRESS 'CLEAR HELP' to close this display") + br +
        QStringLiteral(
            "This answer/explanation page will allow you to conveniently see your full diagnostic on a "
            "single screen. This makes it easier to analyze your test performance and navigate the "
            "questions.") +
        br + br + QStringLiteral("COLUMN #") + br + QStringLiteral("This is the question number.") + br + br +
        QStringLiteral("COLUMN Yr: your answer") + br +
        QStringLiteral("This is the answer you have given. If it is incorrect, it is shown in red.") + br +
        br + QStringLiteral("COLUMN Ri: right answer") + br +
        QStringLiteral("This is the correct answer to the question.") + br + br +
        QStringLiteral("COLUMN Ti: time elapsed") + br +
        QStringLiteral("This is the amount of time you spent on the given question.") + br + br +
        QStringLiteral("COLUMN TC: Test Cadentor Analysis (patent-pending)") + br));
    EXPECT_TRUE(text.endsWith(br + br + QStringLiteral("COLUMN Ex") + br +
                              QStringLiteral("Press the gray button to see the question explanations.")));

    // Three pace paragraphs, each indented five blanks, one break apart, two before COLUMN Ex.
    const qsizetype start = text.indexOf(QStringLiteral("(patent-pending)")) + 16 + br.size();
    const qsizetype end = text.indexOf(br + br + QStringLiteral("COLUMN Ex"));
    // Splitting on a single break yields exactly three pieces only if the paragraphs are one break
    // apart. A double break would add empty pieces and change the count.
    const QStringList paragraphs = text.mid(start, end - start).split(br);
    ASSERT_EQ(paragraphs.size(), 3);
    for (const QString& paragraph : paragraphs) {
        EXPECT_TRUE(paragraph.startsWith(QStringLiteral("     ")));
        // The indent is exactly five blanks: the sixth character is text.
        EXPECT_NE(paragraph.at(5), QLatin1Char(' '));
    }
    EXPECT_TRUE(paragraphs[0].contains(QStringLiteral("Tallowmere Prep")));
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("below the 50th percentile")));
    EXPECT_TRUE(paragraphs[2].startsWith(QStringLiteral(
        "     If you exceed double the allotted time for a given question, it will be shown in BLUE. ")));
    EXPECT_TRUE(
        paragraphs[2].endsWith(QStringLiteral("Note: you will tend to spend more than the allotted time for "
                                              "the first question of a reading comp passage.")));
}

TEST(ColumnHelp, FourStatesAndTwoWordings) {
    FinishedSection section(edition("vanto4mx"));
    Form3& page = section.open();
    const Module1& m = section.m;

    // Opened by the load, in the load's wording.
    EXPECT_EQ(m.howToShown, 1);
    EXPECT_TRUE(page.Text2.visible());
    EXPECT_EQ(page.Command2.caption(), QStringLiteral("Clear Help"));
    EXPECT_EQ(page.Command2.backColor(), colors::kLightYellow);
    expectWording(page.Text2.text(), true);

    // Closed by its button: red, and the text area beneath as it was.
    page.Command2.click();
    EXPECT_EQ(m.howToShown, 0);
    EXPECT_FALSE(page.Text2.visible());
    EXPECT_EQ(page.Command2.caption(), QStringLiteral("How to use this page"));
    EXPECT_EQ(page.Command2.backColor(), colors::kRed);
    EXPECT_EQ(page.expq.text(), kInitialText);

    // Opened again, now in the button's wording.
    section.m.paragraphBreak = QStringLiteral("\r\n\r\n");
    page.Command2.click();
    EXPECT_EQ(m.howToShown, 1);
    EXPECT_EQ(m.paragraphBreak, QStringLiteral("\r\n"));
    EXPECT_TRUE(page.Text2.visible());
    EXPECT_EQ(page.Command2.caption(), QStringLiteral("Clear Help"));
    EXPECT_EQ(page.Command2.backColor(), colors::kLightYellow);
    expectWording(page.Text2.text(), false);
    // In this edition the button wording ends in "explanation." while the load wording ends in
    // "explanations.".
    EXPECT_TRUE(page.Text2.text().endsWith(
        QStringLiteral("\r\nPress the gray button to see the question explanation.")));
    EXPECT_FALSE(page.Text2.text().contains(QStringLiteral("\r\n\r\n\r\n"))) << "composed with CR LF";

    // Closed by an explanation: grey; the next press opens it once more.
    page.exp(5).click();
    EXPECT_EQ(m.howToShown, 0);
    EXPECT_FALSE(page.Text2.visible());
    EXPECT_EQ(page.Command2.caption(), QStringLiteral("How to use this page"));
    EXPECT_EQ(page.Command2.backColor(), colors::kGrey);
    page.Command2.click();
    EXPECT_TRUE(page.Text2.visible());
    EXPECT_EQ(page.Command2.backColor(), colors::kLightYellow);
    // This press closes the help again and brings back the explanation of question 5, not the
    // initial text.
    page.Command2.click();
    EXPECT_TRUE(page.expq.text().startsWith(QStringLiteral("Question # 5, ")))
        << "the last explanation is in view again";
}

TEST(ColumnHelp, OlderEditionsKeepTheOlderLastLineOnTheButton) {
    const struct {
        const char* edition;
        const char* lastLine;
    } cases[] = {
        {"vanto1mx", "Press the gray button to see the question explanations."},
        {"vanto3v", "Press the gray button to see the question explanations."},
        {"vanto2mx", "Press the gray button to see the question explanation."},
        {"vanto1v", "Press the gray button to see the question explanation."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        FinishedSection section(edition(c.edition));
        Form3& page = section.open();
        // Two presses close the load's help and reopen it through the button. The last line then
        // differs by edition even though all of them use the button wording.
        page.Command2.click();
        page.Command2.click();
        const QString text = page.Text2.text();
        EXPECT_TRUE(text.endsWith(QStringLiteral("COLUMN Ex\r\n") + QString::fromLatin1(c.lastLine)));
        expectWording(text, false);
    }
}

} // namespace
} // namespace vanto::test
