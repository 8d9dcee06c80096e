// The screen reader's current object: what the game last put before a reader that follows the
// focus. It moves without the keyboard focus, which stays where the player's clicks leave it.
#pragma once

#include <QString>

class QObject;

namespace marble {

// Makes `object`'s accessible (or, with `child` from 1 up, its child number `child`) the reader's
// current object, described by `description` (what the reader says after its name), and tells a
// listening reader, which then reads it. Pointed at the current object again, only a changed
// description is told: a reader reads the current object's changes by itself. Nothing is sent
// while no assistive technology listens; the current object is kept all the same.
void moveReaderFocus(QObject* object, int child = 0, const QString& description = {});
// Whether that accessible is the current object: its state says focused while it is.
bool hasReaderFocus(const QObject* object, int child = 0);
// The current object's description; empty for any other.
QString readerFocusDescription(const QObject* object, int child = 0);
// No object is current any more.
void clearReaderFocus();

// Whether this Qt passes announcements to a screen reader (Qt 6.8 and later), which a reader
// speaks as they are, wherever its current object is.
bool readerTakesAnnouncements();
// Says `text` to a listening reader as an announcement about `object`'s accessible, leaving the
// current object where it is. Only where readerTakesAnnouncements(); elsewhere nothing is sent.
void announceToReader(QObject* object, const QString& text);
// Whether the current object is `object`'s accessible or one of its children.
bool readerFocusWithin(const QObject* object);

}  // namespace marble
