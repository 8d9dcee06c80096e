// Deterministic noise for the background's grainy texture: the same bytes on every redraw.
#pragma once

#include <cstdint>

namespace marble::art {

// A hash of a lattice point, spread evenly over [0, 1).
double latticeNoise(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise over the plane, in [0, 1); one lattice cell is one unit.
double smoothNoise(double x, double y, std::uint32_t seed);

}  // namespace marble::art
