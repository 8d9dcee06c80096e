// Dragging the window by its bare background, with any mouse button.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cmath>

#include "rules/board.h"
#include "shell/form1.h"
#include "view/twips.h"

#include "x11_window.h"

namespace marble {

namespace {

// Pixels to whole twips, halves to the even neighbour (the default rounding mode).
std::int16_t wholeTwips(double pixels) {
    return static_cast<std::int16_t>(std::nearbyint(pixels * kTwipsPerPixel));
}

}  // namespace

void Form1::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (desktopMoves(*event)) {
        window_.dragging = 0;
        return;
    }
    window_.dragging = 1;
    window_.dragX = wholeTwips(event->position().x());
    window_.dragY = wholeTwips(event->position().y());
}

bool Form1::desktopMoves(const QMouseEvent& press) {
    // Where the desktop moves windows itself (every Wayland compositor, an X11 window manager) it
    // takes the pointer from this press on; a Wayland compositor ignores a client's own moves.
    QWindow* handle = windowHandle();
    if (handle == nullptr) {
        return false;
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Qt's X11 request always names the left button, so a window manager that reads it (as
        // openbox does) would hold on past a right-button release: those drags take our own
        // steps, which X11 lets a client make. Xwayland's manager, the compositor, ignores our
        // own steps but ends its move at whichever button's release, so there it is asked too.
        if (press.button() != Qt::LeftButton && !xServerIsXwayland()) {
            return false;
        }
        // The request also gives the press's place as the window's last known position plus the
        // press within it, and Qt misses where a window manager first put the window: tell Qt
        // where the press says the window is, or the manager throws it off by the difference.
        const QPoint onScreen = (press.globalPosition() - press.position()).toPoint();
        if (onScreen != handle->position()) {
            handle->setPosition(onScreen);
        }
    }
    // False where there is nothing to ask (a bare X server, the offscreen platform).
    return handle->startSystemMove();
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
