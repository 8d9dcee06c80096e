// The wave search over a distance grid of its own, and the trace back from the target.
#include "rules/path_search.h"

#include <algorithm>
#include <cstdint>

namespace marble {

namespace {

// The grid's codes: 0 free, 1 the source, 2..81 wave marks (a mark m lies m - 1 steps from the
// source), kTargetMark the target; balls and the border ring are kBlocked.
constexpr std::int16_t kFree = 0;
constexpr std::int16_t kSourceMark = 1;
constexpr std::int16_t kTargetMark = 255;
constexpr std::int16_t kBlocked = -1;

using Grid = std::array<std::array<std::int16_t, kFieldSize + 2>, kFieldSize + 2>;

Cell at(int x, int y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Stepping back from the target, left is preferred to right, right to up, up to down: that
// order decides between shortest paths.
Path trace(const Grid& marks, Cell to, int length) {
    Path path;
    int x = to.x;
    int y = to.y;
    for (int step = length; step >= 1; --step) {
        path.steps[++path.length] = at(x, y);
        if (x > 1 && marks[x - 1][y] == step) {
            --x;
        } else if (x < kFieldSize && marks[x + 1][y] == step) {
            ++x;
        } else if (y > 1 && marks[x][y - 1] == step) {
            --y;
        } else {
            ++y;  // the down neighbour: with the marks of a finished search one of the four fits
        }
    }
    return path;
}

}  // namespace

std::optional<Path> shortestPath(const Board& board, Cell from, Cell to) {
    Grid marks;
    for (auto& column : marks) {
        column.fill(kBlocked);
    }
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            marks[x][y] = board(x, y) == kEmpty ? kFree : kBlocked;
        }
    }
    marks[from.x][from.y] = kSourceMark;
    marks[to.x][to.y] = kTargetMark;

    // The wave spreads one layer a pass: a mark written in pass n carries n + 1, and the first
    // pass that writes nothing ends the search. Each pass expands the cells of its layer in the
    // order of a scan of the field, row by row and left to right, and marks their free neighbours
    // left, right, up, down; keeping the layer as a list saves rescanning the whole field.
    std::array<std::array<Cell, kCellCount>, 2> layers;
    int current = 0;
    int layerSize = 1;
    layers[current][0] = from;
    for (std::int16_t wave = 1; layerSize > 0; ++wave) {
        auto& layer = layers[current];
        auto& grown = layers[1 - current];
        std::sort(layer.begin(), layer.begin() + layerSize,
                  [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        int grownSize = 0;
        for (int i = 0; i < layerSize; ++i) {
            const int x = layer[i].x;
            const int y = layer[i].y;
            if (marks[x + 1][y] == kTargetMark || marks[x - 1][y] == kTargetMark ||
                marks[x][y - 1] == kTargetMark || marks[x][y + 1] == kTargetMark) {
                return trace(marks, to, wave);
            }
            for (const Cell next : {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) {
                if (marks[next.x][next.y] == kFree) {
                    marks[next.x][next.y] = static_cast<std::int16_t>(wave + 1);
                    grown[grownSize++] = next;
                }
            }
        }
        current = 1 - current;
        layerSize = grownSize;
    }
    return std::nullopt;
}

}  // namespace marble
