// The shortest free path for a move: a function from a board to a path, touching nothing else.
#pragma once

#include <array>
#include <optional>

#include "rules/board.h"

namespace marble {

// The path table holds every shortest path: a path visits distinct field cells and never stores
// its source, so 80 entries always suffice; walls of balls can make a path of 48 steps or more.
inline constexpr int kPathCapacity = kCellCount - 1;

// A traced path: steps[1] is the target, steps[length] the cell next to the source, which is
// never stored; steps[0] is unused.
struct Path {
    std::array<Cell, kPathCapacity + 1> steps{};
    int length = 0;
};

// A shortest path through empty field cells from the ball at `from` to the empty cell `to`, or
// none when the wave dies out first. Among shortest paths, the trace back from the target takes
// at every step the neighbour to the left, then right, then up, then down.
std::optional<Path> shortestPath(const Board& board, Cell from, Cell to);

}  // namespace marble
