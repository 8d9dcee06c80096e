// The travel of a moved ball cell by cell, and the hop of the selected ball.
#include "rules/game.h"

namespace marble {

namespace {

int spriteOf(CellCode code) {
    return isBall(code) ? code - kBallBase : 0;
}

}  // namespace

void Game::startTravel(const Path& path, Cell end) {
    const Travel interrupted = travel_;
    travel_.running = true;
    travel_.path = path;
    travel_.step = path.length;
    travel_.colour = s_.ballColour;
    travel_.end = end;
    // A travel cut short by a newer move leaves its path half drawn; the board has the truth.
    if (interrupted.running) {
        for (int i = 1; i <= interrupted.path.length; ++i) {
            const Cell c = interrupted.path.steps[i];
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
        const auto& steps = travel_.path.steps;
        if (p < travel_.path.length - 1) {
            paintCell(steps[p + 1].x, steps[p + 1].y, 0);
        }
        paintCell(steps[p].x, steps[p].y, travel_.colour);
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
