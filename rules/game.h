// The game: the state record and every procedure and handler that plays on it.
#pragma once

#include <filesystem>
#include <string>

#include "game_state.h"
#include "game_view.h"
#include "pictures.h"
#include "random_source.h"
#include "travel.h"

namespace marble {

inline constexpr int kTriesPerBall = 150;
inline constexpr int kTravelIntervalMs = 20;
inline constexpr int kBounceStepTwips = 12;
inline constexpr int kMovePoints = 5;

class Game {
  public:
    Game(RandomSource& random, GameView& view, std::filesystem::path recordFile = "FILE");

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }
    const Pictures& pictures() const { return pictures_; }
    bool travelling() const { return travel_.running; }
    // The trip of the ball moved last, for watchers outside the game.
    const Travel& travel() const { return travel_; }
    // Games started by begin() in this run, the first one included.
    int gamesBegun() const { return gamesBegun_; }

    // Start-up without the random seeding, which the owner of the random source does.
    void createCells();
    void tableLoad();
    void startUp();
    // Paints every field cell from the board, as after the view was rebuilt.
    void redrawField();

    // The turn cycle.
    void begin();
    void greate();
    void pro();
    void gameover();

    // Path search and move commit.
    void proverka();
    void zapol();

    // The match passes: lines of five, 2 x 2 squares, and the one the mode chooses.
    void ubir();
    void block();
    void matchPass();

    // Handlers of the board and the commands that end a game.
    void Image1_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Option1_Click();
    void Option2_Click();
    // The start button's game over and table reload; hiding the panels is the window's part.
    void restartAndReload();

    // The recording of the score into the table and the file.
    void recordScore();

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
    void clearMarks();
    void emptyCell(int x, int y);
    void endSelection();
    void startTravel();
    void stopTravel();

    GameState s_;
    Pictures pictures_;
    Travel travel_;
    int gamesBegun_ = 0;
    RandomSource& random_;
    GameView& view_;
    std::filesystem::path recordFile_;
};

}  // namespace marble
