// The square scan: a square is found at its top-left corner; the board is left alone.
#include "rules/square_search.h"

namespace marble {

std::vector<Cell> findSquares(const Board& board) {
    std::vector<Cell> corners;
    // In column 9 and row 9 a square would reach into the border, which never holds a ball.
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode c = board(x, y);
            if (c != kEmpty && board(x + 1, y) == c && board(x, y + 1) == c &&
                board(x + 1, y + 1) == c) {
                if (corners.empty()) {
                    corners.reserve((kFieldSize - 1) * (kFieldSize - 1));  // every corner at most
                }
                corners.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
            }
        }
    }
    return corners;
}

}  // namespace marble
