// Starting a game, the turn step after every move, the board-full check and the game over.
#include <string>

#include "game.h"

namespace marble {

void Game::matchPass() {
    if (s_.mode == 0) {
        ubir();
    } else if (s_.mode == 1) {
        block();
    }
}

void Game::begin() {
    ++gamesBegun_;
    setLabel2(std::to_string(s_.bestScore));
    setLabel1(std::to_string(s_.score));
    s_.nextColour1 = randomColour();
    s_.nextColour2 = randomColour();
    s_.nextColour3 = randomColour();
    greate();
}

void Game::greate() {
    matchPass();
    if (s_.groupFound == 1) {
        s_.groupFound = 0;
        return;
    }

    // Each ball is written to the board before the next one looks for a cell, so no two balls of
    // one spawn share a cell. Balls placed before a failure are never painted: the reset clears
    // them.
    const std::int16_t codes[3] = {s_.nextColour1, s_.nextColour2, s_.nextColour3};
    std::int16_t* columns[3] = {&s_.newX1, &s_.newX2, &s_.newX3};
    std::int16_t* rows[3] = {&s_.newY1, &s_.newY2, &s_.newY3};
    for (int ball = 0; ball < 3; ++ball) {
        s_.tries = 0;
        for (;;) {
            s_.randX = randomCoordinate();
            s_.randY = randomCoordinate();
            ++s_.tries;
            if (s_.tries > kTriesPerBall) {
                gameover();
                return;
            }
            if (s_.board(s_.randX, s_.randY) == kEmpty) {
                break;
            }
        }
        *columns[ball] = s_.randX;
        *rows[ball] = s_.randY;
        s_.board(s_.randX, s_.randY) = codes[ball];
    }

    paintCell(s_.newX1, s_.newY1, s_.nextColour1 - kBallBase);
    paintCell(s_.newX2, s_.newY2, s_.nextColour2 - kBallBase);
    paintCell(s_.newX3, s_.newY3, s_.nextColour3 - kBallBase);

    s_.nextColour1 = randomColour();
    s_.nextColour2 = randomColour();
    s_.nextColour3 = randomColour();
    const std::int16_t next[3] = {s_.nextColour1, s_.nextColour2, s_.nextColour3};
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        pictures_.preview[slot] = next[slot] - kBallBase;
        view_.showPreview(slot, next[slot] - kBallBase);
    }

    // A full board ends the game here, before the new balls are matched; the next game is then
    // already on the board, and the pass below finds nothing on its three balls.
    pro();
    s_.path.fill({});

    matchPass();
    if (s_.groupFound == 1) {
        s_.runLen.fill(0);
    }
}

void Game::pro() {
    s_.runCount = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (s_.board(x, y) == kEmpty) {
                s_.runCount = 1;
            }
        }
    }
    if (s_.runCount == 0) {
        gameover();
    }
}

void Game::gameover() {
    if (s_.score > 0) {
        // Other handlers run while the prompt waits; the score and name are read after it.
        view_.registration();
        recordScore();
    }

    // No tick of a travel of the old game may act on the new one.
    stopTravel();
    putBackSelectedImage();

    s_.groupFound = 0;
    s_.selected = 0;
    s_.waveGrew = 0;
    s_.waveStep = 0;
    s_.srcX = 0;
    s_.dstX = 0;
    s_.endX = 0;
    s_.endY = 0;
    s_.runCount = 0;
    s_.pathCount = 0;
    s_.ballColour = 0;
    s_.nextColour1 = 0;
    s_.nextColour2 = 0;
    s_.nextColour3 = 0;
    s_.randX = 0;
    s_.randY = 0;
    s_.newX1 = 0;
    s_.newX2 = 0;
    s_.newX3 = 0;
    s_.newY1 = 0;
    s_.newY2 = 0;
    s_.newY3 = 0;
    s_.tries = 0;
    s_.score = 0;
    s_.bounceTick = 0;
    s_.selLeft = 0;
    s_.selIndex = 0;

    for (auto& run : s_.runX) {
        run.fill(0);
    }
    for (auto& run : s_.runY) {
        run.fill(0);
    }
    s_.corners.fill({});
    // The spare entry past the last run slot is left as it is.
    for (int run = 0; run < kRunSlots; ++run) {
        s_.runLen[run] = 0;
    }

    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            s_.board(x, y) = kEmpty;
            paintCell(x, y, 0);
        }
    }
    s_.path.fill({});
    begin();
}

void Game::Option1_Click() {
    s_.mode = 0;
    gameover();
}

void Game::Option2_Click() {
    s_.mode = 1;
    gameover();
}

void Game::restartAndReload() {
    gameover();
    tableLoad();
}

}  // namespace marble
