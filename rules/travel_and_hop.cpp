// The travel of a moved ball cell by cell, and the hop of the selected ball.
#include "rules/game.h"

namespace marble {

void Game::stopTravel() {
    s_.travel.running = false;
}

void Game::travelStep() {
    if (!s_.travel.running) {
        return;  // a step that was already due when the travel ended
    }
    if (s_.travel.step > 1) {
        --s_.travel.step;
        return;
    }
    // The last step: the ball has arrived; its groups, then the turn step.
    stopTravel();
    tell(BallArrived{{s_.travel.end, s_.travel.colour}});
    matchPass();
    turnStep();
}

void Game::bounceStep() {
    ++s_.bounceTick;
    tell(HopStepped{s_.hopCell, s_.bounceTick});
    if (s_.bounceTick == 8) {
        s_.bounceTick = 0;
    }
}

}  // namespace marble
