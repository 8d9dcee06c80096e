// A left press and a left release over the same widget make one click, as on a push button.
#pragma once

class QMouseEvent;
class QWidget;

namespace marble {

class LeftClick {
  public:
    // Both take every press and release, so none reaches the window's drag beneath.
    void press(QMouseEvent* event);
    // True when this release completes a click on `widget`.
    bool release(QMouseEvent* event, const QWidget& widget);

  private:
    bool pressed_ = false;
};

}  // namespace marble
