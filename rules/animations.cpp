// The travel of a moved ball cell by cell, and the hop of the selected ball.
#include "game.h"

namespace marble {

namespace {

int spriteOf(CellCode code) {
    return isBall(code) ? code - kBallBase : 0;
}

}  // namespace

void Game::startTravel() {
    const Travel interrupted = travel_;
    travel_.running = true;
    travel_.path = s_.path;
    travel_.length = s_.pathCount;
    travel_.step = s_.pathCount;
    travel_.colour = s_.ballColour;
    travel_.end = {s_.endX, s_.endY};
    // A travel cut short by a newer move leaves its path half drawn; the board has the truth.
    if (interrupted.running) {
        for (int i = 1; i <= interrupted.length; ++i) {
            const Cell c = interrupted.path[i];
            paintCell(c.x, c.y, spriteOf(s_.board[c]));
        }
    }
    setTravelTimer(true);
}

void Game::stopTravel() {
    if (travel_.running) {
        travel_.running = false;
        setTravelTimer(false);
    }
}

void Game::Timer1_Timer() {
    if (!travel_.running) {
        return;  // a tick that was already queued when the travel ended
    }
    if (travel_.step > 1) {
        const int p = --travel_.step;
        // Entry k, next to the source, is never drawn: the ball first shows two cells along.
        if (p < travel_.length - 1) {
            paintCell(travel_.path[p + 1].x, travel_.path[p + 1].y, 0);
        }
        paintCell(travel_.path[p].x, travel_.path[p].y, travel_.colour);
        return;
    }
    stopTravel();
    paintCell(travel_.end.x, travel_.end.y, travel_.colour);
    matchPass();
    greate();
}

void Game::Timer2_Timer() {
    ++s_.bounceTick;
    CellImage& image = pictures_.cells[s_.selIndex];
    const int top =
        s_.bounceTick <= 4 ? image.top - kBounceStepTwips : image.top + kBounceStepTwips;
    placeImage(s_.selIndex, image.left, top);
    if (s_.bounceTick == 8) {
        s_.bounceTick = 0;
    }
}

}  // namespace marble
