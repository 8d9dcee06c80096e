// The six line scans and the run rule: a run of five or more is found where its colour ends.
#include "line_search.h"

#include <array>

namespace marble {

namespace {

constexpr int kMinRunBalls = 5;

// One line of a scan: its first cell, the step to the next cell, and its number of cells.
struct Line {
    int x, y, dx, dy, cells;
};

// The six scans, in their order: rows, columns, the rising diagonals from the top and from the
// bottom row, the falling diagonals from the bottom and from the top row; 52 lines in all.
constexpr auto kLines = [] {
    std::array<Line, 6 * kFieldSize - 2> lines{};
    int n = 0;
    for (int y = 1; y <= kFieldSize; ++y)
        lines[n++] = {1, y, 1, 0, kFieldSize};
    for (int x = 1; x <= kFieldSize; ++x)
        lines[n++] = {x, 1, 0, 1, kFieldSize};
    for (int s = 1; s <= kFieldSize; ++s)
        lines[n++] = {s, 1, -1, 1, s};
    for (int s = 2; s <= kFieldSize; ++s)
        lines[n++] = {s, kFieldSize, 1, -1, kFieldSize + 1 - s};
    for (int s = 1; s <= kFieldSize; ++s)
        lines[n++] = {s, kFieldSize, -1, -1, s};
    for (int s = 2; s <= kFieldSize; ++s)
        lines[n++] = {s, 1, 1, 1, kFieldSize + 1 - s};
    return lines;
}();

}  // namespace

std::vector<Run> findLines(const Board& board) {
    std::vector<Run> runs;
    for (const Line& line : kLines) {
        int balls = 0;  // of the run being followed, which began at `first`
        int firstX = 0;
        int firstY = 0;
        int x = line.x;
        int y = line.y;
        for (int i = 0; i < line.cells; ++i, x += line.dx, y += line.dy) {
            const CellCode c = board(x, y);
            if (c == kEmpty) {
                continue;
            }
            if (balls++ == 0) {
                firstX = x;
                firstY = y;
            }
            // The next cell of a line's last cell lies beyond the field and never holds a ball.
            if (board(x + line.dx, y + line.dy) == c) {
                continue;
            }
            if (balls >= kMinRunBalls) {
                Run& run = runs.emplace_back();
                run.balls = balls;
                for (int p = 0; p < balls; ++p) {
                    run.cells[p] = {static_cast<std::int16_t>(firstX + p * line.dx),
                                    static_cast<std::int16_t>(firstY + p * line.dy)};
                }
            }
            balls = 0;
        }
    }
    return runs;
}

int pointsForRun(const Run& run) {
    return run.balls >= kMinRunBalls ? 100 + 40 * (run.balls - kMinRunBalls) : 0;
}

}  // namespace marble
