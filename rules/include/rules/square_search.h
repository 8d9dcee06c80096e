// The squares of the Block rules: every 2 x 2 square of four balls of one colour.
#pragma once

#include <vector>

#include "rules/board.h"

namespace marble {

inline constexpr int kSquarePoints = 40;

// The top-left corners of all squares, rows top to bottom and within a row left to right.
// Overlapping squares are all found, each once, by its own top-left corner.
std::vector<Cell> findSquares(const Board& board);

}  // namespace marble
