// The game's construction, start-up, the position seam and its random draws.
#include "rules/game.h"

#include <utility>

namespace marble {

Game::Game(RandomSource& random, LeaderboardStore& store, ProblemReport report)
    : random_(random), store_(store), report_(std::move(report)) {}

void Game::start() {
    s_.started = true;
    loadTable();
    beginGame({});
}

void Game::setPosition(const GameState& position) {
    static_cast<GameState&>(s_) = position;
    s_.started = true;
    s_.stranded.fill(false);
}

std::int16_t Game::randomColour() {
    return ballFromDraw(random_.next());
}

std::int16_t Game::randomCoordinate() {
    return coordinateFromDraw(random_.next());
}

}  // namespace marble
