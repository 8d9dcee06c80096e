// Reading and writing the ASCII boards of tests and benchmarks.
#include "tests/support/board_text.h"

namespace marble {

// Converts between digit grids and boards, so that tests can state positions and compare them as
// text. Board rows and columns count from 1, and each input row must hold nine characters.
Board boardFromRows(std::initializer_list<const char*> rows) {
    Board board;
    int y = 1;
    for (const char* row : rows) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const char c = row[x - 1];
            // '3' becomes kBallBase + 3; boardText turns it back.
            board(x, y) = c == '.' ? kEmpty : static_cast<CellCode>(kBallBase + (c - '0'));
        }
        ++y;
    }
    return board;
}

std::string boardText(const Board& board) {
    std::string text;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode code = board(x, y);
            text += code == kEmpty ? '.' : isBall(code) ? char('0' + code - kBallBase) : '?';
        }
        text += '\n';
    }
    return text;
}

std::string gridText(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        // The last row gets its newline too, as in boardText, so the two strings compare directly.
        text += std::string(row) + '\n';
    }
    return text;
}

}  // namespace marble
