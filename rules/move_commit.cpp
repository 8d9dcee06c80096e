// A move request: the path search's answer, and the commit of the move on the board.
#include <string>

#include "rules/game.h"

namespace marble {

void Game::proverka(Cell target) {
    const std::optional<Path> path = shortestPath(s_.board, {s_.srcX, s_.srcY}, target);
    if (!path) {
        // The ball stays selected and goes on hopping; the board never changed.
        s_.selected = true;
        setBounceTimer(true);
        return;
    }
    zapol(*path);
}

void Game::zapol(const Path& path) {
    const Cell target = path.steps[1];
    paintCell(s_.srcX, s_.srcY, 0);
    s_.board[target] = static_cast<CellCode>(s_.ballColour + kBallBase);
    s_.board(s_.srcX, s_.srcY) = kEmpty;
    pictures_.travelInterval = kTravelIntervalMs;
    startTravel(path, target);
    s_.score += kMovePoints;
    setLabel1(std::to_string(s_.score));
}

}  // namespace marble
