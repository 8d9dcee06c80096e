// The clock-seeded generator.
#include "rules/random_source.h"

#include <chrono>

namespace marble {

std::uint64_t SeededRandom::seedFromClock() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) on a grid of 2^-53, never 1 itself.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace marble
