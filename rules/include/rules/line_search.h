// The runs of the Lines rules: every straight run of five or more balls of one colour.
#pragma once

#include <array>
#include <vector>

#include "rules/board.h"

namespace marble {

// The most balls a run can have: a whole row, column or long diagonal.
inline constexpr int kMaxRunBalls = kFieldSize;

// One run of one colour, its cells in scan order from the cell where the scan met it first.
struct Run {
    std::array<Cell, kMaxRunBalls> cells{};
    int balls = 0;
};

// The six scans, in their order: rows top to bottom, columns left to right, the rising diagonals
// from the top row and from the bottom row, the falling diagonals from the bottom row and from
// the top row. Each run ends within its line; a ball where two runs cross is in both.
std::vector<Run> findLines(const Board& board);

// Points for one run: 100 for five balls, 40 more for each further ball.
int pointsForRun(const Run& run);

}  // namespace marble
