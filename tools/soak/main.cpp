// soak: plays N random games without a window and checks every invariant after every event, every
// travel against a breadth-first search and every game over against the board.
//   soak GAMES [SEED]   e.g. `build/tools/soak/soak 1000000 7` for a million games
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/replay/invariants.h"
#include "tools/replay/play_watch.h"
#include "tools/replay/random_player.h"

namespace {

// Plays the requested number of random games one after another, alternating between two modes, and
// ends the whole run with exit code 1 at the first broken rule or endless game. Each game gets its
// own watched game and its own player, both seeded from the command line's seed and the game's
// number. Totals gather across the games and are printed only when the run gets through; bad
// arguments exit with 2.
constexpr long kMaxEventsPerGame = 1'000'000;
constexpr std::string_view kUsage =
    "usage: soak GAMES [SEED]   (GAMES 1 or more, SEED 0 or more; whole decimal numbers)\n";

// Decimal digits and nothing else, within the type: no sign, no blank, no exponent.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus for a signed type, hence the extra test; a plus or a leading
    // blank it refuses itself. The end test turns down text read only in part: 1e6 stops at the e.
    // A number too large for the type comes back as an error.
    if (text.empty() || text.front() == '-' || ec != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const std::optional<long> parsedGames = argc >= 2 ? wholeNumber<long>(argv[1]) : std::nullopt;
    // Without a SEED the run uses 1; a SEED that doesn't parse leaves this empty and leads to the
    // usage text.
    const std::optional<std::uint64_t> parsedSeed =
        argc == 3 ? wholeNumber<std::uint64_t>(argv[2]) : std::optional<std::uint64_t>(1);
    if (argc < 2 || argc > 3 || !parsedGames || *parsedGames < 1 || !parsedSeed) {
        std::cerr << kUsage;
        return 2;
    }
    const long games = *parsedGames;
    const std::uint64_t seed = *parsedSeed;

    long events = 0;
    long moves = 0;
    long travels = 0;
    long gameOvers = 0;
    std::int32_t bestScore = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long g = 0; g < games; ++g) {
        // Unsigned, so a huge seed wraps round. Seed 7 gives its third game 7 * 1000003 + 2 =
        // 7000023, and neighbouring seeds share game seeds only in runs of more than 1000003
        // games.
        const std::uint64_t gameSeed = seed * 1'000'003 + static_cast<std::uint64_t>(g);
        // The table lives in memory: the soak is about the rules, not the record file.
        marble::WatchedGame soak(gameSeed, "Soak");
        marble::PlayWatch& watch = soak.watch;
        marble::RandomPlayer player(gameSeed ^ 0x9e3779b97f4a7c15ULL, false);
        soak.startIn(g % 2 == 0 ? marble::Mode::Lines : marble::Mode::Block);
        std::int32_t score = 0;
        // One pass is one player event; the game is over once the count of games begun moves off
        // 1.
        for (long e = 0; soak.snapshot().gamesBegun == 1; ++e) {
            // Tested before the event, so a game may use the full 1,000,000 events and fails only
            // when it needs another.
            if (e == kMaxEventsPerGame) {
                std::cerr << "game " << g << " (seed " << gameSeed << ") never ended\n";
                return 1;
            }
            player.act(soak);
            ++events;
            if (soak.snapshot().score > score)
                ++moves;
            score = soak.snapshot().score;
            bestScore = std::max(bestScore, score);
            // The watch is asked only when the snapshot and the scene hold up, so one event
            // reports one fault.
            std::string fault = marble::checkInvariants(soak.snapshot(), soak.scene());
            if (fault.empty())
                fault = watch.fault();
            if (!fault.empty()) {
                // The seed printed is the game's own. Given back as SEED it would be multiplied
                // again, so a rerun needs the original SEED and more than g games.
                std::cerr << "game " << g << " (seed " << gameSeed << "), event " << e << ": "
                          << fault << '\n';
                return 1;
            }
        }
        travels += watch.movesChecked();
        gameOvers += watch.gameOversChecked();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "soak: " << games << " games, " << events << " events, " << moves
              << " scoring events, " << travels << " travels shortest, " << gameOvers
              << " game overs on a full board or a failed spawn, best score " << bestScore << ", "
              << seconds << " s, all invariants held\n";
    return 0;
}
