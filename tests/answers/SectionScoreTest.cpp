/*
 * Pins down how a section's tenths score becomes a section score from 1 to 60 and a percentile,
 * and how a finished section shows and records them. Table rows feed sectionScore, then look up
 * the result in the percentile table of the row's kind. scaledScore gets exact rounding checks of
 * its own, and the percentile tables are checked for order and bounds. Through FinishedSection,
 * open() is checked for its three-line text and for what it writes back into the record.
 */
#include "FinishedSection.h"

#include "answers/SectionScore.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// position is one past the last answered question, so position 21 of 37 means 20 answered. A
// questionsPerLevel of 0 is the damaged length that must still give a score of 1.
struct ScoreCase {
    const char* name;
    int scoreTenths;
    int position;
    int questionsPerLevel;
    int sectionKind;
    int rightAnswers;
    bool mathTopScores;
    int expected;
    int percentile;
};

class SectionScoreRules : public testing::TestWithParam<ScoreCase> {};

TEST_P(SectionScoreRules, ScoreAndPercentile) {
    const ScoreCase& c = GetParam();
    const int s = sectionScore({.score = Tenths{c.scoreTenths},
                                .position = c.position,
                                .questionsPerLevel = c.questionsPerLevel,
                                .sectionKind = c.sectionKind,
                                .rightAnswers = c.rightAnswers,
                                .mathTopScores = c.mathTopScores});
    EXPECT_EQ(s, c.expected);
    // The table is filled by kind, not by score, so each row also checks that its kind picks the
    // right table: a score of 55 gives 99 on kind 0 but 97 on kind 2.
    Table<int, kLastPercentileEntry> percentiles{};
    fillPercentileTable(percentiles, c.sectionKind);
    EXPECT_EQ(percentiles[s], c.percentile);
}

// Each row traces one rule. 400 tenths at position 21 of 37 scale to 21 and give 16. With top
// scores on kind 0, 34 to 37 right answers give 57 to 60 in place of the scaled score, while 33
// right leaves the scaled 31, which becomes 26. Scaled scores of 53 and 52 drop by four and five.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionScoreRules,
    testing::Values(
        // name, score, position, length, kind, right, top scores, section score, percentile
        ScoreCase{"StartScoreKept", 300, 38, 37, 0, 20, true, 25, 33},
        ScoreCase{"ExactTwentyFiveIsNotTwentyFour", 250, 38, 37, 0, 20, true, 20, 17},
        ScoreCase{"JustBelowSixty", 599, 38, 37, 0, 30, true, 55, 99},
        ScoreCase{"JustBelowSixtyTableB", 599, 29, 28, 2, 20, false, 55, 97},
        ScoreCase{"Sixty", 600, 38, 37, 0, 30, true, 60, 99},
        ScoreCase{"AboveSixty", 720, 42, 41, 1, 30, false, 60, 99},
        ScoreCase{"FiftyThreeLosesFour", 530, 42, 41, 1, 30, false, 49, 97},
        ScoreCase{"FiftyTwoLosesFive", 520, 42, 41, 1, 30, false, 47, 95},
        ScoreCase{"EndedAfterTwentyOf37", 400, 21, 37, 0, 15, true, 16, 9},
        ScoreCase{"ThirtyFourRightReplacesSixty", 600, 38, 37, 0, 34, true, 57, 99},
        ScoreCase{"ThirtySevenRight", 310, 38, 37, 0, 37, true, 60, 99},
        ScoreCase{"ThirtySixRight", 310, 38, 37, 0, 36, true, 59, 99},
        ScoreCase{"ThirtyFiveRight", 310, 38, 37, 0, 35, true, 58, 99},
        ScoreCase{"ThirtyThreeRightKeepsTheScaledScore", 310, 38, 37, 0, 33, true, 26, 35},
        ScoreCase{"FreeEditionHasNoTopScores", 400, 38, 37, 0, 37, false, 35, 67},
        ScoreCase{"VerbalHasNoTopScores", 400, 42, 41, 1, 37, true, 35, 67},
        ScoreCase{"SecondExamMathLifted", 490, 29, 28, 2, 20, false, 47, 80},
        ScoreCase{"SecondExamVerbalAtFortyFiveStays", 500, 31, 30, 3, 20, false, 45, 92},
        ScoreCase{"SecondExamLiftAtFortyFour", 490, 36, 35, 4, 20, false, 47, 95},
        ScoreCase{"NegativeScoreFloorsAtOne", -45, 38, 37, 0, 0, true, 1, 1},
        ScoreCase{"NothingAnswered", 300, 1, 37, 0, 0, true, 1, 1},
        ScoreCase{"LowScoreLiftedToOne", 30, 38, 37, 2, 0, false, 1, 1},
        ScoreCase{"DamagedLengthOfZero", 300, 38, 0, 0, 0, true, 1, 1}),
    [](const testing::TestParamInfo<ScoreCase>& row) { return std::string(row.param.name); });

