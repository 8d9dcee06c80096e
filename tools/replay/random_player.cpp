// The random player's choice of event, weighted towards clicks that make moves.
#include "tools/replay/random_player.h"

namespace marble {

void RandomPlayer::act(Game& game) {
    const int roll = below(1000);
    if (roll < 420) {
        game.Image1_Click(1 + below(kCellCount));
    } else if (roll < 800) {
        // Prefer a ball for the first click of a move, an empty cell for the second.
        const bool wantBall = !game.state().selected;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int index = 1 + below(kCellCount);
            const Cell c = cellOfImage(index);
            if (isBall(game.state().board[c]) == wantBall) {
                game.Image1_Click(index);
                break;
            }
        }
    } else if (roll < 930) {
        game.Timer1_Timer();
    } else if (roll < 960) {
        game.Timer2_Timer();
    } else if (roll < 994 || !endsGames_) {
        for (int i = 0; game.travelling() && i <= kPathCapacity; ++i)
            game.Timer1_Timer();
    } else {
        commanding_ = true;
        if (roll < 996) {
            game.Option1_Click();
        } else if (roll < 998) {
            game.Option2_Click();
        } else {
            game.restartAndReload();
        }
        commanding_ = false;
    }
}

}  // namespace marble
