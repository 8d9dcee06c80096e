// Tracks the left button from press to release.
#include "view/left_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace marble {

void LeftClick::press(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

bool LeftClick::release(QMouseEvent* event, const QWidget& widget) {
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_) {
        return false;
    }
    pressed_ = false;
    return widget.rect().contains(event->position().toPoint());
}

}  // namespace marble
