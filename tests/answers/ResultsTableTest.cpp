/*
 * Tests the results table that the answer page fills on load. Each row has a number, the circled
 * letter in ans, the right letter in rans, time and pace in sec, and an exp button, alongside the
 * score text and the verbal counters in the record. answerAll makes the right choice at position p
 * equal to p % 5 + 1, so a row's right letter is 'A' + p % 5. The tests check which rows show, how
 * wrong and slow answers are coloured, and how unreached, out-of-range or damaged entries load.
 */
#include "FinishedSection.h"

#include "platform/Units.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// rowShown needs all five cells. rowHidden leaves out sec, whose visibility varies by kind and is
// checked separately.
bool rowShown(Form3& page, int row) {
    return page.numberLabel(row).visible() && page.ans(row).visible() && page.rans(row).visible() &&
           page.sec(row).visible() && page.exp(row).visible();
}

bool rowHidden(Form3& page, int row) {
    return !page.numberLabel(row).visible() && !page.ans(row).visible() && !page.rans(row).visible() &&
           !page.exp(row).visible();
}

// A wrong answer is red and circles the choice after the right one, so position 3 (right D) reads
// E. With three wrong out of 37, 34 are correct.
TEST(ResultsTable, MathSectionAnsweredToTheEnd) {
    FinishedSection section(edition("vanto4mx"));
    section.answerAll({3, 20, 37});
    Form3& page = section.open();

    EXPECT_TRUE(page.shown());
    for (int row = 1; row <= 37; ++row) {
        SCOPED_TRACE(row);
        const QString right = QString(QChar(u'A' + row % 5));
        EXPECT_TRUE(rowShown(page, row));
        EXPECT_EQ(page.rans(row).text(), right);
        EXPECT_EQ(page.sec(row).text(), QStringLiteral("1:05   1.3"));
        const bool wrong = row == 3 || row == 20 || row == 37;
        EXPECT_EQ(page.ans(row).foreColor(), wrong ? colors::kRed : colors::kBlack);
        EXPECT_EQ(page.ans(row).text() == right, !wrong);
    }
    for (int row = 38; row <= 41; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(rowHidden(page, row));
        // Rows 38 to 41 exist only for verbal.
        EXPECT_TRUE(page.sec(row).visible()) << "the time cells past the math section stay, blank";
        EXPECT_EQ(page.sec(row).text(), QString());
    }
    EXPECT_FALSE(page.scoretext.visible());
    EXPECT_TRUE(page.Text1.text().endsWith(QStringLiteral("Out of  37,  34 correct")));
    EXPECT_EQ(section.m.answerLetter[3], QStringLiteral("E"));
    EXPECT_EQ(section.m.rightLetter[3], QStringLiteral("D"));
}

// The 41 verbal rows count as reading comp, grammar and reasoning with 14, 12 and 15 questions.
// Six wrong answers leave 12, 9 and 14 right, 35 in all.
TEST(ResultsTable, VerbalSectionCountsEachQuestionType) {
    FinishedSection section(edition("vanto4v"));
    // Wrong: reading comp 2 and 33, grammar 8, 9 and 40, reasoning 41.
    section.answerAll({2, 8, 9, 33, 40, 41});
    Form3& page = section.open();

    for (int row = 1; row <= 41; ++row)
        EXPECT_TRUE(rowShown(page, row)) << row;
    EXPECT_EQ(page.sec(41).text(), QStringLiteral("1:05   1.3"));
    EXPECT_EQ(page.ans(41).foreColor(), colors::kRed);
    const Module1& m = section.m;
    EXPECT_EQ(m.correctReadingComp, 12);
    EXPECT_EQ(m.correctGrammar, 9);
    EXPECT_EQ(m.correctReasoning, 14);
    EXPECT_TRUE(page.scoretext.visible());
    EXPECT_EQ(page.scoretext.caption(),
              QStringLiteral("Reading Comp:  12 of 14\n\rGrammar:  9 of 12\n\rReasoning: 14 of 15"));
    EXPECT_TRUE(page.Text1.text().endsWith(QStringLiteral("Out of  41,  35 correct")));
}

