// The game's construction, start-up, the position seam and its random draws.
#include "rules/game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marble {

Game::Game(RandomSource& random, LeaderboardStore& store, ProblemReport report)
    : random_(random), store_(store), report_(std::move(report)) {}

void Game::start() {
    s_.started = true;
    loadTable();
    beginGame();
}

void Game::setPosition(const GameState& position) {
    static_cast<GameState&>(s_) = position;
    s_.started = true;
    s_.stranded.fill(false);
}

std::int16_t Game::randomColour() {
    const int whole = static_cast<int>(std::floor(random_.next() * kColourCount));
    return static_cast<std::int16_t>(kFirstBall + std::clamp(whole, 0, kColourCount - 1));
}

std::int16_t Game::randomCoordinate() {
    const int whole = static_cast<int>(std::floor(random_.next() * kFieldSize));
    return static_cast<std::int16_t>(1 + std::clamp(whole, 0, kFieldSize - 1));
}

}  // namespace marble
