// A game on a scripted random source and a table in memory, played through a session as the
// window plays it, with its scene, its events and ASCII boards.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "leaders/leaderboard_store.h"
#include "rules/game.h"
#include "session/game_session.h"
#include "tests/support/board_text.h"
#include "tests/support/scripted_random.h"
#include "view/scene/scene.h"

namespace marble::testing {

// The balls inside the field, the border ring left out.
inline int ballCount(const GameState& s) {
    int n = 0;
    for (int y = 1; y <= kFieldSize; ++y)
        for (int x = 1; x <= kFieldSize; ++x)
            n += isBall(s.board(x, y)) ? 1 : 0;
    return n;
}

struct TestGame {
    ScriptedRandom random;
    MemoryLeaderboardStore store;
    std::vector<std::string> problems;
    GameSession session{random, store, [this](std::string_view p) { problems.emplace_back(p); }};
    const Game& game = session.game();
    // The prompt's answer. Every game over that waits gets it at once, as often as one waits,
    // unless the test holds the names and enters them itself.
    std::string name = "Tester";
    bool holdNames = false;
    int prompts = 0;
    // Every event told so far.
    GameEvents told;

    TestGame() {
        session.answerNamesWith([this](const Snapshot&) -> std::optional<std::string> {
            if (holdNames) {
                return std::nullopt;
            }
            ++prompts;
            return name;
        });
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    const Snapshot& s() const { return session.snapshot(); }
    const Scene& scene() const { return session.scene(); }
    // The events of kind E told so far.
    template <class E>
    int count() const {
        int n = 0;
        for (const GameEvent& event : told)
            n += std::holds_alternative<E>(event) ? 1 : 0;
        return n;
    }
    int spriteAt(int x, int y) const { return scene().cells[cellIndex(x, y)].sprite; }

    // Changes the position the way a fixture needs it: `change` edits a copy of the state.
    template <typename Change>
    void set(Change change) {
        GameState position = session.snapshot();
        change(position);
        session.setPosition(position);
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
    }

    std::string boardText() const { return marble::boardText(game.snapshot().board); }

    // Queues a spawn: for each ball its column and row.
    void spawnAt(std::initializer_list<Cell> cells) { queueSpawn(random, cells); }
    void colours(std::initializer_list<int> ks) { queueColours(random, ks); }
    // Queues the candidates of a ball that finds no free cell: all kTriesPerBall + 1 of them on
    // `taken`, the last of which ends the spawn.
    void spawnFailsOn(Cell taken) {
        for (int i = 0; i < kTriesPerBall + 1; ++i)
            spawnAt({taken});
    }

    // The intents, each followed by the names and the scene.
    void start() {
        session.start();
        keep();
    }
    void click(Cell c) {
        session.clickCell(c);
        keep();
    }
    void step() {
        session.travelStep();
        keep();
    }
    void bounce() {
        session.bounceStep();
        keep();
    }
    void chooseMode(Mode mode) {
        session.chooseMode(mode);
        keep();
    }
    void newGame() {
        session.newGame();
        keep();
    }
    void enterName(const std::string& entered) {
        session.enterName(entered);
        keep();
    }
    // The prompt's one "Ok".
    void acceptName(const std::string& entered) {
        session.acceptName(entered);
        keep();
    }

    // Selects the ball at `from` and clicks `to`; the travel is played to its end.
    void move(Cell from, Cell to) {
        click(from);
        click(to);
        finish();
    }
    void finish() {
        for (int i = 0; s().travel.running && i < 200; ++i)
            step();
    }

    bool cellsShowBoard() const {
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                const CellCode code = s().board(x, y);
                if (spriteAt(x, y) != (isBall(code) ? code - kBallBase : 0))
                    return false;
            }
        }
        return true;
    }

  private:
    void keep() { told.insert(told.end(), session.events().begin(), session.events().end()); }
};

}  // namespace marble::testing
