// A game driven by a script of commands, one a line: the move text of this game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "leaders/file_store.h"
#include "leaders/record_file_name.h"
#include "rules/game.h"
#include "tests/support/scripted_random.h"
#include "view/scene/scene.h"

namespace marble {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ReplaySession {
  public:
    explicit ReplaySession(std::filesystem::path recordFile = kRecordFileName);

    // Runs one command; `state` prints its JSON line to `out`. Throws ScriptError on a bad line.
    void command(const std::string& line, std::ostream& out);
    // Runs a whole script; an error names its line number.
    void run(std::istream& in, std::ostream& out);

    const Game& game() const { return game_; }
    const Scene& scene() const { return keeper_.scene(); }
    ScriptedRandom& random() { return random_; }

  private:
    // After every command: the prompt takes the name in its box at once, as often as game overs
    // wait (an empty box is a script error), and the scene follows the game.
    void settle();

    ScriptedRandom random_;
    FileLeaderboardStore store_;
    Game game_;
    SceneKeeper keeper_;
    // The prompt's text box, which the `name` command fills; it keeps its text between prompts.
    std::string text1_;
};

}  // namespace marble