// Every answer is A against a right B. The reasoning counter stays without a value, yet the
// caption and total still read 0.
TEST(ResultsTable, NoRightAnswersLeavesTheCountersEmpty) {
    FinishedSection section(edition("vanto2v"));
    for (int position = 1; position <= 41; ++position)
        section.answer(position, 1, 2);
    Form3& page = section.open();

    EXPECT_FALSE(section.m.correctReasoning.has_value());
    // No right reasoning answer reads 0, not an empty count.
    EXPECT_EQ(page.scoretext.caption(),
              QStringLiteral("Reading Comp:  0 of 14\n\rGrammar:  0 of 12\n\rReasoning: 0 of 15"));
    EXPECT_TRUE(page.Text1.text().endsWith(QStringLiteral("Out of  41,  0 correct")));
}

// The section ended by End Section while position 10 was on screen.
struct EndedAtTen {
    const char* name;
    std::optional<int> circle;
    const char* letter;
    bool red;
    int counted; // right answers in all
};

class EndSectionAtPositionTen : public testing::TestWithParam<EndedAtTen> {};

// Positions 1 to 9 are answered right with B. Position 10 has no timing, so its time reads like
// the unreached rows 11 to 37, but its circle is judged. No circle or an A is red and uncounted,
// while a B is black and brings the count to 10.
TEST_P(EndSectionAtPositionTen, TheShownPositionIsJudgedAndTheRestStayBlank) {
    const EndedAtTen& c = GetParam();
    FinishedSection section(edition("vanto3x"));
    for (int position = 1; position <= 9; ++position)
        section.answer(position, 2, 2);
    section.endWhileShown(10, 2, c.circle);
    Form3& page = section.open();

    EXPECT_EQ(page.ans(9).text(), QStringLiteral("B"));
    EXPECT_EQ(page.rans(10).text(), QStringLiteral("B"));
    EXPECT_EQ(page.ans(10).text(), QString::fromLatin1(c.letter));
    EXPECT_EQ(page.ans(10).foreColor(), c.red ? colors::kRed : colors::kBlack);
    EXPECT_EQ(page.sec(10).text(), QStringLiteral(":0   "));
    for (int row = 11; row <= 37; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(page.ans(row).text(), QString());
        EXPECT_EQ(page.rans(row).text(), QString());
        EXPECT_EQ(page.sec(row).text(), QStringLiteral(":0   "));
        EXPECT_EQ(page.ans(row).foreColor(), colors::kBlack);
        EXPECT_EQ(page.sec(row).foreColor(), colors::kBlack);
    }
    EXPECT_EQ(section.m.correctReasoning.value_or(0) + section.m.correctReadingComp.value_or(0) +
                  section.m.correctGrammar.value_or(0),
              c.counted);

    // Its explanation shows the question asked there, with the letter the load gave it.
    page.exp(10).click();
    // Position 10's id is 37 + 10 = 47.
    EXPECT_TRUE(page.expq.text().startsWith(QStringLiteral("Question # 10, your answer = ") +
                                            QString::fromLatin1(c.letter) + QStringLiteral("\r\nStem 47")));
}

INSTANTIATE_TEST_SUITE_P(Circles, EndSectionAtPositionTen,
                         testing::Values(EndedAtTen{"NoCircle", std::nullopt, "", true, 9},
                                         EndedAtTen{"WrongCircle", 1, "A", true, 9},
                                         EndedAtTen{"RightCircle", 2, "B", false, 10}),
                         [](const testing::TestParamInfo<EndedAtTen>& row) {
                             return std::string(row.param.name);
                         });

