/*
 * Checks that each edition's bank shape fills exactly the ids that some run of right and wrong
 * answers can ask. reachableIds walks the scoring forward, keeping the set of every score possible
 * before each position. shapeIds expands the shape's filled runs into the same ids. A separate
 * test looks at which early ids the free edition reaches.
 */
#include "adaptive/Scoring.h"
#include "editions/Edition.h"
#include "shared/Module1.h"
#include "shared/ScoreWeights.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <set>

namespace vanto::test {
namespace {

// Every question id that some sequence of right and wrong answers asks, following the scoring
// exactly: start at 30 on level 1, move by the weight of the next position, choose the level.
std::set<int> reachableIds(const Module1& weights, bool freeEdition, int questions) {
    std::set<int> ids;
    std::set<int> scores{300}; // tenths
    // The first question always comes from level 1, whatever the start score.
    int level1Offset = questions;
    for (int position = 1; position <= questions; ++position) {
        std::set<int> next;
        for (int score : scores) {
            const int offset =
                position == 1 ? level1Offset : difficultyLevel(Tenths{score}, freeEdition) * questions;
            ids.insert(offset + position);
            // After position is asked, the score moves by the weight stored at position + 1: up
            // for a right answer, down for a wrong one.
            const int weight = weights.scoreWeight[position + 1].count;
            next.insert(score + weight);
            next.insert(score - weight);
        }
        // The set merges runs that reach the same score, so the work grows with the number of
        // distinct scores, not with every answer sequence.
        scores = std::move(next);
    }
    return ids;
}

std::set<int> shapeIds(const BankShape& shape, int questions) {
    std::set<int> ids;
    for (const auto& run : shape.filled)
        for (int position = run.first; position <= run.last; ++position)
            ids.insert(run.level * questions + position);
    return ids;
}

TEST(ReachableIds, EveryEditionFillsExactlyTheIdsThatARunCanAsk) {
    for (const Edition& e : allEditions()) {
        TestProgram program(e);
        program.start();
        Module1& m = program.record;
        // For editions whose weights the main loop writes, the weights must be written here first,
        // or the walk would use whatever start() left.
        if (e.weightsWrittenByMainLoop)
            writeScoreWeightsFromMainLoop(m);
        const int questions = questionsPerLevelOf(e.sectionKind);
        EXPECT_EQ(reachableIds(m, m.freeEdition == 1, questions), shapeIds(e.bankShape, questions)) << e.name;
    }
}

TEST(ReachableIds, TheFreeEditionReachesItsOuterLevelsEarly) {
    TestProgram program(edition("vanto1mx"));
    program.start();
    writeScoreWeightsFromMainLoop(program.record);
    const std::set<int> ids = reachableIds(program.record, true, 37);
    EXPECT_TRUE(ids.contains(2 * 37 + 2)) << "one right answer: 33.1, level 2 at position 2";
    EXPECT_FALSE(ids.contains(0 * 37 + 2)) << "level 0 cannot come before position 3";
    EXPECT_TRUE(ids.contains(0 * 37 + 3));
    EXPECT_TRUE(ids.contains(3 * 37 + 7)) << "six right answers: 40.1, level 3 at position 7";
    EXPECT_FALSE(ids.contains(3 * 37 + 6));
    // 148 is 3 × 37 + 37, the last position on level 3, and the highest id.
    EXPECT_EQ(*ids.rbegin(), 148);
}

} // namespace
} // namespace vanto::test
