// The one current object a screen reader is pointed at, and the focus event that points it.
#include "view/reader_focus.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>

namespace marble {

namespace {

struct Current {
    QPointer<QObject> object;
    int child = 0;
};

Current& current() {
    static Current held;
    return held;
}

}  // namespace

void moveReaderFocus(QObject* object, int child) {
    Current& c = current();
    c.object = object;
    c.child = child;
    if (object == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent focused(object, QAccessible::Focus);
    if (child > 0) {
        focused.setChild(child - 1);
    }
    QAccessible::updateAccessibility(&focused);
}

bool hasReaderFocus(const QObject* object, int child) {
    const Current& c = current();
    return object != nullptr && c.object == object && c.child == child;
}

void clearReaderFocus() {
    current() = Current{};
}

}  // namespace marble