// Minutes are unpadded and seconds take two digits. Pace is given in tenths and shows no decimal
// when whole, so 20 gives 2. sec turns blue only above 20 tenths, so 2.0 stays black and 2.1 is
// blue.
TEST(ResultsTable, TimeTextAndBlueBeyondDoublePace) {
    const struct {
        int minutes;
        int seconds;
        int paceTenths;
        const char* text;
        int colour;
    } cases[] = {
        {1, 5, 13, "1:05   1.3", colors::kBlack}, {0, 42, 8, "0:42   0.8", colors::kBlack},
        {2, 10, 20, "2:10   2", colors::kBlack},  {0, 9, 21, "0:09   2.1", colors::kBlue},
        {0, 10, 0, "0:10   0", colors::kBlack},   {12, 0, 95, "12:00   9.5", colors::kBlue},
    };
    FinishedSection section(edition("vanto4v"));
    int position = 0;
    for (const auto& c : cases)
        section.answer(++position, 1, 1, c.minutes, c.seconds, c.paceTenths);
    Form3& page = section.open();

    position = 0;
    for (const auto& c : cases) {
        ++position;
        EXPECT_EQ(page.sec(position).text(), QString::fromLatin1(c.text));
        EXPECT_EQ(page.sec(position).foreColor(), c.colour) << c.text;
    }
    // Six cases fill positions 1 to 6, so row 7 is checked.
    EXPECT_EQ(page.sec(position + 1).text(), QStringLiteral(":0   ")) << "a position never reached";
}

