#pragma once

namespace vanto {

struct Edition;
struct Module1;

// The weight by which a right answer raises and a wrong one lowers the adaptive score, by
// position: the early positions count the most.

// Written by the introduction screen's load step (nothing in editions whose main loop writes them).
void fillScoreWeightsAtStart(Module1& record, const Edition& edition);

// Written on every running tick in editions whose main loop writes the weights.
void writeScoreWeightsFromMainLoop(Module1& record);

} // namespace vanto
