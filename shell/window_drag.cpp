// Dragging the window by its bare background, with any mouse button.
#include <QMouseEvent>
#include <QWindow>
#include <cmath>

#include "board.h"
#include "form1.h"
#include "twips.h"

namespace marble {

namespace {

// Pixels to whole twips, halves to the even neighbour (the default rounding mode).
std::int16_t wholeTwips(double pixels) {
    return static_cast<std::int16_t>(std::nearbyint(pixels * kTwipsPerPixel));
}

}  // namespace

void Form1::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Where the desktop moves windows itself (every Wayland compositor, an X11 window manager) it
    // takes the pointer from this press on; a Wayland compositor ignores a client's own moves.
    // Without one (a bare X server) the window follows the pointer by its own moves instead.
    QWindow* handle = windowHandle();
    if (handle != nullptr && handle->startSystemMove()) {
        window_.dragging = 0;
        return;
    }
    window_.dragging = 1;
    window_.dragX = wholeTwips(event->position().x());
    window_.dragY = wholeTwips(event->position().y());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (window_.dragging != 1) {
        return;
    }
    // Pointer within the window plus the window's left is the pointer on the screen. Taking the
    // screen position straight from the event keeps the grabbed point under the pointer even when
    // a move reported here was measured before the window's previous move had landed.
    const QPointF pointer = event->globalPosition();
    const float left = static_cast<float>(pointer.x() * kTwipsPerPixel) - window_.dragX;
    const float top = static_cast<float>(pointer.y() * kTwipsPerPixel) - window_.dragY;
    move(toPixels(left), toPixels(top));
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    window_.dragging = 0;
}

}  // namespace marble