// Dormant kinds 2, 3 and 4 show as many rows as their lengths 28, 30 and 35. Hidden rows up to 37
// lose their sec cell too, while rows 38 to 41 keep it.
TEST(ResultsTable, RowsShownBySectionKind) {
    const struct {
        int kind;
        int lastShown;
    } cases[] = {{2, 28}, {3, 30}, {4, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        FinishedSection section(dormantEdition(c.kind));
        section.answerAll();
        Form3& page = section.open();
        for (int row = 1; row <= c.lastShown; ++row)
            EXPECT_TRUE(rowShown(page, row)) << row;
        for (int row = c.lastShown + 1; row <= 41; ++row) {
            EXPECT_TRUE(rowHidden(page, row)) << row;
            EXPECT_EQ(page.sec(row).visible(), row > 37) << row;
        }
        EXPECT_FALSE(page.scoretext.visible());
    }
}

TEST(ResultsTable, JudgingFollowsTheSectionKindNotTheRowsShown) {
    // A record reaching past the section's 28 positions (as a damaged saved file could): rows
    // 29-37 are still written, but neither marked nor counted.
    FinishedSection section(dormantEdition(2));
    section.answerAll();
    section.answer(29, 1, 1);
    section.answer(30, 1, 2);
    Form3& page = section.open();
    // Kind 2 has 28 positions, so the answers at 29 and 30 get times but no letter or mark, and
    // the total stays 28 of 28.
    EXPECT_EQ(page.ans(30).text(), QString()) << "letters stop at the section length";
    EXPECT_EQ(page.ans(30).foreColor(), colors::kBlack);
    EXPECT_EQ(page.sec(30).text(), QStringLiteral("1:05   1.3"));
    EXPECT_TRUE(page.Text1.text().endsWith(QStringLiteral("Out of  28,  28 correct")));

    FinishedSection analytical(dormantEdition(4));
    analytical.answerAll();
    // Kind 4 has 35 positions, yet an answer at 36 with no right choice still turns red.
    analytical.m.askedId[36] = 100;
    analytical.m.answerChoice[36] = 1; // no right choice at that id
    Form3& page4 = analytical.open();
    EXPECT_EQ(page4.ans(36).foreColor(), colors::kRed) << "judged, though hidden";
}

// Position 6's id 43 gets right choice 0, and position 7 points at id 999. Both rows expect an
// empty right letter and a red answer.
TEST(ResultsTable, QuestionWithoutARightChoiceGivesNoLetterAndMarksTheAnswer) {
    FinishedSection section(edition("vanto4mx"));
    section.answerAll();
    section.m.correctChoice[FinishedSection::questionIdAt(37, 6)] = 0;
    section.m.askedId[7] = 999; // beyond the bank
    Form3& page = section.open();
    EXPECT_EQ(page.rans(6).text(), QString());
    EXPECT_EQ(page.ans(6).foreColor(), colors::kRed);
    EXPECT_EQ(page.rans(7).text(), QString());
    EXPECT_EQ(page.ans(7).foreColor(), colors::kRed);
}

// Below 11000 twips both text areas narrow to 5000 and use a 10-point font. From 11000 up they are
// 5415 wide at 8.25 points, and left 4440 and Arial hold at every width.
TEST(ResultsTable, NarrowScreensNarrowTheTextAreasAndEnlargeTheirText) {
    const struct {
        int width;
        int areaWidth;
        double fontSize;
    } cases[] = {{10999, 5000, 10}, {11000, 5415, 8.25}, {15360, 5415, 8.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        FinishedSection section(edition("vanto4v"), c.width);
        Form3& page = section.open();
        for (const TextBox* area : {&page.expq, &page.Text2}) {
            EXPECT_EQ(area->width(), c.areaWidth);
            EXPECT_EQ(area->font().size, c.fontSize);
            EXPECT_EQ(area->font().face, QStringLiteral("Arial"));
            EXPECT_EQ(area->left(), 4440);
        }
    }
}

TEST(AnswerPage, TheFirstTestsNoticeComesBeforeThePageAndAfterTheHelp) {
    FinishedSection section(edition("vanto1mx"));
    section.answerAll();
    bool pageShownDuringBox = true;
    bool helpOpenDuringBox = false;
    QString letterDuringBox = QStringLiteral("?");
    // The callback runs while the notice is up, recording the page and the help at that moment.
    section.program.boxes.answerNext(BoxAnswer::Ok, [&] {
        Form3& page = section.program.screens.form3();
        pageShownDuringBox = page.shown();
        helpOpenDuringBox = page.Text2.visible();
        letterDuringBox = page.ans(1).text();
    });
    Form3& page = section.open();
    ASSERT_EQ(section.program.boxes.shown.size(), 1u);
    const BoxRequest& box = section.program.boxes.shown[0].request;
    EXPECT_EQ(box.text, QStringLiteral("Press the green buttons to view each question's explanation"));
    EXPECT_EQ(box.title, QStringLiteral("Explanations"));
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_FALSE(pageShownDuringBox);
    EXPECT_TRUE(helpOpenDuringBox);
    EXPECT_TRUE(page.shown());
    EXPECT_EQ(letterDuringBox, QString()) << "the letters follow the box";
    // Position 1's right choice is 1 % 5 + 1 = 2, so B once the load has written the letters.
    EXPECT_EQ(page.ans(1).text(), QStringLiteral("B"));

    FinishedSection other(edition("vanto2mx"));
    other.open();
    EXPECT_TRUE(other.program.boxes.shown.empty());
}

// Load sets both separators to CR LF whatever they held before. Command4 shows only when
// printEnabled is set.
TEST(AnswerPage, LoadSetsTheSeparatorsAndShowsThePrintButtons) {
    FinishedSection section(edition("vanto4mx"));
    Form3& page = section.program.screens.form3();
    EXPECT_FALSE(page.Command4.visible());
    EXPECT_FALSE(page.Command5.visible());
    section.m.lineBreak = QStringLiteral("\r");
    section.open();
    EXPECT_EQ(section.m.paragraphBreak, QStringLiteral("\r\n"));
    EXPECT_EQ(section.m.lineBreak, QStringLiteral("\r\n"));
    EXPECT_TRUE(page.Command4.visible());
    EXPECT_TRUE(page.Command5.visible());

    FinishedSection unprinted(edition("vanto4mx"));
    unprinted.m.printEnabled = 0;
    EXPECT_FALSE(unprinted.open().Command4.visible());
}

// With questionsPerLevel at 0 the load still completes: score and percentile read 1, the total
// reports 41 correct out of 0, and no letters are written.
TEST(AnswerPage, ADamagedSectionLengthOfZeroStillLoads) {
    FinishedSection section(edition("vanto4v"));
    section.answerAll();
    section.m.questionsPerLevel = 0;
    Form3& page = section.open();
    EXPECT_EQ(section.m.sectionScore, 1);
    EXPECT_EQ(page.Text1.text(),
              QStringLiteral("SECTION SCORE:  1\r\nPercentile:  1%\r\nOut of  0,  41 correct"));
    EXPECT_EQ(page.ans(1).text(), QString()) << "no letters for a section of no positions";
}

} // namespace
} // namespace vanto::test
