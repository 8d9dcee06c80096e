// A click on a cell: select a ball, or send the selected ball to an empty cell.
#include "rules/game.h"

namespace marble {

void Game::restHop() {
    tell(HopRested{s_.hopCell});
}

void Game::endSelection() {
    s_.selected = false;
    s_.bouncing = false;
    restHop();
}

void Game::clickCell(Cell cell) {
    if (cell.x < 1 || cell.x > kFieldSize || cell.y < 1 || cell.y > kFieldSize) {
        return;
    }
    if (s_.board[cell] != kEmpty) {
        // The hopping ball is set down first, so a second click on the selected ball starts it
        // from its rest, not from mid-hop; the phase goes on.
        restHop();
        s_.hopCell = cell;
        s_.source = cell;
        s_.selected = true;
        s_.ballColour = static_cast<std::int16_t>(s_.board[cell] - kBallBase);
        s_.bouncing = true;
        tell(BallSelected{{cell, s_.ballColour}});
        return;
    }
    if (!s_.selected) {
        return;
    }
    if (!isBall(s_.board[s_.source])) {
        endSelection();  // never move from an empty cell
        return;
    }
    s_.selected = false;
    requestMove(cell);
    if (!s_.selected) {
        s_.bouncing = false;
        restHop();
    }
}

}  // namespace marble
