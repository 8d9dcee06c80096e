// A game on a scripted random source, the fake view and a table in memory, with ASCII boards.
#pragma once

#include <initializer_list>
#include <string>

#include "leaders/leaderboard_store.h"
#include "rules/game.h"
#include "tests/support/board_text.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

namespace marble::testing {

struct TestGame {
    ScriptedRandom random;
    MemoryLeaderboardStore store;
    FakeView view;
    Game game{random, view, store};

    TestGame() {
        view.text1 = "Tester";
        view.keepLog = true;
        game.createCells();
    }

    const GameState& s() const { return game.state(); }

    // Changes the position the way a fixture needs it: `change` edits a copy of the state.
    template <typename Change>
    void set(Change change) {
        GameState position = game.state();
        change(position);
        game.setPosition(position);
    }

    // Rows top to bottom, nine characters each: '.' empty, '1'..'7' a ball of that colour. The
    // border ring keeps what it holds.
    void setBoard(std::initializer_list<const char*> rows) {
        const Board field = boardFromRows(rows);
        set([&](GameState& s) {
            for (int y = 1; y <= kFieldSize; ++y) {
                for (int x = 1; x <= kFieldSize; ++x)
                    s.board(x, y) = field(x, y);
            }
        });
        game.redrawField();
    }

    std::string boardText() const { return marble::boardText(game.state().board); }

    // Queues a spawn: for each ball its column and row.
    void spawnAt(std::initializer_list<Cell> cells) { queueSpawn(random, cells); }
    void colours(std::initializer_list<int> ks) { queueColours(random, ks); }

    // Selects the ball at `from` and clicks `to`; the travel is played to its end.
    void move(Cell from, Cell to) {
        game.Image1_Click(cellImageIndex(from.x, from.y));
        game.Image1_Click(cellImageIndex(to.x, to.y));
        finish();
    }
    void finish() {
        for (int i = 0; game.travelling() && i < 200; ++i)
            game.Timer1_Timer();
    }

    bool cellsShowBoard() const {
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                const CellCode code = game.state().board(x, y);
                const int want = isBall(code) ? code - kBallBase : 0;
                if (game.pictures().cells[cellImageIndex(x, y)].sprite != want)
                    return false;
            }
        }
        return true;
    }
};

}  // namespace marble::testing
