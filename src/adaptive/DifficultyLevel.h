#pragma once

#include "adaptive/Tenths.h"

namespace vanto {

// The difficulty level of the next question, from the running score, with strict comparisons:
// below 25 level 0, below 34.2 level 1, else level 2; the free edition has four levels, split at
// 24, 31 and 40.
constexpr int difficultyLevel(Tenths score, bool freeEdition) {
    if (freeEdition)
        return score < Tenths{240} ? 0 : score < Tenths{310} ? 1 : score < Tenths{400} ? 2 : 3;
    return score < Tenths{250} ? 0 : score < Tenths{342} ? 1 : 2;
}

} // namespace vanto
