#pragma once

#include "shared/Tenths.h"

namespace vanto {

struct Edition;
struct Module1;

// The adaptive score at the start of every section.
inline constexpr Tenths kStartScore = Tenths::whole(30);

// The weight by which a right answer raises and a wrong one lowers the adaptive score, by
// position: the early positions count the most.

// Written by the introduction screen's load step (nothing in editions whose main loop writes them).
void fillScoreWeightsAtStart(Module1& record, const Edition& edition);

// Written on every running tick in editions whose main loop writes the weights.
void writeScoreWeightsFromMainLoop(Module1& record);

// The scores that a section can end with, under any weight table of its section kind: each
// answer moves the score by the weight of the position after it, at most its largest weight.
struct ScoreRange {
    Tenths lowest;
    Tenths highest;
};
ScoreRange reachableScores(int sectionKind, int questionsPerLevel);

} // namespace vanto
