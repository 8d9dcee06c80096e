// The game: the state record and every procedure and handler that plays on it.
#pragma once

#include <string>

#include "leaders/leaderboard_store.h"
#include "rules/game_state.h"
#include "rules/game_view.h"
#include "rules/line_search.h"
#include "rules/path_search.h"
#include "rules/pictures.h"
#include "rules/random_source.h"
#include "rules/square_search.h"
#include "rules/travel.h"

namespace marble {

inline constexpr int kTriesPerBall = 150;  // candidate cells per ball; the 151st ends the game
inline constexpr int kTravelIntervalMs = 20;
inline constexpr int kBounceStepTwips = 12;
inline constexpr int kMovePoints = 5;

class Game {
  public:
    // The game draws its random values from `random`, shows everything through `view` and keeps
    // its leaderboard in `store`; none of them is used before the first call below.
    Game(RandomSource& random, GameView& view, LeaderboardStore& store);

    const GameState& state() const { return s_; }
    const Pictures& pictures() const { return pictures_; }
    bool travelling() const { return travel_.running; }
    // The trip of the ball moved last, running now or not, for watchers outside the game.
    const Travel& travel() const { return travel_; }
    // Games started by begin() in this run, the first one included.
    int gamesBegun() const { return gamesBegun_; }

    // Start-up without the random seeding, which the owner of the random source does.
    // createCells: lays out the 81 cell images and shows them empty.
    void createCells();
    // tableLoad: loads the leaderboard from the store, with the best score and the panel captions.
    void tableLoad();
    // startUp: the cells, the table load, and the first game.
    void startUp();
    // Paints every field cell from the board, as after the view was rebuilt.
    void redrawField();
    // Puts the game into a given position, as a test or a benchmark sets one up; the pictures stay
    // as they are until redrawField.
    void setPosition(const GameState& position) { s_ = position; }

    // The turn cycle.
    // begin: starts a game; shows both scores, draws the first spawn's colours, runs greate.
    void begin();
    // greate: the turn step after every move; consumes a found group, or spawns the three
    // previewed balls, draws the next preview, checks for a full board and matches the new balls.
    void greate();
    // pro: the board-full check; a board without an empty cell ends the game.
    void pro();
    // gameover: records a score above 0 after the name prompt, resets the game and begins anew.
    void gameover();

    // Path search and move commit.
    // proverka: the move of the selected ball to `target`: commits it along a shortest path, or
    // keeps the ball selected when the target can't be reached.
    void proverka(Cell target);
    // zapol: the move commit; the ball stands at the target at once, the travel shows the trip.
    void zapol(const Path& path);

    // The match passes.
    // ubir: the Lines pass; scores and removes every run of five or more, raises groupFound.
    void ubir();
    // block: the Block pass; scores and removes every 2 x 2 square, raises groupFound.
    void block();
    // The pass of the current mode.
    void matchPass();

    // Handlers of the board and the commands that end a game.
    // Image1_Click: a click on cell image 1..81; selects a ball or sends the selected one.
    void Image1_Click(int index);
    // Timer1_Timer: one tick of the travel; the last tick hands over to the match pass and greate.
    void Timer1_Timer();
    // Timer2_Timer: one hop phase of the selected ball.
    void Timer2_Timer();
    // Option1_Click, Option2_Click: the mode option buttons; "Lines " or "Block", then gameover.
    void Option1_Click();
    void Option2_Click();
    // The start button's game over and table reload; hiding the panels is the window's part.
    void restartAndReload();

    // The recording of the score into the table, through the store.
    void recordScore();

    // randomColour: one draw, a ball code 111..117; randomCoordinate: one draw, a column or row.
    std::int16_t randomColour();
    std::int16_t randomCoordinate();

  private:
    void paintCell(int x, int y, int colour);
    void setLabel1(std::string text);
    void setLabel2(std::string text);
    void setTravelTimer(bool enabled);
    void setBounceTimer(bool enabled);
    void placeImage(int index, int left, int top);
    void putBackSelectedImage();
    void emptyCell(Cell cell);
    void endSelection();
    void startTravel(const Path& path, Cell end);
    void stopTravel();
    void reportProblem(const std::string& problem);

    GameState s_;
    Pictures pictures_;
    Travel travel_;
    int gamesBegun_ = 0;
    RandomSource& random_;
    GameView& view_;
    LeaderboardStore& store_;
};

}  // namespace marble
