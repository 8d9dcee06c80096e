// The game's side of the leaderboard: the table load with its captions, and the recording.
#include <string>

#include "rules/game.h"

namespace marble {

void Game::reportProblem(const std::string& problem) {
    if (!problem.empty()) {
        view_.reportProblem(problem);
    }
}

void Game::tableLoad() {
    const TableLoad loaded = store_.load();
    s_.bestScore = loaded.bestScore;
    reportProblem(loaded.problem);
    for (int rank = 1; rank <= kLeaderRanks; ++rank) {
        const LeaderRecord& entry = loaded.table[rank - 1];
        std::string name = std::to_string(rank) + ". " + captionText(entry.nameText);
        std::string score = captionText(entry.scoreText);
        view_.setLeaderCaptions(rank, name, score);
        pictures_.label9[rank] = std::move(name);
        pictures_.label10[rank] = std::move(score);
    }
}

void Game::recordScore() {
    reportProblem(store_.record(s_.score, s_.playerName));
}

}  // namespace marble
