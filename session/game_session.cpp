// The session's intents: each runs on the game, then the waiting names by the policy, then the
// scene and the narration follow the events it told.
#include "session/game_session.h"

#include <utility>

namespace marble {

GameSession::GameSession(RandomSource& random, LeaderboardStore& store, Game::ProblemReport report)
    : game_(random, store, std::move(report)) {
    game_.listen([this](const GameEvent& event) { events_.push_back(event); });
}

template <class Intent>
void GameSession::play(Intent intent) {
    events_.clear();
    intent();
    answerNames();
    keeper_.follow(events_, snapshot());
    narration_ = narrator_.heard(events_, snapshot(), keeper_.scene());
}

void GameSession::answerNames() {
    while (answer_ && snapshot().namesWaiting > 0) {
        const std::optional<std::string> name = answer_(snapshot());
        if (!name) {
            return;
        }
        game_.nameEntered(*name);
    }
}

void GameSession::start() {
    play([&] { game_.start(); });
    // The first game is the window's, not news.
    narrator_.join(snapshot(), keeper_.scene());
    narration_.reset();
}

void GameSession::clickCell(Cell cell) {
    play([&] { game_.clickCell(cell); });
}

void GameSession::travelStep() {
    play([&] { game_.travelStep(); });
}

void GameSession::bounceStep() {
    play([&] { game_.bounceStep(); });
}

void GameSession::chooseMode(Mode mode) {
    play([&] { game_.chooseMode(mode); });
}

void GameSession::newGame() {
    play([&] { game_.newGame(); });
}

void GameSession::acceptName(const std::string& name) {
    play([&] {
        const int waiting = snapshot().namesWaiting;
        for (int i = 0; i < waiting; ++i) {
            const int before = snapshot().namesWaiting;
            game_.nameEntered(name);
            if (snapshot().namesWaiting >= before) {
                return;
            }
        }
    });
}

void GameSession::enterName(const std::string& name) {
    play([&] { game_.nameEntered(name); });
}

void GameSession::setPosition(const GameState& position) {
    play([&] { game_.setPosition(position); });
    // A position set is played there, not news.
    narrator_.join(snapshot(), keeper_.scene());
    narration_.reset();
}

}  // namespace marble
