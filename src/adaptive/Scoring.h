#pragma once

#include "shared/Tenths.h"

// The adaptive part of the test: the running score chooses the difficulty level of the next
// question, and each answer's time is measured against the pace schedule.
namespace vanto {

// The difficulty level for a score, by strict comparisons: 0 to 2, or 0 to 3 in the free edition.
int difficultyLevel(Tenths score, bool freeEdition);

// The time spent as a multiple of the time allotted, rounded down to whole tenths, never below 0.
Tenths paceFactorFor(int secondsSpent, int secondsAllotted);

} // namespace vanto
