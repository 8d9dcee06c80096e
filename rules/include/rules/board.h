// The 11 x 11 board of cell codes, the field and the numbering of its cells.
#pragma once

#include <array>
#include <cstdint>

#include "design/ball_colours.h"

namespace marble {

using CellCode = std::int16_t;

inline constexpr CellCode kEmpty = 0;
inline constexpr CellCode kBallBase = 110;  // ball code minus this is its colour, 1..7
inline constexpr CellCode kFirstBall = kBallBase + 1;
inline constexpr CellCode kLastBall = kBallBase + kColourCount;
inline constexpr int kFieldSize = 9;  // the field is 1..9 x 1..9
inline constexpr int kCellCount = kFieldSize * kFieldSize;
inline constexpr int kPreviewSlots = 3;  // balls per spawn, and colours previewed

constexpr bool isBall(CellCode code) {
    return code >= kFirstBall && code <= kLastBall;
}

// A field position: column x, row y, both 1..9 on the field.
struct Cell {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
};

// board(x, y), x the column and y the row, 0..10; 0 and 10 form the border ring.
class Board {
  public:
    constexpr CellCode& operator()(int x, int y) { return cells_[x][y]; }
    constexpr CellCode operator()(int x, int y) const { return cells_[x][y]; }
    constexpr CellCode& operator[](Cell c) { return cells_[c.x][c.y]; }
    constexpr CellCode operator[](Cell c) const { return cells_[c.x][c.y]; }

  private:
    std::array<std::array<CellCode, kFieldSize + 2>, kFieldSize + 2> cells_{};
};

// The number of field cell (x, y), row by row: 1 top left, 9 top right, 81 bottom right.
constexpr int cellIndex(int x, int y) {
    return (y - 1) * kFieldSize + x;
}
constexpr int cellIndex(Cell c) {
    return cellIndex(c.x, c.y);
}
constexpr Cell cellAtIndex(int index) {
    return {static_cast<std::int16_t>((index - 1) % kFieldSize + 1),
            static_cast<std::int16_t>((index - 1) / kFieldSize + 1)};
}

}  // namespace marble
