// A move request: the path search's answer, and the commit of the move on the board.
#include "rules/game.h"

namespace marble {

void Game::requestMove(Cell target) {
    const std::optional<Path> path = shortestPath(s_.board, s_.source, target);
    if (!path) {
        // The ball stays selected and goes on hopping; the board never changed.
        s_.selected = true;
        s_.bouncing = true;
        return;
    }
    commitMove(*path);
}

void Game::commitMove(const Path& path) {
    if (s_.travel.running) {
        tell(TravelCutShort{s_.travel});
    }
    const Cell target = path.steps[1];
    s_.board[target] = static_cast<CellCode>(s_.ballColour + kBallBase);
    s_.board[s_.source] = kEmpty;
    s_.stranded[cellIndex(s_.source)] = false;
    // The ball stands at the target at once; the travel shows the trip. A travel still running
    // is cut short where it is.
    s_.travel.running = true;
    s_.travel.path = path;
    s_.travel.step = path.length;
    s_.travel.colour = s_.ballColour;
    s_.travel.end = target;
    tell(MoveStarted{s_.source, s_.travel});
    addScore(kMovePoints);
}

}  // namespace marble
