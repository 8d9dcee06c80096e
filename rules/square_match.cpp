// The Block pass: every 2 x 2 square of four balls of one colour, overlapping squares included.
#include <string>

#include "game.h"

namespace marble {

void Game::block() {
    s_.runCount = 0;
    // The scan leaves the board alone, so each square is found once by its own top-left corner and
    // a cell shared by two squares is listed twice.
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode c = s_.board(x, y);
            if (c == kEmpty || s_.board(x + 1, y) != c || s_.board(x, y + 1) != c ||
                s_.board(x + 1, y + 1) != c) {
                continue;
            }
            const auto cx = static_cast<std::int16_t>(x);
            const auto cy = static_cast<std::int16_t>(y);
            const auto cx1 = static_cast<std::int16_t>(x + 1);
            const auto cy1 = static_cast<std::int16_t>(y + 1);
            s_.corners[s_.runCount] = {cx, cy};
            s_.corners[s_.runCount + 1] = {cx1, cy};
            s_.corners[s_.runCount + 2] = {cx, cy1};
            s_.corners[s_.runCount + 3] = {cx1, cy1};
            s_.runCount = static_cast<std::int16_t>(s_.runCount + 4);
            s_.groupFound = 1;
            s_.score += 40;
        }
    }
    if (s_.groupFound == 1) {
        for (int p = 0; p < s_.runCount; ++p) {
            emptyCell(s_.corners[p].x, s_.corners[p].y);
        }
    }
    setLabel1(std::to_string(s_.score));
}

}  // namespace marble
