// The six line scans and the run rule: a run of five or more is found where its colour ends.
#include "rules/line_search.h"

namespace marble {

namespace {

constexpr int kMinRunBalls = 5;
// A line of nine holds one run of five at most, and 36 lines are five or more cells long.
constexpr std::size_t kMaxRuns = 36;

// Records the run of `balls` balls that ends at (lastX, lastY), stepping (dx, dy) along its line,
// if it is long enough.
template <int dx, int dy>
void recordRun(std::vector<Run>& runs, int balls, int lastX, int lastY) {
    if (balls < kMinRunBalls) {
        return;
    }
    if (runs.empty()) {
        runs.reserve(kMaxRuns);
    }
    Run& run = runs.emplace_back();
    run.balls = balls;
    for (int p = 0; p < balls; ++p) {
        run.cells[p] = {static_cast<std::int16_t>(lastX - (balls - 1 - p) * dx),
                        static_cast<std::int16_t>(lastY - (balls - 1 - p) * dy)};
    }
}

// One line of `cells` cells from (x, y), stepping (dx, dy). A ball whose next cell holds
// another code ends its run there; the next cell of a line's last cell lies beyond the field and
// never holds a ball, so no run continues into the next line. The step is a template argument,
// so each scan's loop is compiled with its own constant stride.
template <int dx, int dy>
void scanLine(const Board& board, int x, int y, int cells, std::vector<Run>& runs) {
    int balls = 0;  // of the run being followed
    for (int i = 0; i < cells; ++i, x += dx, y += dy) {
        const CellCode c = board(x, y);
        if (c == kEmpty) {
            continue;
        }
        ++balls;
        if (board(x + dx, y + dy) != c) {
            recordRun<dx, dy>(runs, balls, x, y);
            balls = 0;
        }
    }
}

}  // namespace

std::vector<Run> findLines(const Board& board) {
    std::vector<Run> runs;
    // The six scans, in their order: rows, columns, the rising diagonals from the top and from
    // the bottom row, the falling diagonals from the bottom and from the top row.
    for (int y = 1; y <= kFieldSize; ++y)
        scanLine<1, 0>(board, 1, y, kFieldSize, runs);
    for (int x = 1; x <= kFieldSize; ++x)
        scanLine<0, 1>(board, x, 1, kFieldSize, runs);
    for (int s = 1; s <= kFieldSize; ++s)
        scanLine<-1, 1>(board, s, 1, s, runs);
    for (int s = 2; s <= kFieldSize; ++s)
        scanLine<1, -1>(board, s, kFieldSize, kFieldSize + 1 - s, runs);
    for (int s = 1; s <= kFieldSize; ++s)
        scanLine<-1, -1>(board, s, kFieldSize, s, runs);
    for (int s = 2; s <= kFieldSize; ++s)
        scanLine<1, 1>(board, s, 1, kFieldSize + 1 - s, runs);
    return runs;
}

int pointsForRun(const Run& run) {
    return run.balls >= kMinRunBalls ? 100 + 40 * (run.balls - kMinRunBalls) : 0;
}

}  // namespace marble
