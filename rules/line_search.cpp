// The six line scans and the run rule: a run of five or more is found where its colour ends.
#include "line_search.h"

namespace marble {

namespace {

constexpr int kMinRunBalls = 5;

// One line of a scan: its first cell, the step to the next cell, and its number of cells.
struct Line {
    int x, y, dx, dy, cells;
};

template <typename Visit>
void forEachLine(Visit visit) {
    for (int y = 1; y <= kFieldSize; ++y)
        visit(Line{1, y, 1, 0, kFieldSize});
    for (int x = 1; x <= kFieldSize; ++x)
        visit(Line{x, 1, 0, 1, kFieldSize});
    for (int s = 1; s <= kFieldSize; ++s)
        visit(Line{s, 1, -1, 1, s});
    for (int s = 2; s <= kFieldSize; ++s)
        visit(Line{s, kFieldSize, 1, -1, kFieldSize + 1 - s});
    for (int s = 1; s <= kFieldSize; ++s)
        visit(Line{s, kFieldSize, -1, -1, s});
    for (int s = 2; s <= kFieldSize; ++s)
        visit(Line{s, 1, 1, 1, kFieldSize + 1 - s});
}

}  // namespace

std::vector<Run> findLines(const Board& board) {
    std::vector<Run> runs;
    forEachLine([&](const Line& line) {
        Run run;
        int x = line.x;
        int y = line.y;
        for (int i = 0; i < line.cells; ++i, x += line.dx, y += line.dy) {
            const CellCode c = board(x, y);
            if (c == kEmpty) {
                continue;
            }
            run.cells[run.balls++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            // The next cell of a line's last cell lies beyond the field and never holds a ball.
            if (board(x + line.dx, y + line.dy) != c) {
                if (run.balls >= kMinRunBalls) {
                    runs.push_back(run);
                }
                run.balls = 0;
            }
        }
    });
    return runs;
}

int pointsForRun(const Run& run) {
    return run.balls >= kMinRunBalls ? 100 + 40 * (run.balls - kMinRunBalls) : 0;
}

}  // namespace marble
