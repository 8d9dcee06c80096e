// A game driven by a script of commands, one a line: the move text of this game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "leaders/file_store.h"
#include "leaders/record_file_name.h"
#include "rules/game.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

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

    Game& game() { return game_; }
    FakeView& view() { return view_; }
    ScriptedRandom& random() { return random_; }

  private:
    ScriptedRandom random_;
    FileLeaderboardStore store_;
    FakeView view_;
    Game game_{random_, view_, store_};
};

}  // namespace marble
