// The screen reader's current object: what the game last put before a reader that follows the
// focus. It moves without the keyboard focus, which stays where the player's clicks leave it.
#pragma once

class QObject;

namespace marble {

// Makes `object`'s accessible (or, with `child` from 1 up, its child number `child`) the reader's
// current object and tells a listening reader, which then reads it. Nothing is sent while no
// assistive technology listens; the current object is kept all the same.
void moveReaderFocus(QObject* object, int child = 0);
// Whether that accessible is the current object: its state says focused while it is.
bool hasReaderFocus(const QObject* object, int child = 0);
// No object is current any more (the keyboard focus took over, or the object went away).
void clearReaderFocus();

}  // namespace marble
