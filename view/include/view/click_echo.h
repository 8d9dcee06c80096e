// One activation by a screen reader, one click: Orca clicks where an object stands and, when it
// can't see the pointer move at once, clicks again and then runs the object's press action. Each
// reaches the game; the echoes after the first are dropped here.
#pragma once

class QRect;

namespace marble {

// From now on, while an assistive technology listens, a left click that starts less than
// kEchoGapMs after the last left release, over the same place, is dropped: no hand clicks that
// fast, and Orca's second click comes within a few milliseconds. A mouse click is otherwise
// untouched, and nothing changes while no assistive technology listens. Once is enough.
void dropClickEchoes();

// Whether a press action on an accessible standing at `globalRect` (screen pixels) is the echo of
// the left click that landed inside it less than kEchoPressMs ago; its press then does nothing.
bool echoesLastClick(const QRect& globalRect);

inline constexpr int kEchoGapMs = 40;
inline constexpr int kEchoPressMs = 1000;

}  // namespace marble
