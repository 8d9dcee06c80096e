// Timings of the rules' hot paths: a turn step, the path search, and the two match passes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>

#include "game.h"
#include "headless_view.h"
#include "random_source.h"

namespace marble {
namespace {

struct BenchGame {
    SeededRandom random{2026};
    HeadlessView view;
    Game game{random, view, std::filesystem::temp_directory_path() / "marble-bench-FILE"};

    BenchGame() {
        view.attach(game);
        view.text1 = "Bench";
        game.createCells();
    }

    void setBoard(std::initializer_list<const char*> rows) {
        int y = 1;
        for (const char* row : rows) {
            for (int x = 1; x <= kFieldSize; ++x) {
                const char c = row[x - 1];
                game.state().board(x, y) =
                    c == '.' ? kEmpty : static_cast<CellCode>(kBallBase + (c - '0'));
            }
            ++y;
        }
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

void BM_TurnStep(benchmark::State& state) {
    BenchGame b;
    for (auto _ : state) {
        b.setBoard(kBusyBoard);
        b.game.state().nextColour1 = 111;
        b.game.state().nextColour2 = 112;
        b.game.state().nextColour3 = 113;
        b.game.greate();
        benchmark::DoNotOptimize(b.game.state().board(1, 1));
    }
}
BENCHMARK(BM_TurnStep);

void searchBench(benchmark::State& state, std::initializer_list<const char*> board, Cell to) {
    BenchGame b;
    b.setBoard(board);
    const int from = cellImageIndex(1, 1);
    const int target = cellImageIndex(to.x, to.y);
    for (auto _ : state) {
        b.game.state().board(1, 1) = 112;
        b.game.state().board[to] = kEmpty;
        b.game.Image1_Click(from);
        b.game.Image1_Click(target);  // the search, the trace and the commit
        benchmark::DoNotOptimize(b.game.state().pathCount);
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

void passBench(benchmark::State& state, int mode, std::initializer_list<const char*> board) {
    BenchGame b;
    b.game.state().mode = static_cast<std::uint8_t>(mode);
    for (auto _ : state) {
        b.setBoard(board);
        b.game.matchPass();
        benchmark::DoNotOptimize(b.game.state().score);
    }
}

void BM_LinesPassNothingFound(benchmark::State& state) {
    passBench(state, 0, kBusyBoard);
}
BENCHMARK(BM_LinesPassNothingFound);

void BM_LinesPassFourLinesOfNine(benchmark::State& state) {
    passBench(state, 0,
              {"6...6...6", ".6..6..6.", "..6.6.6..", "...666...", "666666666", "...666...",
               "..6.6.6..", ".6..6..6.", "6...6...6"});
}
BENCHMARK(BM_LinesPassFourLinesOfNine);

void BM_BlockPassNothingFound(benchmark::State& state) {
    passBench(state, 1, kBusyBoard);
}
BENCHMARK(BM_BlockPassNothingFound);

void BM_BlockPassFullBoardOfOneColour(benchmark::State& state) {
    passBench(state, 1,
              {"111111111", "111111111", "111111111", "111111111", "111111111", "111111111",
               "111111111", "111111111", "111111111"});
}
BENCHMARK(BM_BlockPassFullBoardOfOneColour);

}  // namespace
}  // namespace marble

BENCHMARK_MAIN();
