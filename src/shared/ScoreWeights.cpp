/*
 * Holds the score-weight tables as runs of positions sharing one weight in tenths, and writes them
 * into record.scoreWeight. A write sets only the positions its runs cover, so positions a table
 * leaves out keep their earlier value. When two tables are written in turn, the later one wins
 * where both cover a position. reachableScores adds up, position by position, the largest weight
 * any table of the section kind gives.
 */
#include "shared/ScoreWeights.h"

#include "editions/Edition.h"
#include "shared/Module1.h"

#include <algorithm>
#include <span>

namespace vanto {

namespace {

// Both ends of the position range are included.
struct WeightRun {
    int firstPosition;
    int lastPosition;
    int tenths;
};

constexpr WeightRun kVantoWeights[] = {
    {1, 1, 31},  {2, 3, 18},  {4, 4, 15},  {5, 6, 13},  {7, 9, 10},  {10, 13, 7},
    {14, 14, 5}, {15, 17, 7}, {18, 20, 6}, {21, 38, 5}, {39, 42, 2},
};

constexpr WeightRun kQurWeights[] = {
    {2, 2, 18},   {3, 4, 15},  {5, 9, 13},  {10, 15, 11}, {16, 17, 10}, {18, 18, 11},
    {19, 22, 10}, {23, 24, 9}, {25, 25, 6}, {26, 28, 8},  {29, 29, 7},  {30, 36, 1},
};

// As the second exam's table, but 1 at position 18 and 0.7 at position 28.
constexpr WeightRun kOlderQurWeights[] = {
    {2, 2, 18},  {3, 4, 15},  {5, 9, 13},  {10, 15, 11}, {16, 17, 10}, {18, 18, 10}, {19, 22, 10},
    {23, 24, 9}, {25, 25, 6}, {26, 27, 8}, {28, 28, 7},  {29, 29, 7},  {30, 36, 1},
};

// The free edition's table: heavier positions 2 to 9, the rest as the standard table.
constexpr WeightRun kFreeWeights[] = {
    {1, 2, 31},  {3, 3, 30},  {4, 7, 10},  {8, 9, 8},   {10, 13, 7},
    {14, 14, 5}, {15, 17, 7}, {18, 20, 6}, {21, 38, 5}, {39, 42, 2},
};

// The tables that a section kind's weights come from, whatever the edition.
constexpr std::span<const WeightRun> kVantoTables[] = {kVantoWeights, kFreeWeights};
constexpr std::span<const WeightRun> kQurTables[] = {kQurWeights, kOlderQurWeights};

// The first run covering the position wins; uncovered positions, such as 1 or 37 in the second
// exam's tables, give 0.
int tenthsAt(std::span<const WeightRun> table, int position) {
    for (const WeightRun& run : table)
        if (position >= run.firstPosition && position <= run.lastPosition)
            return run.tenths;
    return 0;
}

void write(Module1& record, std::span<const WeightRun> table) {
    for (const WeightRun& run : table)
        for (int position = run.firstPosition; position <= run.lastPosition; ++position)
            record.scoreWeight[position] = Tenths{run.tenths};
}

} // namespace

void fillScoreWeightsAtStart(Module1& record, const Edition& edition) {
    if (edition.weightsWrittenByMainLoop)
        return;
    // Kinds above kVantoVerbal take the second exam's tables; the edition picks the older or
    // current one.
    if (record.sectionKind > section::kVantoVerbal)
        write(record, edition.olderQurWeights ? std::span<const WeightRun>(kOlderQurWeights)
                                              : std::span<const WeightRun>(kQurWeights));
    else
        write(record, kVantoWeights);
    // The free edition's table is written over whichever table came first, for every section kind.
    if (record.freeEdition == 1)
        write(record, kFreeWeights);
}

// Both exams get a fixed table here: the older second-exam table or the free table.
void writeScoreWeightsFromMainLoop(Module1& record) {
    if (record.sectionKind > section::kVantoVerbal)
        write(record, kOlderQurWeights);
    else
        write(record, kFreeWeights);
}

ScoreRange reachableScores(int sectionKind, int questionsPerLevel) {
    const std::span<const std::span<const WeightRun>> tables =
        sectionKind > section::kVantoVerbal ? std::span(kQurTables) : std::span(kVantoTables);
    int farthest = 0;
    // Answers move the score by the weight of the following position, so the positions summed run
    // from 2 to questionsPerLevel + 1. For example, a VANTO kind with questionsPerLevel 2 takes
    // max(18, 31) at position 2 and max(18, 30) at position 3. That makes 61 tenths, a range of
    // 23.9 to 36.1.
    for (int position = 2; position <= questionsPerLevel + 1; ++position) {
        int largest = 0;
        for (const auto table : tables)
            largest = std::max(largest, tenthsAt(table, position));
        farthest += largest;
    }
    return {kStartScore - Tenths{farthest}, kStartScore + Tenths{farthest}};
}

} // namespace vanto
