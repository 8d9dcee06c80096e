// The board: one widget that paints the 81 cell images of the scene (Image1(1..81)), the ball that
// travels and the one that hops, and turns presses on them into clicks on a cell.
#pragma once

#include <QRect>
#include <QWidget>

#include "view/left_click.h"
#include "view/scene/scene.h"
#include "view/sprite_set.h"

namespace marble {

class BoardWidget final : public QWidget {
    Q_OBJECT

  public:
    // Stands at `place` on `window` (window pixels), which must hold every cell and the hop, and
    // shows `scene` (before start-up: nothing).
    BoardWidget(QWidget* window, const SpriteSet& sprites, QRect place, const Scene& scene);

    // Takes what the board shows now: repaints the cells that changed and tells a listening
    // screen reader which cells changed their name or their selected state.
    void showScene(const Scene& scene);
    const Scene& scene() const { return scene_; }
    const SpriteSet& sprites() const { return sprites_; }

    // Where cell image 1..81 stands now, in this widget's pixels: the rectangle of its sprite at
    // its place, the hop included; empty while it shows no sprite and for the hidden template.
    QRect imageRect(int image) const;
    // The cell image that takes a press at `point`: where two overlap, the later one, which lies
    // on top (the right-hand neighbour); 0 where none does.
    int imageAt(QPoint point) const;
    // Whether no pixel of image 1..81 can be seen now: a panel or the name prompt covers it, or
    // the rolled-up window cuts it off.
    bool imageHidden(int image) const;

  signals:
    // Image1_Click: a left press and its release, both on cell image 1..81.
    void cellClicked(int image);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const SpriteSet& sprites_;
    Scene scene_;
    // The image a hold of the mouse buttons began on; 0 when it began on the bare board, whose
    // presses, moves and releases go on to the window's drag.
    int held_ = 0;
    LeftClick click_;  // the left press on image held_ and its release
};

}  // namespace marble
