// Starting a game, the turn step after every move, the board-full check and the game over.
#include <string>

#include "rules/game.h"

namespace marble {

void Game::begin() {
    ++gamesBegun_;
    setLabel2(std::to_string(s_.bestScore));
    setLabel1(std::to_string(s_.score));
    for (CellCode& colour : s_.nextColours) {
        colour = randomColour();
    }
    greate();
}

void Game::greate() {
    matchPass();
    if (s_.groupFound) {
        s_.groupFound = false;
        return;
    }

    // Each ball is written to the board before the next one looks for a cell, so no two balls of
    // one spawn share a cell. Balls placed before a failure are never painted: the reset clears
    // them.
    std::array<Cell, kPreviewSlots> placed{};
    for (int ball = 0; ball < kPreviewSlots; ++ball) {
        Cell candidate;
        for (int tries = 1;; ++tries) {
            candidate.x = randomCoordinate();
            candidate.y = randomCoordinate();
            if (tries > kTriesPerBall) {
                gameover();
                return;
            }
            if (s_.board[candidate] == kEmpty) {
                break;
            }
        }
        placed[ball] = candidate;
        s_.board[candidate] = s_.nextColours[ball];
    }
    for (int ball = 0; ball < kPreviewSlots; ++ball) {
        paintCell(placed[ball].x, placed[ball].y, s_.nextColours[ball] - kBallBase);
    }

    for (CellCode& colour : s_.nextColours) {
        colour = randomColour();
    }
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        pictures_.preview[slot] = s_.nextColours[slot] - kBallBase;
        view_.showPreview(slot, s_.nextColours[slot] - kBallBase);
    }

    // A full board ends the game here, before the new balls are matched; the next game is then
    // already on the board, and the pass below finds nothing on its three balls.
    pro();
    matchPass();
}

void Game::pro() {
    bool freeCellSeen = false;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (s_.board(x, y) == kEmpty) {
                freeCellSeen = true;
            }
        }
    }
    if (!freeCellSeen) {
        gameover();
    }
}

void Game::gameover() {
    if (s_.score > 0) {
        // Other handlers run while the prompt waits; the score is read after it.
        s_.playerName = view_.registration();
        recordScore();
    }

    // No tick of a travel of the old game may act on the new one.
    stopTravel();
    putBackSelectedImage();

    // The mode, the name, the best score, srcY and selTop survive the reset.
    s_.groupFound = false;
    s_.selected = false;
    s_.srcX = 0;
    s_.ballColour = 0;
    s_.nextColours.fill(0);
    s_.score = 0;
    s_.bounceTick = 0;
    s_.selLeft = 0;
    s_.selIndex = 0;

    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            s_.board(x, y) = kEmpty;
            paintCell(x, y, 0);
        }
    }
    begin();
}

void Game::Option1_Click() {
    s_.mode = Mode::Lines;
    gameover();
}

void Game::Option2_Click() {
    s_.mode = Mode::Block;
    gameover();
}

void Game::restartAndReload() {
    gameover();
    tableLoad();
}

}  // namespace marble
