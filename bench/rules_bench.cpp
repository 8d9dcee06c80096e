// Timings of the rules' hot paths through the game's intents: a turn step, the path search, and
// the two match passes; and the scene that follows a travel step.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "rules/game.h"
#include "rules/random_source.h"
#include "tests/support/board_text.h"
#include "view/scene/scene_keeper.h"

namespace marble {
namespace {

struct BenchGame {
    SeededRandom random{2026};
    MemoryLeaderboardStore store;
    Game game{random, store};

    // The game's state with this board, for setPosition.
    GameState withBoard(std::initializer_list<const char*> rows) const {
        GameState position = game.snapshot();
        position.board = boardFromRows(rows);
        return position;
    }
};

// A board in the middle of a game: 40 balls, no group.
constexpr std::initializer_list<const char*> kBusyBoard = {"12.34.561", ".23.45.6.", "3.45.67.1",
                                                           "45.6.71.2", ".6.71.23.", "6.71.23.4",
                                                           "71.2.34.5", ".1.23.45.", "2.3.45.6."};

// Walls in columns 2, 4, 6 and 8 with gaps at alternate ends: the longest shortest path, 48 steps.
constexpr std::initializer_list<const char*> kSerpentine = {"21...1...", ".2.1.2.1.", ".1.2.1.2.",
                                                            ".2.1.2.1.", ".1.2.1.2.", ".2.1.2.1.",
                                                            ".1.2.1.2.", ".2.1.2.1.", "...2...2."};

// A move's last travel step: its match pass, then the turn step's pass, spawn, preview, board-full
// check and last pass. The moved ball goes from (9,1) to its neighbour (9,2), a one-step travel.
void BM_TurnStep(benchmark::State& state) {
    BenchGame b;
    GameState position = b.withBoard(kBusyBoard);
    position.board(9, 1) = 112;
    position.board(9, 2) = kEmpty;
    position.nextColours = {111, 112, 113};
    for (auto _ : state) {
        b.game.setPosition(position);
        b.game.clickCell({9, 1});
        b.game.clickCell({9, 2});
        b.game.travelStep();
        // Each result goes through a variable of its own: Google Benchmark 1.9 deprecates
        // DoNotOptimize on a const reference, and a non-const lvalue is the form 1.7 and 1.9 take.
        auto corner = b.game.snapshot().board(1, 1);
        benchmark::DoNotOptimize(corner);
    }
}
BENCHMARK(BM_TurnStep);

void searchBench(benchmark::State& state, std::initializer_list<const char*> board, Cell to) {
    BenchGame b;
    GameState position = b.withBoard(board);
    position.board(1, 1) = 112;
    position.board[to] = kEmpty;
    for (auto _ : state) {
        b.game.setPosition(position);
        b.game.clickCell({1, 1});
        b.game.clickCell(to);  // the search, the trace and the commit
        auto steps = b.game.snapshot().travel.path.length;
        benchmark::DoNotOptimize(steps);
    }
}

// The search alone, as a function of the board.
void pureSearchBench(benchmark::State& state, std::initializer_list<const char*> rows, Cell to) {
    Board board = boardFromRows(rows);
    board(1, 1) = 112;
    board[to] = kEmpty;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shortestPath(board, {1, 1}, to));
    }
}

void BM_PathSearchEmptyBoard(benchmark::State& state) {
    searchBench(state,
                {"2........", ".........", ".........", ".........", ".........", ".........",
                 ".........", ".........", "........."},
                {9, 9});
}
BENCHMARK(BM_PathSearchEmptyBoard);

void BM_PathSearchSerpentine(benchmark::State& state) {
    searchBench(state, kSerpentine, {9, 9});
}
BENCHMARK(BM_PathSearchSerpentine);

void BM_ShortestPathEmptyBoard(benchmark::State& state) {
    pureSearchBench(state,
                    {".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", "........."},
                    {9, 9});
}
BENCHMARK(BM_ShortestPathEmptyBoard);

void BM_ShortestPathSerpentine(benchmark::State& state) {
    pureSearchBench(state, kSerpentine, {9, 9});
}
BENCHMARK(BM_ShortestPathSerpentine);

// The first turn step of a game begun on `board`: its match pass, with a raised group flag so that
// nothing is spawned whatever the pass finds. The table load before it reads a table in memory.
void passBench(benchmark::State& state, Mode mode, std::initializer_list<const char*> board) {
    BenchGame b;
    GameState position = b.withBoard(board);
    position.mode = mode;
    position.groupFound = true;
    for (auto _ : state) {
        b.game.setPosition(position);
        b.game.start();
        auto score = b.game.snapshot().score;
        benchmark::DoNotOptimize(score);
    }
}

void BM_LinesPassNothingFound(benchmark::State& state) {
    passBench(state, Mode::Lines, kBusyBoard);
}
BENCHMARK(BM_LinesPassNothingFound);

void BM_LinesPassFourLinesOfNine(benchmark::State& state) {
    passBench(state, Mode::Lines,
              {"6...6...6", ".6..6..6.", "..6.6.6..", "...666...", "666666666", "...666...",
               "..6.6.6..", ".6..6..6.", "6...6...6"});
}
BENCHMARK(BM_LinesPassFourLinesOfNine);

void BM_BlockPassNothingFound(benchmark::State& state) {
    passBench(state, Mode::Block, kBusyBoard);
}
BENCHMARK(BM_BlockPassNothingFound);

void BM_BlockPassFullBoardOfOneColour(benchmark::State& state) {
    passBench(state, Mode::Block,
              {"111111111", "111111111", "111111111", "111111111", "111111111", "111111111",
               "111111111", "111111111", "111111111"});
}
BENCHMARK(BM_BlockPassFullBoardOfOneColour);

// The scene derived after one step of a long travel, as the window does 50 times a second: two
// snapshots of the travel, one step apart, in turn.
void BM_SceneUpdateDuringTravel(benchmark::State& state) {
    BenchGame b;
    GameState position = b.withBoard(kSerpentine);
    position.board(1, 1) = 112;
    position.board(9, 9) = kEmpty;
    b.game.setPosition(position);
    GameEvents told;
    b.game.listen([&](const GameEvent& event) { told.push_back(event); });
    b.game.clickCell({1, 1});
    b.game.clickCell({9, 9});
    SceneKeeper keeper;
    keeper.follow(told, b.game.snapshot());
    const GameEvents none;
    b.game.travelStep();
    const Snapshot first = b.game.snapshot();
    b.game.travelStep();
    const Snapshot second = b.game.snapshot();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        // A travel step tells nothing: the scene follows the snapshot alone.
        auto sprite = keeper.follow(none, odd ? first : second).cells[1].sprite;
        benchmark::DoNotOptimize(sprite);
    }
}
BENCHMARK(BM_SceneUpdateDuringTravel);

}  // namespace
}  // namespace marble

BENCHMARK_MAIN();
