/*
 * Checks what applySkillLevel writes into a record for section kinds 0 to 4 at each level: section
 * length, question count, level offset, pace schedule and section name. It also checks the score
 * weight tables, which are filled at start through start() or fillScoreWeightsAtStart, or later by
 * writeScoreWeightsFromMainLoop. reachableScores must bound a run of all right or all wrong
 * answers under every table.
 */
#include "intro/SkillLevel.h"
#include "shared/Module1.h"
#include "shared/ScoreWeights.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// Every schedule check runs once for each of the three levels.
constexpr SkillOption kLevels[] = {SkillOption::Low, SkillOption::Medium, SkillOption::High};

// Starts from a fresh record with only the kind set, so the result depends on the kind and level
// alone.
Module1 afterLevel(int sectionKind, SkillOption level) {
    Module1 m;
    m.sectionKind = sectionKind;
    applySkillLevel(m, level);
    return m;
}

TEST(PaceSchedules, RiseStrictlyFromZeroToTheSectionLength) {
    const struct {
        int kind;
        int seconds;
        int questions;
    } sections[] = {{0, 4499, 37}, {1, 4499, 41}, {2, 2699, 28}, {3, 1799, 30}, {4, 3599, 35}};
    for (const auto& s : sections) {
        for (SkillOption level : kLevels) {
            const Module1 m = afterLevel(s.kind, level);
            EXPECT_EQ(m.sectionSeconds, s.seconds);
            EXPECT_EQ(m.questionsPerLevel, s.questions);
            // After a level is applied, the level offset equals the question count, which is one
            // full level.
            EXPECT_EQ(m.levelOffset, s.questions);
            EXPECT_EQ(m.paceSchedule[0], 0);
            for (int i = 1; i <= s.questions; ++i)
                EXPECT_GT(m.paceSchedule[i], m.paceSchedule[i - 1]) << "kind " << s.kind << " entry " << i;
            // The last entry is one second past the section length; for kind 2, entry 28 holds
            // 2700.
            EXPECT_EQ(m.paceSchedule[s.questions], s.seconds + 1) << "kind " << s.kind;
        }
    }
}

TEST(PaceSchedules, LevelsDifferOnlyWhereTheirTablesDo) {
    for (int kind = 0; kind <= 4; ++kind) {
        // Choosing high and then low leaves exactly what low alone leaves.
        Module1 both;
        both.sectionKind = kind;
        applySkillLevel(both, SkillOption::High);
        applySkillLevel(both, SkillOption::Low);
        const Module1 low = afterLevel(kind, SkillOption::Low);
        EXPECT_EQ(both.paceSchedule, low.paceSchedule);
        EXPECT_EQ(both.sectionName, low.sectionName);
    }
    // Kind 0's low and high tables match, as do kind 1's low and medium. Kind 1's high table
    // reaches entry 1 at 135 seconds, five earlier than low.
    EXPECT_EQ(afterLevel(0, SkillOption::Low).paceSchedule, afterLevel(0, SkillOption::High).paceSchedule);
    EXPECT_EQ(afterLevel(1, SkillOption::Low).paceSchedule, afterLevel(1, SkillOption::Medium).paceSchedule);
    EXPECT_EQ(afterLevel(1, SkillOption::High).paceSchedule[1], 135);
    EXPECT_EQ(afterLevel(1, SkillOption::Low).paceSchedule[1], 140);
    // Beyond a shorter schedule the math section's entries stay.
    EXPECT_EQ(afterLevel(2, SkillOption::Low).paceSchedule[29], 3805);
    EXPECT_EQ(afterLevel(4, SkillOption::Low).paceSchedule[37], 4500);
    // Entry 38 of a fresh record stays zero past kind 0's 37 questions. So the nonzero entries
    // past kinds 2 and 4 above are written by applySkillLevel itself.
    EXPECT_EQ(afterLevel(0, SkillOption::Low).paceSchedule[38], 0);
}

