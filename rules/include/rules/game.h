// The game as a model: the player's intents and the passing of time go in, a snapshot comes out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "leaders/leaderboard_store.h"
#include "rules/game_event.h"
#include "rules/game_state.h"
#include "rules/path_search.h"
#include "rules/random_source.h"
#include "rules/snapshot.h"

namespace marble {

inline constexpr int kTriesPerBall = 150;  // candidate cells per ball; the 151st ends the game
inline constexpr int kMovePoints = 5;
// How often the window runs the two steps while the snapshot asks for them.
inline constexpr int kTravelStepMs = 20;
inline constexpr int kBounceStepMs = 150;

class Game {
  public:
    // A problem with the record file, one line; the game carries on. Empty = ignore.
    using ProblemReport = std::function<void(std::string_view)>;

    // The game draws its random values from `random` and keeps its leaderboard in `store`; neither
    // is used before start(). `report` hears of every problem the store reports.
    Game(RandomSource& random, LeaderboardStore& store, ProblemReport report = {});

    // Hears every event as it happens, in order, inside the intent that causes it. One listener;
    // none (the default) costs nothing.
    using EventListener = std::function<void(const GameEvent&)>;
    void listen(EventListener listener) { listener_ = std::move(listener); }

    // Start-up after the owner seeded the random source: the table load and the first game.
    void start();
    // A click (press and release) on field cell `cell` (x, y in 1..9): selects the ball there,
    // or sends the selected ball to this empty cell (Image1_Click).
    void clickCell(Cell cell);
    // One 20 ms step of the travelling ball; the last runs the match pass and the turn step.
    // Nothing while no travel runs (Timer1_Timer).
    void travelStep();
    // One 150 ms phase of the selected ball's hop (Timer2_Timer).
    void bounceStep();
    // The option buttons: set the mode, then a game over (Option1_Click, Option2_Click).
    void chooseMode(Mode mode);
    // The start button: a game over, then the table reload. Hiding the panels is the window's.
    void newGame();
    // The name for the innermost waiting game over: records with the values as they stand now,
    // resets, begins the next game, then runs what its intent had left (the turn step's last
    // match pass, the start button's table load). Ignored when nothing waits.
    void nameEntered(const std::string& name);

    const Snapshot& snapshot() const { return s_; }
    // The one seam for tests and benchmarks: puts the game into a position, as if it had been
    // played there; a game under way, so start() is not needed. The travel and the waiting names
    // stay as they are; it tells no event.
    void setPosition(const GameState& position);

  private:
    // What a game over that waits for a name has left to do, innermost first.
    enum class Resume {
        FinishGameOver,  // the recording, the reset and the next game
        LastMatchPass,   // the turn step's pass after the board-full check
        TableLoad,       // the start button's reload
    };
    // A game over waiting for its name, with the rest of the intent that led to it.
    struct Wait {
        std::vector<Resume> rest;
    };

    // The calls below that may end in a game over return true when it waits for a name: the
    // caller then hands over what it had left (keep) and returns at once.
    bool keep(Resume rest);

    // The turn cycle.
    bool beginGame(Cell lastHop);  // starts a game: the best score shown, the first colours (begin)
    bool turnStep();               // the turn step after every move (greate)
    bool checkBoardFull();         // a board without an empty cell ends the game (pro)
    bool gameOver(GameOverCause cause);  // records after the name, resets, begins anew (gameover)
    bool resetAndBegin();                // the reset and the next game
    bool run(Resume step);

    // A move: the path search's answer, and the commit on the board.
    void requestMove(Cell target);      // (proverka)
    void commitMove(const Path& path);  // (zapol)

    // The match passes: the current mode's, the Lines pass, the Block pass.
    void matchPass();
    void clearLines();    // (ubir)
    void clearSquares();  // (block)
    void emptyCell(Cell cell);
    // Adds `points` to the score and tells of it.
    void addScore(int points);

    // The hopping ball is set back at its rest; the selection ends; the travel stops.
    void restHop();
    void endSelection();
    void stopTravel();

    void loadTable();  // the leaderboard and the best score from the store (tableLoad)
    void report(const std::string& problem);

    std::int16_t randomColour();      // one draw: a ball code 111..117
    std::int16_t randomCoordinate();  // one draw: a column or a row, 1..9

    // Tells the listener, if there is one.
    void tell(GameEvent event) {
        if (listener_) {
            listener_(event);
        }
    }
    bool listened() const { return static_cast<bool>(listener_); }

    Snapshot s_;
    std::vector<Wait> waits_;
    RandomSource& random_;
    LeaderboardStore& store_;
    ProblemReport report_;
    EventListener listener_;
};

}  // namespace marble
