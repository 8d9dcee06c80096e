// Parses and runs the replay commands: draws, load, click, tick, finish, start, mode, name, state.
#include "replay_session.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "tools/replay/state_json.h"

namespace marble {

namespace {

// Ticks a travel can take at most; a longer one means the travel never ends.
constexpr int kMaxTicks = kPathCapacity + 1;

// The whole word must be used up: "12x" stops at the x and is refused, as is a number too large
// for int. A sign of minus is accepted, so callers check the range themselves.
int parseInt(const std::string& word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
        throw ScriptError("not a whole number: \"" + word + "\"");
    }
    return value;
}

double parseDraw(const std::string& word) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range test is written as a negation so that "nan", which from_chars can read, is refused
    // too: each comparison with it is false.
    if (ec != std::errc() || end != word.data() + word.size() || !(value >= 0.0 && value < 1.0)) {
        throw ScriptError("a draw must be a number with 0 <= r < 1: \"" + word + "\"");
    }
    return value;
}

}  // namespace

ReplaySession::ReplaySession(std::filesystem::path recordFile)
    : store_(std::move(recordFile)),
      session_(random_, store_, [](std::string_view problem) { std::cerr << problem << '\n'; }) {
    // The callback reads typedName_ through `this`, so the ReplaySession must stay at the address
    // where it was built. Its ScriptError leaves through the game call that opened the prompt.
    session_.answerNamesWith([this](const Snapshot&) -> std::optional<std::string> {
        if (typedName_.empty()) {
            throw ScriptError("the name prompt opened with an empty text box");
        }
        return typedName_;
    });
}

void ReplaySession::command(const std::string& line, std::ostream& out) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::string arg;
    // Reads the verb's single argument and refuses a missing or second word. It runs before the
    // game is touched, so a malformed line changes nothing in the game.
    const auto oneArg = [&] {
        if (!(words >> arg))
            throw ScriptError(verb + " needs an argument");
        std::string extra;
        if (words >> extra)
            throw ScriptError(verb + " takes one argument");
        return arg;
    };
    const auto noArg = [&] {
        std::string extra;
        if (words >> extra)
            throw ScriptError(verb + " takes no argument");
    };

    try {
        if (verb.empty() || verb[0] == '#') {
            return;  // blank lines and comments
        } else if (verb == "draws") {
            // Draws are queued one by one: in "draws 0.1 x" the 0.1 is already pushed when x is
            // refused. Draws left over stay for later commands.
            while (words >> arg)
                random_.push(parseDraw(arg));
        } else if (verb == "load") {
            noArg();
            session_.start();
        } else if (verb == "click") {
            const int index = parseInt(oneArg());
            if (index < 1 || index > kCellCount)
                throw ScriptError("click needs a cell 1..81");
            session_.clickCell(cellAtIndex(index));
        } else if (verb == "tick") {
            noArg();
            session_.travelStep();
        } else if (verb == "finish") {
            noArg();
            // With no travel due this does nothing. The limit is tested before each tick, so
            // exactly kMaxTicks ticks may pass, and the error comes only if the travel is still
            // due after them.
            for (int i = 0; session_.travelDue(); ++i) {
                if (i == kMaxTicks)
                    throw ScriptError("the travel does not end");
                session_.travelStep();
            }
        } else if (verb == "bounce") {
            noArg();
            session_.bounceStep();
        } else if (verb == "start") {
            noArg();
            session_.newGame();
        } else if (verb == "mode") {
            const int mode = parseInt(oneArg());
            if (mode == 0) {
                session_.chooseMode(Mode::Lines);
            } else if (mode == 1) {
                session_.chooseMode(Mode::Block);
            } else {
                throw ScriptError("mode is 0 or 1");
            }
        } else if (verb == "name") {
            // Everything after "name" and one blank, blanks kept.
            typedName_ = line.size() > 5 ? line.substr(5) : std::string();
        } else if (verb == "state") {
            noArg();
            out << stateJson(session_.snapshot(), session_.scene()) << '\n';
        } else {
            throw ScriptError("unknown command \"" + verb + "\"");
        }
    } catch (const RandomExhausted&) {
        // Turned into a ScriptError so that run can add the line number. The game call was cut off
        // midway, so the session should not be played on from here.
        throw ScriptError("the random draws ran out");
    }
}

// Stops at the first bad line, and states printed by earlier lines remain in `out`. Blank lines
// and comments count towards the line number.
void ReplaySession::run(std::istream& in, std::ostream& out) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline removes only the newline, so in a script with CRLF endings the `name` command
        // would otherwise keep the carriage return as part of the name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            command(line, out);
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(number) + ": " + error.message());
        }
    }
}

}  // namespace marble
