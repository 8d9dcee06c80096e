// A board panel's way out for a screen reader: a button inside the panel that closes it, as a
// click on the panel's bare background or on its hot spot does.
#pragma once

#include "view/accessible_leaf.h"

namespace marble {

class Panel;

// The panel's last accessible child. It is named as the panel's hot spot is while the panel is
// open ("Спрятать О программе") and stands on the panel's bare top-left corner, so a reader that
// clicks where an object stands and one that presses it both close the panel, once.
class PanelWayOut final : public AccessiblePressableLeaf {
  public:
    explicit PanelWayOut(Panel* panel);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

  private:
    QRect place() const override;
    void press() override;
    Panel* panel() const;
};

}  // namespace marble
