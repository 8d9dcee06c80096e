// The one current object a screen reader is pointed at, and the focus event that points it.
#include "view/reader_focus.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>

namespace marble {

namespace {

// Keeps one record of object, child and description for the whole process, which moveReaderFocus()
// overwrites and the queries compare against. The record changes whether or not a reader listens;
// only the events depend on that. Announcements neither read nor change it.
struct Current {
    // Turns null when the object is destroyed, so a later object at the same address isn't taken
    // for the current one.
    QPointer<QObject> object;
    int child = 0;
    QString description;
};

Current& current() {
    static Current held;
    return held;
}

// Qt 6.8 brought announcements: AT-SPI hands them to a reader as object:announcement.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool kAnnouncements = true;
void sendAnnouncement(QObject* object, const QString& text) {
    QAccessibleAnnouncementEvent said(object, text);
    QAccessible::updateAccessibility(&said);
}
#else
constexpr bool kAnnouncements = false;
void sendAnnouncement(QObject*, const QString&) {}
#endif

}  // namespace

void moveReaderFocus(QObject* object, int child, const QString& description) {
    Current& c = current();
    // Compared before the record is overwritten below; afterwards every call would look like a
    // repeat.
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
        // Children count from 1 here but from 0 in the event: child 81 goes out as 80.
        told.setChild(child - 1);
    }
    QAccessible::updateAccessibility(&told);
}

bool hasReaderFocus(const QObject* object, int child) {
    const Current& c = current();
    // A cleared record holds null and child 0, which a null `object` would match without the first
    // test.
    return object != nullptr && c.object == object && c.child == child;
}

QString readerFocusDescription(const QObject* object, int child) {
    return hasReaderFocus(object, child) ? current().description : QString();
}

void clearReaderFocus() {
    current() = Current{};
}

bool readerTakesAnnouncements() {
    return kAnnouncements;
}

void announceToReader(QObject* object, const QString& text) {
    if (object != nullptr && QAccessible::isActive() && !text.isEmpty()) {
        sendAnnouncement(object, text);
    }
}

bool readerFocusWithin(const QObject* object) {
    return object != nullptr && current().object == object;
}

}  // namespace marble
