// A left press and a left release over the same place make one click, as on a push button: the
// one tracker of the picture controls, the panels and the board's cells.
#pragma once

class QMouseEvent;
class QRect;
class QWidget;

namespace marble {

class LeftClick {
  public:
    // Both take every press and release, so none reaches the window's drag beneath; the click's
    // place is the whole of `widget`.
    void press(QMouseEvent* event);
    // True when this release completes a click on `widget`.
    bool release(QMouseEvent* event, const QWidget& widget);

    // For a widget that holds several places (the board's cells) and decides itself which events
    // it takes: a left press begins a click, and a left release ends it, a click when it lands in
    // `place` (the widget's pixels).
    void pressed(const QMouseEvent& event);
    bool released(const QMouseEvent& event, const QRect& place);
    // Forgets a press: a new hold begins.
    void forget() { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace marble
