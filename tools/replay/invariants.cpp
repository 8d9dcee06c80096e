// Checks the board, the border and the pictures against each other, independently of the passes.
#include "tools/replay/invariants.h"

namespace marble {

namespace {

// Built by appending: a literal in front of a temporary string ("(" + std::to_string(x)) becomes
// an insert at offset 0, which GCC 12 at -O3 mistakes for an overlapping copy (-Wrestrict).
std::string at(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ',';
    text += std::to_string(y);
    text += ')';
    return text;
}

// Looks only right, down and along the two diagonals with growing x, since checkInvariants tries
// each ball as a start and so reaches a line from its first end. Five equal balls from (3,4) to
// (7,4) give n = 5 at x = 3, but n = 4 at x = 4. The caller must pass a ball, or a run of empty
// cells would count as a line.
bool lineOfFiveStartsAt(const Board& b, int x, int y) {
    const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& step : steps) {
        int n = 1;
        for (int cx = x + step[0], cy = y + step[1];
             cx >= 1 && cx <= kFieldSize && cy >= 1 && cy <= kFieldSize && b(cx, cy) == b(x, y);
             cx += step[0], cy += step[1]) {
            ++n;
        }
        if (n >= 5)
            return true;
    }
    return false;
}

// Takes (x, y) as the corner with the smaller coordinates, so a square is found from one cell
// only. The two bounds keep x + 1 and y + 1 out of the border.
bool squareStartsAt(const Board& b, int x, int y) {
    return x < kFieldSize && y < kFieldSize && b(x + 1, y) == b(x, y) && b(x, y + 1) == b(x, y) &&
           b(x + 1, y + 1) == b(x, y);
}

}  // namespace

std::string checkInvariants(const Snapshot& s, const Scene& scene) {
    for (int i = 0; i <= kFieldSize + 1; ++i) {
        for (const CellCode code : {s.board(0, i), s.board(kFieldSize + 1, i), s.board(i, 0),
                                    s.board(i, kFieldSize + 1)}) {
            if (code < 0 || code >= 100)
                return "border cell holds " + std::to_string(code);
        }
    }
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode code = s.board(x, y);
            if (code != kEmpty && !isBall(code)) {
                return "field cell " + at(x, y) + " holds " + std::to_string(code);
            }
        }
    }
    if (s.selected && !isBall(s.board[s.source])) {
        return "the selection at " + at(s.source.x, s.source.y) + " has no ball";
    }
    // The board holds a moving ball at its target from the start of the travel, so pictures and
    // groups are compared only once the travel has ended. The checks above hold during a travel
    // too.
    if (s.travel.running)
        return {};
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode code = s.board(x, y);
            // The field pass above left only empty cells and balls, so a code of kBallBase + 3
            // must show sprite 3 and an empty cell sprite 0.
            const int want = isBall(code) ? code - kBallBase : 0;
            const int shown = scene.cells[cellIndex(x, y)].sprite;
            if (shown != want) {
                return "cell " + at(x, y) + " shows sprite " + std::to_string(shown) +
                       " but holds " + std::to_string(code);
            }
            if (!isBall(code))
                continue;
            if (s.mode == Mode::Lines && lineOfFiveStartsAt(s.board, x, y)) {
                return "a line of five is left at " + at(x, y);
            }
            if (s.mode == Mode::Block && squareStartsAt(s.board, x, y)) {
                return "a square is left at " + at(x, y);
            }
        }
    }
    return {};
}

}  // namespace marble
