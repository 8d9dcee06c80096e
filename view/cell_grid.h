// The board on the window: the Image1 array made from its hidden template, and the two timers.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>

#include "rules/board.h"
#include "view/cell_widget.h"
#include "view/sprite_set.h"

namespace marble {

class Game;

inline constexpr int kBounceLayoutIntervalMs = 150;  // Timer2, as the window is laid out

class CellGrid final : public QObject {
    Q_OBJECT

  public:
    // The template Image1(0) is created hidden on `window`; the elements come when the game first
    // places them. `above` is the lowest control that every cell image must stay beneath. Clicks
    // and ticks go to `game`.
    CellGrid(QWidget* window, const SpriteSet& sprites, QWidget* above, Game& game);

    // The GameView calls for the board and its timers.
    void showCellSprite(int index, int sprite);
    void placeCellImage(int index, int leftTwips, int topTwips);
    void setTravelTimer(bool enabled, int intervalMs);
    void setBounceTimer(bool enabled);

    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }

  private:
    CellWidget& element(int index);
    // Marks the cell of the selected ball, as the game now has it, for a screen reader; the game
    // changes its selection only inside the calls that reach the grid.
    void markSelection();

    QWidget* window_;
    const SpriteSet& sprites_;
    QWidget* above_;
    Game& game_;
    std::array<CellWidget*, kCellCount + 1> images_{};
    int markedIndex_ = 0;  // the cell marked selected, 0 for none
    QTimer timer1_;
    QTimer timer2_;
};

}  // namespace marble
