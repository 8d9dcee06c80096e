// Same game, byte for byte, where replay scripts can't reach: while the name prompt waits, other
// handlers run (clicks, ticks, the mode switch, the start button, which may end the game again
// and open a prompt inside the prompt). Each case plays a seeded game and digests the state after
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
#include "rules/game.h"
#include "rules/game_view.h"
#include "rules/random_source.h"
#include "tools/replay/state_json.h"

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

class PromptGame;

// A view that, when the prompt opens, plays a few more events before it accepts a name.
class WaitingView final : public GameView {
  public:
    explicit WaitingView(PromptGame& game) : game_(game) {}
    void showCellSprite(int, int) override {}
    void placeCellImage(int, int, int) override {}
    void showPreview(int, int) override {}
    void setScoreCaption(ScoreLabel, std::string_view) override {}
    void setLeaderCaptions(int, std::string_view, std::string_view) override {}
    void setTravelTimer(bool, int) override {}
    void setBounceTimer(bool) override {}
    std::string registration() override;
    void reportProblem(std::string_view message) override {
        problems += std::string(message) + "\n";
    }
    std::string problems;

  private:
    PromptGame& game_;
};

class PromptGame {
  public:
    PromptGame(std::uint64_t seed, const fs::path& file)
        : dice_(seed * 0x2545F4914F6CDD1Dull + 7), random_(seed), store_(file) {}

    // Plays `events` events from the first game on; returns the digest of all states seen.
    std::uint64_t play(int events) {
        game_.startUp();
        for (int i = 0; i < events; ++i) {
            act(0);
        }
        return digest_;
    }

    // One event; at `depth` 0 a player's, deeper while prompts wait.
    void act(int depth) {
        const int roll = dice_.below(1000);
        if (roll < 500) {
            game_.Image1_Click(1 + dice_.below(kCellCount));
        } else if (roll < 700) {
            game_.Timer1_Timer();
        } else if (roll < 850) {
            for (int i = 0; game_.travelling() && i <= kCellCount; ++i)
                game_.Timer1_Timer();
        } else if (roll < 900) {
            game_.Timer2_Timer();
        } else if (roll < 900 + (depth < 2 ? 40 : 0)) {
            game_.restartAndReload();
        } else if (roll < 900 + (depth < 2 ? 70 : 0)) {
            game_.Option1_Click();
        } else if (roll < 900 + (depth < 2 ? 100 : 0)) {
            game_.Option2_Click();
        }
        digest_ = fnv1a(digest_, stateJson(game_));
    }

    // The prompt is open: a few events happen, then a name is accepted and returned.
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

    int prompts() const { return prompts_; }
    const std::string& problems() const { return view_.problems; }

  private:
    Dice dice_;
    SeededRandom random_;
    FileLeaderboardStore store_;
    WaitingView view_{*this};
    Game game_{random_, view_, store_};
    std::uint64_t digest_ = 0xcbf29ce484222325ull;
    int depth_ = 0;
    int prompts_ = 0;
};

std::string WaitingView::registration() {
    return game_.waitAtPrompt();
}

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
