// The application-wide watch on left clicks that tells a screen reader's echoes from a click.
#include "view/click_echo.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QRect>

namespace marble {

namespace {

// Two clicks closer than this, in screen pixels, are over the same place (a cell is 43 wide).
constexpr int kSamePlacePx = 24;

class EchoFilter final : public QObject {
  public:
    bool echoes(const QRect& globalRect) const {
        return released_ && sinceRelease_.elapsed() < kEchoPressMs &&
               globalRect.contains(lastRelease_);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window gets each mouse event first and hands it to the widget under the pointer:
        // taken there, it reaches no widget.
        if (!watched->isWindowType() || !QAccessible::isActive()) {
            return false;
        }
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        const QPoint at = mouse->globalPosition().toPoint();
        if (type == QEvent::MouseButtonRelease) {
            if (dropping_) {
                dropping_ = false;
                return true;
            }
            released_ = true;
            lastRelease_ = at;
            releaseStamp_ = mouse->timestamp();
            sinceRelease_.start();
            return false;
        }
        if (dropping_) {
            return true;  // the double click Qt makes of the echo's press
        }
        if (released_ && mouse->timestamp() - releaseStamp_ < kEchoGapMs &&
            (at - lastRelease_).manhattanLength() <= kSamePlacePx) {
            dropping_ = true;
            return true;
        }
        return false;
    }

  private:
    bool released_ = false;
    bool dropping_ = false;  // from an echo's press to its release
    QPoint lastRelease_;
    quint64 releaseStamp_ = 0;
    QElapsedTimer sinceRelease_;
};

EchoFilter* filter() {
    static EchoFilter* made = nullptr;
    if (made == nullptr && QCoreApplication::instance() != nullptr) {
        made = new EchoFilter;
        made->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
    }
    return made;
}

}  // namespace

void dropClickEchoes() {
    filter();
}

bool echoesLastClick(const QRect& globalRect) {
    const EchoFilter* watch = filter();
    return watch != nullptr && QAccessible::isActive() && watch->echoes(globalRect);
}

}  // namespace marble
