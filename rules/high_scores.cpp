// The game's side of the leaderboard: the table load with its captions, and the recording.
#include <string>

#include "game.h"
#include "leader_board.h"

namespace marble {

void Game::tableLoad() {
    FileProblem problem;
    s_.bestScore = loadLeaders(recordFile_, s_.leaders, s_.fileRecord, problem);
    // A failed read doesn't stop the load: the table and its best score stay as they were, and the
    // captions below are still filled.
    if (problem) {
        view_.reportProblem(problem.message);
    }
    for (int rank = 1; rank <= kLeaderRanks; ++rank) {
        const LeaderRecord& entry = s_.leaders[rank - 1];
        std::string name = std::to_string(rank) + ". " + captionText(entry.nameText);
        std::string score = captionText(entry.scoreText);
        // The view gets both strings first, because the moves below give them away.
        view_.setLeaderCaptions(rank, name, score);
        pictures_.label9[rank] = std::move(name);
        pictures_.label10[rank] = std::move(score);
    }
}

void Game::recordScore() {
    // Needs the qualifier: inside the class the plain name finds this method, not the free
    // function.
    const FileProblem problem =
        marble::recordScore(recordFile_, s_.leaders, s_.fileRecord, s_.score, s_.playerName);
    if (problem) {
        view_.reportProblem(problem.message);
    }
}

}  // namespace marble
