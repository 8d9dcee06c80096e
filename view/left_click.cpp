// Tracks the left button from press to release.
#include "view/left_click.h"

#include <QMouseEvent>
#include <QRect>
#include <QWidget>

namespace marble {

// One flag pairs a left press with the next left release; the widget versions accept every
// button's event, then defer to the pair that leaves acceptance to the caller.
void LeftClick::pressed(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

bool LeftClick::released(const QMouseEvent& event, const QRect& place) {
    if (event.button() != Qt::LeftButton || !pressed_) {
        return false;
    }
    // Cleared before the place test, so a release outside `place` ends the press too.
    pressed_ = false;
    return place.contains(event.position().toPoint());
}

void LeftClick::press(QMouseEvent* event) {
    event->accept();
    pressed(*event);
}

bool LeftClick::release(QMouseEvent* event, const QWidget& widget) {
    event->accept();
    return released(*event, widget.rect());
}

}  // namespace marble
