#pragma once

#include "platform/NumberText.h"

#include <compare>

namespace vanto {

// An exact number with one decimal, held as a count of tenths. The adaptive score, the score
// weights and the pace factors are such numbers: adding 0.1 in binary floating point drifts
// (30 - 1.8 - 1.5 ... can end at 24.999999999999996 instead of 25), and a drifted score would
// choose the wrong difficulty level and section score.
struct Tenths {
    int count = 0;

    static constexpr Tenths whole(int n) { return {n * 10}; }
    constexpr Tenths operator+(Tenths other) const { return {count + other.count}; }
    constexpr Tenths operator-(Tenths other) const { return {count - other.count}; }
    constexpr auto operator<=>(const Tenths&) const = default;
    // Plain decimal text: 318 tenths read 31.8, 300 read 30.
    QString text() const { return plainTenths(count); }
};

} // namespace vanto
