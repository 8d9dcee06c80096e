// A click on a cell: select a ball, or send the selected ball to an empty cell.
#include "rules/game.h"

namespace marble {

void Game::putBackSelectedImage() {
    placeImage(s_.selIndex, s_.selLeft, s_.selTop);
}

void Game::endSelection() {
    s_.selected = false;
    setBounceTimer(false);
    putBackSelectedImage();
}

void Game::Image1_Click(int index) {
    if (index < 1 || index > kCellCount) {
        return;
    }
    const Cell cell = cellOfImage(index);
    if (s_.board[cell] != kEmpty) {
        // Putting the old image back first means a second click on the selected ball saves its
        // rest position, not a position in mid-hop.
        putBackSelectedImage();
        s_.selIndex = static_cast<std::int16_t>(index);
        s_.selLeft = static_cast<std::int16_t>(pictures_.cells[index].left);
        s_.selTop = static_cast<std::int16_t>(pictures_.cells[index].top);
        s_.srcX = cell.x;
        s_.srcY = cell.y;
        s_.selected = true;
        s_.ballColour = static_cast<std::int16_t>(s_.board[cell] - kBallBase);
        setBounceTimer(true);
        return;
    }
    if (!s_.selected) {
        return;
    }
    if (!isBall(s_.board(s_.srcX, s_.srcY))) {
        endSelection();  // never move from an empty cell
        return;
    }
    s_.selected = false;
    proverka(cell);
    if (!s_.selected) {
        setBounceTimer(false);
        putBackSelectedImage();
    }
}

}  // namespace marble
