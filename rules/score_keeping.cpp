// The game's side of the leaderboard: the table load and the problems the store reports.
#include <string>

#include "rules/game.h"

namespace marble {

void Game::report(const std::string& problem) {
    if (!problem.empty() && report_) {
        report_(problem);
    }
}

void Game::loadTable() {
    TableLoad loaded = store_.load();
    s_.bestScore = loaded.bestScore;
    report(loaded.problem);
    s_.table = loaded.table;
    tell(TableLoaded{loaded.problem});
}

}  // namespace marble
