// Everything the game shows on the screen passes through this interface.
#pragma once

#include <string>
#include <string_view>

namespace marble {

// The two score captions of the window.
enum class ScoreLabel {
    Label1,  // the current score, under the start button
    Label2,  // the best score of the table as last loaded, under the leaderboard button
};

class GameView {
  public:
    virtual ~GameView() = default;

    // Image1(index), 0..81, takes the picture of sprite Image2(sprite), 0..7.
    virtual void showCellSprite(int index, int sprite) = 0;
    // Image1(index) moves to (left, top) in twips: the bounce, and putting an image back.
    virtual void placeCellImage(int index, int left, int top) = 0;
    // Image3(slot), 0..2, takes sprite 1..7.
    virtual void showPreview(int slot, int sprite) = 0;
    virtual void setScoreCaption(ScoreLabel label, std::string_view text) = 0;
    // Label9(rank) and Label10(rank), rank 1..9.
    virtual void setLeaderCaptions(int rank, std::string_view name, std::string_view score) = 0;
    // Timer1, the travel of a moved ball.
    virtual void setTravelTimer(bool enabled, int intervalMs) = 0;
    // Timer2, the bounce of the selected ball.
    virtual void setBounceTimer(bool enabled) = 0;
    // Shows the name prompt and returns the name it accepted, UTF-8 as typed. Other events, this
    // game's handlers included, may run meanwhile.
    virtual std::string registration() = 0;
    // One line about a problem with the record file; the game carries on.
    virtual void reportProblem(std::string_view message) = 0;
};

}  // namespace marble
