// The Lines pass: every run of five or more balls of one colour in a row, column or diagonal.
#include <string>

#include "game.h"

namespace marble {

namespace {

// One line of a scan: its first cell, the step to the next cell, and its number of cells.
struct Line {
    int x, y, dx, dy, cells;
};

// The six scans, in their order: rows, columns, the rising diagonals from the top and from the
// bottom row, the falling diagonals from the bottom and from the top row.
template <typename Visit>
void forEachLine(Visit visit) {
    for (int y = 1; y <= kFieldSize; ++y)
        visit(Line{1, y, 1, 0, kFieldSize});
    for (int x = 1; x <= kFieldSize; ++x)
        visit(Line{x, 1, 0, 1, kFieldSize});
    for (int s = 1; s <= kFieldSize; ++s)
        visit(Line{s, 1, -1, 1, s});
    for (int s = 2; s <= kFieldSize; ++s)
        visit(Line{s, kFieldSize, 1, -1, 10 - s});
    for (int s = 1; s <= kFieldSize; ++s)
        visit(Line{s, kFieldSize, -1, -1, s});
    for (int s = 2; s <= kFieldSize; ++s)
        visit(Line{s, 1, 1, 1, 10 - s});
}

int pointsForRun(int runLen) {
    static constexpr int kExtra[] = {0, 40, 80, 120, 160};  // for six, seven, eight, nine balls
    return runLen >= 4 ? 100 + kExtra[runLen - 4] : 0;
}

}  // namespace

void Game::ubir() {
    s_.runPos = 0;
    s_.runCount = 0;
    forEachLine([this](const Line& line) {
        s_.runPos = 0;
        int x = line.x;
        int y = line.y;
        for (int i = 0; i < line.cells; ++i, x += line.dx, y += line.dy) {
            const CellCode c = s_.board(x, y);
            if (c == kEmpty) {
                continue;
            }
            // The next cell of a line's last cell lies beyond the field and never holds a ball,
            // so every run ends within its line.
            const int nx = x + line.dx;
            const int ny = y + line.dy;
            if (s_.board(nx, ny) != c) {
                if (s_.runPos >= 4) {
                    s_.runLen[s_.runCount] = s_.runPos;
                    ++s_.runCount;
                    s_.groupFound = 1;
                }
                s_.runPos = 0;
            } else {
                s_.runX[s_.runCount][s_.runPos] = static_cast<std::int16_t>(x);
                s_.runY[s_.runCount][s_.runPos] = static_cast<std::int16_t>(y);
                s_.runX[s_.runCount][s_.runPos + 1] = static_cast<std::int16_t>(nx);
                s_.runY[s_.runCount][s_.runPos + 1] = static_cast<std::int16_t>(ny);
                ++s_.runPos;
            }
        }
    });

    // A ball where two runs cross scores in both.
    for (const std::int16_t len : s_.runLen) {
        s_.score += pointsForRun(len);
    }
    setLabel1(std::to_string(s_.score));

    if (s_.groupFound == 1) {
        for (int run = 0; run < s_.runCount; ++run) {
            for (int p = 0; p <= s_.runLen[run]; ++p) {
                emptyCell(s_.runX[run][p], s_.runY[run][p]);
            }
        }
        s_.runLen.fill(0);
    }
    s_.runCount = 0;
}

}  // namespace marble
