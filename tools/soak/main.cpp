// soak: plays N random games without a window and checks every invariant after every event.
//   soak GAMES [SEED]   e.g. `build/tools/soak/soak 1000000 7` for a million games
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>

#include "fake_view.h"
#include "invariants.h"
#include "random_player.h"

namespace {

constexpr long kMaxEventsPerGame = 1'000'000;

// One game of the soak; its table lives in memory, as the soak is about the rules, not the file.
struct SoakGame {
    explicit SoakGame(std::uint64_t seed) : random(seed) { view.text1 = "Soak"; }
    marble::SeededRandom random;
    marble::MemoryLeaderboardStore store;
    marble::FakeView view{game};
    marble::Game game{random, view, store};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: soak GAMES [SEED]\n";
        return 2;
    }
    const long games = std::stol(argv[1]);
    const std::uint64_t seed = argc == 3 ? std::stoull(argv[2]) : 1;

    long events = 0;
    long moves = 0;
    std::int32_t bestScore = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long g = 0; g < games; ++g) {
        const std::uint64_t gameSeed = seed * 1'000'003 + static_cast<std::uint64_t>(g);
        SoakGame soak(gameSeed);
        marble::Game& game = soak.game;
        marble::GameState start;
        start.mode = g % 2 == 0 ? marble::Mode::Lines : marble::Mode::Block;
        game.setPosition(start);
        game.startUp();
        marble::RandomPlayer player(gameSeed ^ 0x9e3779b97f4a7c15ULL, false);
        std::int32_t score = 0;
        for (long e = 0; game.gamesBegun() == 1; ++e) {
            if (e == kMaxEventsPerGame) {
                std::cerr << "game " << g << " (seed " << gameSeed << ") never ended\n";
                return 1;
            }
            player.act(game);
            ++events;
            if (game.state().score > score)
                ++moves;
            score = game.state().score;
            bestScore = std::max(bestScore, score);
            const std::string fault = marble::checkInvariants(game);
            if (!fault.empty()) {
                std::cerr << "game " << g << " (seed " << gameSeed << "), event " << e << ": "
                          << fault << '\n';
                return 1;
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "soak: " << games << " games, " << events << " events, " << moves
              << " scoring events, best score " << bestScore << ", " << seconds
              << " s, all invariants held\n";
    return 0;
}
