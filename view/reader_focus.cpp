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
    QString description;
};

Current& current() {
    static Current held;
    return held;
}

}  // namespace

void moveReaderFocus(QObject* object, int child, const QString& description) {
    Current& c = current();
    const bool same = object != nullptr && c.object == object && c.child == child;
    const bool redescribed = c.description != description;
    c.object = object;
    c.child = child;
    c.description = description;
    if (object == nullptr || !QAccessible::isActive() || (same && !redescribed)) {
        return;
    }
    QAccessibleEvent told(object, same ? QAccessible::DescriptionChanged : QAccessible::Focus);
    if (child > 0) {
        told.setChild(child - 1);
    }
    QAccessible::updateAccessibility(&told);
}

bool hasReaderFocus(const QObject* object, int child) {
    const Current& c = current();
    return object != nullptr && c.object == object && c.child == child;
}

QString readerFocusDescription(const QObject* object, int child) {
    return hasReaderFocus(object, child) ? current().description : QString();
}

void clearReaderFocus() {
    current() = Current{};
}

}  // namespace marble
