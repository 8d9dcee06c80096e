// The clock-seeded generator, and what a draw turns into.
#include "rules/random_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace marble {

CellCode ballFromDraw(double r) {
    const int whole = static_cast<int>(std::floor(r * kColourCount));
    return static_cast<CellCode>(kFirstBall + std::clamp(whole, 0, kColourCount - 1));
}

std::int16_t coordinateFromDraw(double r) {
    const int whole = static_cast<int>(std::floor(r * kFieldSize));
    return static_cast<std::int16_t>(1 + std::clamp(whole, 0, kFieldSize - 1));
}

std::uint64_t SeededRandom::seedFromClock() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) on a grid of 2^-53, never 1 itself.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace marble
