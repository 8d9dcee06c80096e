// One game as its drivers run it: the intents go in, and after each the session has answered the
// waiting names by the driver's policy and brought the scene and the narration up to date.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "leaders/leaderboard_store.h"
#include "rules/game.h"
#include "rules/random_source.h"
#include "view/scene/scene_keeper.h"
#include "view/speech/narrator.h"

namespace marble {

class GameSession {
  public:
    // The script's answer to a game over that waits for a name, asked with the game as the wait
    // left it; none leaves the wait for an Ok.
    using NameAnswer = std::function<std::optional<std::string>(const Snapshot&)>;

    // The game draws from `random` and keeps its table in `store` (see Game). Until a driver
    // chooses the script's policy, names wait for the window's Ok (acceptName).
    GameSession(RandomSource& random, LeaderboardStore& store, Game::ProblemReport report = {});
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The script's policy: after every intent, as long as a game over waits, the innermost one is
    // answered at once with `answer`'s name (which may throw to stop the script). An empty
    // function goes back to the window's policy.
    void answerNamesWith(NameAnswer answer) { answer_ = std::move(answer); }

    // The intents (see Game), each followed by the names, the scene and the narration.
    void start();
    void clickCell(Cell cell);
    void travelStep();
    void bounceStep();
    void chooseMode(Mode mode);
    void newGame();
    // The window's policy, the prompt's one "Ok": completes every game over waiting when it was
    // pressed, innermost first, and stops early if completing one opens a new wait (the new one
    // then waits for the next Ok).
    void acceptName(const std::string& name);
    // The name for the innermost waiting game over alone (Game::nameEntered).
    void enterName(const std::string& name);
    // Puts the game into a position (Game::setPosition); the scene follows.
    void setPosition(const GameState& position);

    const Snapshot& snapshot() const { return game_.snapshot(); }
    const Scene& scene() const { return keeper_.scene(); }
    // Read-only: every intent goes through the session, so the scene and the narration see it.
    const Game& game() const { return game_; }

    // The timers a window runs: the travel's step every kTravelStepMs, the hop's every
    // kBounceStepMs, each while it is due.
    bool travelDue() const { return snapshot().travel.running; }
    bool hopDue() const { return snapshot().bouncing; }
    // A game over waits for a name: the prompt shows.
    bool nameAwaited() const { return snapshot().namesWaiting > 0; }

    // What the last intent told, in order, its names' included.
    const GameEvents& events() const { return events_; }
    // What the narrator made of the last intent: one announcement, or none.
    const std::optional<Announcement>& narration() const { return narration_; }

  private:
    // Runs one intent of the game, then the names, then the scene and the narration.
    template <class Intent>
    void play(Intent intent);
    void answerNames();

    Game game_;
    SceneKeeper keeper_;
    Narrator narrator_;
    NameAnswer answer_;
    GameEvents events_;
    std::optional<Announcement> narration_;
};

}  // namespace marble
