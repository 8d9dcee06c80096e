// Hash-based lattice and value noise; a fixed seed stands in for a seeded generator.
#include "grain.h"

#include <cmath>

namespace marble::art {

namespace {

// Noise comes from hashing coordinates, with no stored state, so equal inputs give equal results
// in any call order. smoothNoise blends the latticeNoise values at the four corners around a
// point.
std::uint32_t mixBits(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double fade(double t) {
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double latticeNoise(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    const std::uint32_t h = mixBits(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                                    mixBits(static_cast<std::uint32_t>(y) + seed));
    // Dropping 8 bits leaves 24, and dividing by 2^24 keeps the result below 1.
    return (h >> 8) / 16777216.0;
}

double smoothNoise(double x, double y, std::uint32_t seed) {
    // Rounding down, not towards zero, keeps cells even across the axes: -0.25 falls in cell -1 at
    // offset 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = latticeNoise(ix, iy, seed) * (1 - tx) + latticeNoise(ix + 1, iy, seed) * tx;
    const double bottom =
        latticeNoise(ix, iy + 1, seed) * (1 - tx) + latticeNoise(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace marble::art
