// Game overs that wait for a name: what each one's intent left to do, and the name completing it.
#include <iterator>
#include <utility>

#include "rules/game.h"

namespace marble {

bool Game::keep(Resume rest) {
    waits_.back().rest.push_back(rest);
    return true;
}

bool Game::run(Resume step) {
    switch (step) {
        case Resume::FinishGameOver:
            // A game over that waited inside this one has already recorded and reset the score:
            // only a score above 0 as it stands now is recorded, so one "Ok" records it once.
            if (s_.score > 0) {
                report(store_.record(s_.score, s_.playerName));
            }
            return resetAndBegin();
        case Resume::LastMatchPass:
            matchPass();
            return false;
        case Resume::TableLoad:
            loadTable();
            return false;
    }
    return false;
}

void Game::nameEntered(const std::string& name) {
    if (waits_.empty()) {
        return;
    }
    const Wait wait = std::move(waits_.back());
    waits_.pop_back();
    s_.namesWaiting = static_cast<int>(waits_.size());
    s_.playerName = name;
    for (auto step = wait.rest.begin(); step != wait.rest.end(); ++step) {
        if (run(*step)) {
            // A game over inside waits now; what this one had left runs after it.
            std::vector<Resume>& inner = waits_.back().rest;
            inner.insert(inner.end(), std::next(step), wait.rest.end());
            return;
        }
    }
}

void acceptName(Game& game, const std::string& name) {
    const int waiting = game.snapshot().namesWaiting;
    for (int i = 0; i < waiting; ++i) {
        const int before = game.snapshot().namesWaiting;
        game.nameEntered(name);
        if (game.snapshot().namesWaiting >= before) {
            return;
        }
    }
}

}  // namespace marble
