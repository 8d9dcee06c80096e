// What the window asks of an X server directly, past what Qt's window flags can say.
#pragma once

#include <QPointF>

class QWidget;

namespace marble {

// On X11, marks the not yet shown `window` _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER, so task
// bars and pagers leave it out; elsewhere (Wayland, offscreen) there is no such request.
void keepOutOfTaskBar(QWidget& window);

// Whether the X server is Xwayland, whose window manager (the compositor) places windows itself
// and ignores a client's own moves; false off X11.
bool xServerIsXwayland();

// Hands the drag of `window` to the X11 window manager (_NET_WM_MOVERESIZE) when it takes such
// requests: the move starts with the pointer at `pointer` (global, device-independent pixels) and
// ends when X11 button `button` comes up. False off X11 or with no such manager (a bare X server).
bool windowManagerMoves(QWidget& window, QPointF pointer, int button);

}  // namespace marble
