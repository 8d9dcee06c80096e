// The random player's choice of event, weighted towards clicks that make moves.
#include "tools/replay/random_player.h"

namespace marble {

void RandomPlayer::act(WatchedGame& game) {
    const int roll = below(1000);
    if (roll < 420) {
        game.click(cellAtIndex(1 + below(kCellCount)));
    } else if (roll < 800) {
        // Prefer a ball for the first click of a move, an empty cell for the second.
        const bool wantBall = !game.snapshot().selected;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const Cell c = cellAtIndex(1 + below(kCellCount));
            if (isBall(game.snapshot().board[c]) == wantBall) {
                game.click(c);
                break;
            }
        }
    } else if (roll < 930) {
        game.travelStep();
    } else if (roll < 960) {
        game.bounceStep();
    } else if (roll < 994 || !endsGames_) {
        for (int i = 0; game.snapshot().travel.running && i <= kPathCapacity; ++i)
            game.travelStep();
    } else if (roll < 996) {
        game.chooseMode(Mode::Lines);
    } else if (roll < 998) {
        game.chooseMode(Mode::Block);
    } else {
        game.newGame();
    }
}

}  // namespace marble
