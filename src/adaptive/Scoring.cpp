/*
 * Maps a running score to a difficulty level and measures time spent against time allotted, both
 * in tenths.
 */
#include "adaptive/Scoring.h"

#include <span>

namespace vanto {

namespace {

// The score at which each level above 0 begins.
constexpr Tenths kStandardLevels[] = {Tenths{250}, Tenths{342}};
constexpr Tenths kFreeLevels[] = {Tenths{240}, Tenths{310}, Tenths{400}};

} // namespace

int difficultyLevel(Tenths score, bool freeEdition) {
    const std::span<const Tenths> starts =
        freeEdition ? std::span<const Tenths>(kFreeLevels) : kStandardLevels;
    int level = 0;
    // Counts the thresholds reached: a standard score of 300 reaches 250 but not 342, which gives
    // level 1.
    for (Tenths start : starts)
        if (score >= start)
            ++level;
    return level;
}

Tenths paceFactorFor(int secondsSpent, int secondsAllotted) {
    if (secondsSpent <= 0 || secondsAllotted <= 0)
        return Tenths{0};
    // Integer division truncates: 45 seconds spent of 30 allotted gives 450/30 = 15 tenths.
    return Tenths{10 * secondsSpent / secondsAllotted};
}

} // namespace vanto
