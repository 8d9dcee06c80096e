// A game driven by a script of commands, one a line: the move text of this game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "leaders_file/file_store.h"
#include "leaders_file/record_file_name.h"
#include "rules/game.h"
#include "session/game_session.h"
#include "tests/support/scripted_random.h"
#include "view/scene/scene.h"

namespace marble {

struct ScriptError : std::runtime_error {
    explicit ScriptError(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    // The whole message: what() ends at the first NUL byte, and a bad line may hold one.
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

class ReplaySession {
  public:
    explicit ReplaySession(std::filesystem::path recordFile = kRecordFileName);

    // Runs one command; `state` prints its JSON line to `out`. Throws ScriptError on a bad line.
    void command(const std::string& line, std::ostream& out);
    // Runs a whole script; an error names its line number.
    void run(std::istream& in, std::ostream& out);

    const Game& game() const { return session_.game(); }
    const Scene& scene() const { return session_.scene(); }
    ScriptedRandom& random() { return random_; }

  private:
    ScriptedRandom random_;
    FileLeaderboardStore store_;
    // On the script's policy: the prompt takes the name in its box at once, as often as game
    // overs wait (an empty box is a script error).
    GameSession session_;
    // The prompt's text box, which the `name` command fills; it keeps its text between prompts.
    std::string typedName_;
};

}  // namespace marble