// The expectations match floor(score × (position − 1) / length) taken on whole tenths. So −0.5 × 1
// / 37 rounds to −1, and 30 × 36 / −37 = −29.2 rounds to −30. A length of 0 gives 0 instead of
// dividing.
TEST(SectionScoreRules, ScalingRoundsDownExactlyOnTenths) {
    EXPECT_EQ(scaledScore(Tenths{250}, 38, 37), 25) << "25.0 is 25, not 24.999...";
    EXPECT_EQ(scaledScore(Tenths{400}, 21, 37), 21) << "40 x 20 / 37 = 21.6";
    EXPECT_EQ(scaledScore(Tenths{370}, 11, 37), 10) << "exactly 10";
    EXPECT_EQ(scaledScore(Tenths{-5}, 2, 37), -1) << "towards minus infinity";
    EXPECT_EQ(scaledScore(Tenths{-370}, 11, 37), -10);
    EXPECT_EQ(scaledScore(Tenths{300}, 37, -37), -30) << "a damaged negative length";
    EXPECT_EQ(scaledScore(Tenths{300}, 38, 0), 0);
}

// Entries 0 and 61 lie outside the scores 1 to 60 that sectionScore returns and stay 0. Score 1
// maps to percentile 1, and no higher score has a lower percentile.
TEST(SectionScoreRules, TablesCoverEveryScore) {
    for (int kind : {0, 2}) {
        Table<int, kLastPercentileEntry> percentiles{};
        fillPercentileTable(percentiles, kind);
        EXPECT_EQ(percentiles[0], 0);
        EXPECT_EQ(percentiles[61], 0);
        for (int s = 2; s <= 60; ++s)
            EXPECT_GE(percentiles[s], percentiles[s - 1]) << kind << " at " << s;
        EXPECT_EQ(percentiles[1], 1);
    }
}

TEST(SectionScoreText, ThreeLinesWithTheSecondExamsScale) {
    const struct {
        Edition which;
        int scoreTenths;
        int right; // right answers among the first positions
        const char* text;
    } cases[] = {
        {edition("vanto4v"), 500, 30, "SECTION SCORE:  45\r\nPercentile:  92%\r\nOut of  41,  30 correct"},
        {edition("vanto4mx"), 300, 20, "SECTION SCORE:  25\r\nPercentile:  33%\r\nOut of  37,  20 correct"},
        {edition("vanto2mx"), 300, 36, "SECTION SCORE:  59\r\nPercentile:  99%\r\nOut of  37,  36 correct"},
        {edition("vanto1mx"), 400, 37, "SECTION SCORE:  35\r\nPercentile:  67%\r\nOut of  37,  37 correct"},
        {dormantEdition(2), 490, 20, "SECTION SCORE:  670\r\nPercentile:  80%\r\nOut of  28,  20 correct"},
        {dormantEdition(3), 500, 20, "SECTION SCORE:  650\r\nPercentile:  92%\r\nOut of  30,  20 correct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FinishedSection section(c.which);
        // The first c.right positions are answered one way and the rest another, so the correct
        // count on the third line equals c.right, out of the edition's own length.
        for (int position = 1; position <= section.length; ++position)
            section.answer(position, 1, position <= c.right ? 1 : 2);
        // The score is assigned directly, so each row sets its tenths independently of the
        // answers.
        section.m.score = Tenths{c.scoreTenths};
        Form3& page = section.open();
        // The first line shows dormant editions on a scale other than 1 to 60: 490 tenths on
        // dormantEdition(2) give section score 47 but show as 670.
        EXPECT_EQ(page.Text1.text(), QString::fromLatin1(c.text));
    }
}

TEST(SectionScoreText, RecordKeepsTheScoreAndTheSectionsTable) {
    FinishedSection section(dormantEdition(2));
    section.answerAll();
    section.m.score = Tenths{490};
    section.open();
    EXPECT_EQ(section.m.sectionScore, 47);
    // open() stores the whole table of the section's kind in the record, not just one entry: 80 at
    // 47 as in SecondExamMathLifted, and 97 at 55 as in JustBelowSixtyTableB.
    EXPECT_EQ(section.m.percentileTable[47], 80);
    EXPECT_EQ(section.m.percentileTable[55], 97);
}

} // namespace
} // namespace vanto::test
