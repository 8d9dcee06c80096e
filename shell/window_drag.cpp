// Dragging the window by its bare background, with any mouse button.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <cmath>
#include <utility>

#include "rules/board.h"
#include "shell/game_window.h"
#include "view/twips.h"

#include "x11_window.h"

namespace marble {

namespace {

// The X11 number of a mouse button: 1 left, 2 middle, 3 right, 8 and 9 the side buttons.
int x11Button(Qt::MouseButton button) {
    switch (button) {
        case Qt::MiddleButton:
            return 2;
        case Qt::RightButton:
            return 3;
        case Qt::BackButton:
            return 8;
        case Qt::ForwardButton:
            return 9;
        default:
            return 1;
    }
}

// Pixels to whole twips, halves to the even neighbour (the default rounding mode).
std::int16_t wholeTwips(double pixels) {
    return static_cast<std::int16_t>(std::nearbyint(pixels * kTwipsPerPixel));
}

}  // namespace

void GameWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    handOff_.reset();
    if (desktopMoves(*event)) {
        window_.dragging = 0;
        return;
    }
    window_.dragging = 1;
    window_.dragX = wholeTwips(event->position().x());
    window_.dragY = wholeTwips(event->position().y());
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !xServerIsXwayland()) {
        handOff_ = ManagerHandOff{event->globalPosition(), event->button()};
    }
}

bool GameWindow::desktopMoves(const QMouseEvent& press) {
    // A Wayland compositor, Xwayland's among them, takes the pointer from this press on and
    // ignores a client's own moves. An X11 window manager is asked only once the pointer has gone
    // the drag distance (handedToWindowManager): openbox starts a move asked for at a press after
    // the release, when that came at once, and the window would then follow a pointer no button
    // holds.
    QWindow* handle = windowHandle();
    if (handle == nullptr) {
        return false;
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (!xServerIsXwayland()) {
            return false;
        }
        // Qt's request names the left button whatever was pressed; Xwayland's manager ends its
        // move at whichever button's release, so every button's drag is handed over.
        // The request also gives the press's place as the window's last known position plus the
        // press within it, and Qt misses where the compositor first put the window: tell Qt
        // where the press says the window is, or the move throws it off by the difference.
        const QPoint onScreen = (press.globalPosition() - press.position()).toPoint();
        if (onScreen != handle->position()) {
            handle->setPosition(onScreen);
        }
    }
    // False where there is nothing to ask (the offscreen platform).
    return handle->startSystemMove();
}

bool GameWindow::handedToWindowManager(const QMouseEvent& move) {
    if (!handOff_ || !move.buttons().testFlag(handOff_->button)) {
        return false;
    }
    const QPointF way = move.globalPosition() - handOff_->pressedAt;
    if (way.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) {
        return false;
    }
    const ManagerHandOff pressed = *std::exchange(handOff_, std::nullopt);
    // Our own move has just put the pressed point under the pointer, and the manager keeps the
    // window where it is against the pointer from here on.
    return windowManagerMoves(*this, move.globalPosition(), x11Button(pressed.button));
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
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
    if (handedToWindowManager(*event)) {
        window_.dragging = 0;  // the manager takes the release
    }
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    window_.dragging = 0;
    handOff_.reset();
}

}  // namespace marble