// The name depends on the level as well as the kind. Kind 2 at medium differs from low and high,
// and each string is pinned exactly as written.
TEST(PaceSchedules, SectionNamesWithTheirQuirks) {
    const struct {
        int kind;
        SkillOption level;
        const char* name;
    } cases[] = {
        {0, SkillOption::High, "Quantitative"},     {1, SkillOption::Low, "Verbal"},
        {2, SkillOption::Low, "QUR-Quantitative"},  {2, SkillOption::Medium, "QUR-Math"},
        {2, SkillOption::High, "QUR-Quantitative"}, {3, SkillOption::High, "QUR-Verbal"},
        {4, SkillOption::Medium, "QUR-Analytical"}, {4, SkillOption::High, "QUR-Anlytical"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterLevel(c.kind, c.level).sectionName, QString::fromLatin1(c.name));
}

// The weights in tenths, positions 0 to 42.
std::vector<int> weights(const Module1& m) {
    std::vector<int> tenths;
    // count is the raw number of tenths, so 31 stands for 3.1.
    for (const Tenths& w : m.scoreWeight)
        tenths.push_back(w.count);
    return tenths;
}

TEST(ScoreWeights, TablesByEdition) {
    // There are 43 entries for positions 0 to 42, and entry 0 is zero.
    const std::vector<int> standard{0, 31, 18, 18, 15, 13, 13, 10, 10, 10, 7, 7, 7, 7, 5, 7, 7, 7, 6, 6, 6, 5,
                                    5, 5,  5,  5,  5,  5,  5,  5,  5,  5,  5, 5, 5, 5, 5, 5, 5, 2, 2, 2, 2};
    std::vector<int> free = standard;
    // The free table replaces entries 1 to 9 only; entries 10 to 42 stay as in the standard table.
    const int freeStart[] = {31, 31, 30, 10, 10, 10, 10, 8, 8};
    std::copy(std::begin(freeStart), std::end(freeStart), free.begin() + 1);

    // Every edition except vanto1mx has the standard table straight after start.
    for (const char* name : {"vanto4mx", "vanto3x", "vanto2mx", "vanto4v", "vanto3v", "vanto2v", "vanto1v"}) {
        TestProgram program(edition(name));
        program.start();
        EXPECT_EQ(weights(program.record), standard) << name;
    }
    // The free edition's main loop writes its weights; at start the table is still empty.
    TestProgram freeProgram(edition("vanto1mx"));
    freeProgram.start();
    EXPECT_EQ(weights(freeProgram.record), std::vector<int>(43, 0));
    writeScoreWeightsFromMainLoop(freeProgram.record);
    EXPECT_EQ(weights(freeProgram.record), free);

    // A free edition that writes its weights at start gets the same table.
    Edition freeAtStart;
    freeAtStart.testNumber = 1;
    TestProgram other(freeAtStart);
    other.start();
    EXPECT_EQ(weights(other.record), free);
}

TEST(ScoreWeights, SecondExamTableAndItsOlderForm) {
    Module1 current;
    current.sectionKind = 2;
    Edition newer;
    fillScoreWeightsAtStart(current, newer);
    Module1 older;
    older.sectionKind = 3;
    Edition olderBuild;
    olderBuild.olderQurWeights = true;
    fillScoreWeightsAtStart(older, olderBuild);

    // The table runs from entry 2 to entry 36, so entries 1 and 37 stay zero.
    EXPECT_EQ(current.scoreWeight[1], Tenths{0}) << "entry 1 stays empty";
    EXPECT_EQ(current.scoreWeight[2], Tenths{18});
    EXPECT_EQ(current.scoreWeight[18], Tenths{11});
    EXPECT_EQ(current.scoreWeight[28], Tenths{8});
    EXPECT_EQ(current.scoreWeight[36], Tenths{1});
    EXPECT_EQ(current.scoreWeight[37], Tenths{0});
    // The older form, here on kind 3, holds 10 and 7 at entries 18 and 28, where the current one
    // on kind 2 holds 11 and 8.
    EXPECT_EQ(older.scoreWeight[18], Tenths{10});
    EXPECT_EQ(older.scoreWeight[28], Tenths{7});
    EXPECT_EQ(older.scoreWeight[27], Tenths{8});
}

// A saved test's score is refused outside these ranges, so every run of every table must stay in
// them: all answers right and all wrong are the extremes.
TEST(ScoreWeights, ReachableScoresHoldEveryRunUnderEveryTable) {
    // All right answers move the score up by the sum of entries 2 to questions+1, and all wrong
    // answers move it down by the same sum, from 30 whole points.
    const auto extremes = [](const Module1& weighted, int questions) {
        Tenths moved;
        for (int position = 2; position <= questions + 1; ++position)
            moved = moved + weighted.scoreWeight[position];
        return ScoreRange{Tenths::whole(30) - moved, Tenths::whole(30) + moved};
    };
    const auto holds = [](ScoreRange range, ScoreRange run) {
        return range.lowest <= run.lowest && run.highest <= range.highest;
    };
    for (int kind = 0; kind <= 4; ++kind) {
        const int questions = afterLevel(kind, SkillOption::Medium).questionsPerLevel;
        const ScoreRange range = reachableScores(kind, questions);
        Module1 m;
        m.sectionKind = kind;
        // The same record is refilled for each pair of free and older flags. The main-loop table
        // is then written over the last fill.
        for (const bool free : {false, true}) {
            for (const bool olderQur : {false, true}) {
                Edition edition;
                edition.sectionKind = kind;
                edition.olderQurWeights = olderQur;
                m.freeEdition = free ? 1 : 0;
                fillScoreWeightsAtStart(m, edition);
                EXPECT_TRUE(holds(range, extremes(m, questions))) << "kind " << kind;
            }
        }
        writeScoreWeightsFromMainLoop(m);
        EXPECT_TRUE(holds(range, extremes(m, questions))) << "kind " << kind;
    }
    // Math: the free table's positions 2 and 3 and the standard table's 4 to 6 are the heaviest.
    EXPECT_EQ(reachableScores(0, 37).lowest, Tenths{6});
    EXPECT_EQ(reachableScores(0, 37).highest, Tenths{594});
    // Verbal runs from 30 minus 30.2 to 30 plus 30.2, so its lowest reachable score is below zero,
    // at -0.2.
    EXPECT_EQ(reachableScores(1, 41).lowest, Tenths{-2});
    EXPECT_EQ(reachableScores(1, 41).highest, Tenths{602});
}

} // namespace
} // namespace vanto::test
