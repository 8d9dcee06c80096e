// Same game, byte for byte, where replay scripts can't reach: while a name waits, other intents
// run (clicks, steps, the mode switch, the start button, which may end the game again and wait
// inside the wait). Each case plays a seeded game and digests the state after
// every event and the record file it leaves; the digests were recorded before the rules were
// reorganised.
//
//   prompt_games check EXPECTED FIRST COUNT   compare cases FIRST..FIRST+COUNT-1
//   prompt_games record FIRST COUNT           print their digest lines
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "leaders_file/file_store.h"
#include "leaders_file/record_file_name.h"
#include "rules/random_source.h"
#include "session/game_session.h"
#include "tools/replay/state_json.h"
#include "view/scene/scene.h"

namespace marble {
namespace {

namespace fs = std::filesystem;

std::uint64_t fnv1a(std::uint64_t hash, const std::string& bytes) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// splitmix64, the choice of events; its own arithmetic, so every machine plays the same game.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    int below(int n) {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
    }

  private:
    std::uint64_t state_;
};

constexpr const char* kNames[] = {"Игрок", "anna", "Очень длинное имя игрока тут", " x "};

// One game, its events chosen by the dice. When a game over waits for a name, a few more events
// happen (which may end the game again and wait inside the wait), then the name is entered.
class PromptGame {
  public:
    PromptGame(std::uint64_t seed, const fs::path& file)
        : dice_(seed * 0x2545F4914F6CDD1Dull + 7),
          random_(seed),
          store_(file),
          session_(random_, store_,
                   [this](std::string_view problem) { problems_ += std::string(problem) + "\n"; }) {
    }

    // Plays `events` events from the first game on; returns the digest of all states seen.
    std::uint64_t play(int events) {
        session_.start();
        for (int i = 0; i < events; ++i) {
            act(0);
        }
        return digest_;
    }

    // One event; at `depth` 0 a player's, deeper while names wait.
    void act(int depth) {
        const int roll = dice_.below(1000);
        if (roll < 500) {
            const Cell cell = cellAtIndex(1 + dice_.below(kCellCount));
            intent([&] { session_.clickCell(cell); });
        } else if (roll < 700) {
            intent([&] { session_.travelStep(); });
        } else if (roll < 850) {
            for (int i = 0; session_.travelDue() && i <= kCellCount; ++i)
                intent([&] { session_.travelStep(); });
        } else if (roll < 900) {
            intent([&] { session_.bounceStep(); });
        } else if (roll < 900 + (depth < 2 ? 40 : 0)) {
            intent([&] { session_.newGame(); });
        } else if (roll < 900 + (depth < 2 ? 70 : 0)) {
            intent([&] { session_.chooseMode(Mode::Lines); });
        } else if (roll < 900 + (depth < 2 ? 100 : 0)) {
            intent([&] { session_.chooseMode(Mode::Block); });
        }
        digest_ = fnv1a(digest_, stateJson(session_.snapshot(), session_.scene()));
    }

    int prompts() const { return prompts_; }
    const std::string& problems() const { return problems_; }

  private:
    // Runs one intent; each game over it leaves waiting gets its events and then its name before
    // the intent counts as done, and so does each one that entering a name opens. The session is
    // on the window's policy: the names wait until this game enters them.
    template <typename Intent>
    void intent(Intent run) {
        const int waiting = session_.snapshot().namesWaiting;
        run();
        while (session_.snapshot().namesWaiting > waiting) {
            session_.enterName(waitAtPrompt());
        }
    }

    // A name waits: a few events happen, then a name is chosen.
    std::string waitAtPrompt() {
        ++depth_;
        ++prompts_;
        const int events = dice_.below(6);
        for (int i = 0; i < events; ++i) {
            act(depth_);
        }
        std::string name = kNames[dice_.below(4)];
        --depth_;
        return name;
    }

    Dice dice_;
    SeededRandom random_;
    FileLeaderboardStore store_;
    GameSession session_;
    std::string problems_;
    std::uint64_t digest_ = 0xcbf29ce484222325ull;
    int depth_ = 0;
    int prompts_ = 0;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string digestLine(std::uint64_t seed) {
    std::string pattern = (fs::temp_directory_path() / "marble-prompts-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(3);
    }
    const fs::path folder = pattern;
    std::uint64_t states = 0;
    int prompts = 0;
    std::string problems;
    {
        PromptGame game(seed, folder / kRecordFileName);
        states = game.play(3000);
        prompts = game.prompts();
        problems = game.problems();
    }
    const std::uint64_t file =
        fnv1a(fnv1a(0xcbf29ce484222325ull, problems), readAll(folder / kRecordFileName));
    fs::remove_all(folder);
    char line[120];
    std::snprintf(line, sizeof line, "%llu %d %016llx %016llx",
                  static_cast<unsigned long long>(seed), prompts,
                  static_cast<unsigned long long>(states), static_cast<unsigned long long>(file));
    return line;
}

}  // namespace
}  // namespace marble

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "record" && argc == 4) {
        const std::uint64_t first = std::stoull(argv[2]);
        const std::uint64_t count = std::stoull(argv[3]);
        for (std::uint64_t seed = first; seed < first + count; ++seed)
            std::cout << marble::digestLine(seed) << '\n';
        return 0;
    }
    if (verb == "check" && argc == 5) {
        std::map<std::uint64_t, std::string> expected;
        std::ifstream table(argv[2]);
        for (std::string line; std::getline(table, line);) {
            if (!line.empty() && line[0] != '#')
                expected[std::stoull(line)] = line;
        }
        const std::uint64_t first = std::stoull(argv[3]);
        const std::uint64_t count = std::stoull(argv[4]);
        int failures = 0;
        for (std::uint64_t seed = first; seed < first + count; ++seed) {
            const std::string got = marble::digestLine(seed);
            const auto want = expected.find(seed);
            if (want == expected.end() || want->second != got) {
                ++failures;
                std::cerr << "case " << seed << " differs\n  want "
                          << (want == expected.end() ? "<no entry>" : want->second) << "\n  got  "
                          << got << '\n';
            }
        }
        std::cout << count - static_cast<std::uint64_t>(failures) << " of " << count
                  << " cases identical\n";
        return failures == 0 ? 0 : 1;
    }
    std::cerr
        << "usage: prompt_games check EXPECTED FIRST COUNT | prompt_games record FIRST COUNT\n";
    return 2;
}
