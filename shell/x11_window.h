// What the window asks of an X server directly, past what Qt's window flags can say.
#pragma once

class QWidget;

namespace marble {

// On X11, marks the not yet shown `window` _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER, so task
// bars and pagers leave it out; elsewhere (Wayland, offscreen) there is no such request.
void keepOutOfTaskBar(QWidget& window);

// Whether the X server is Xwayland, whose window manager (the compositor) places windows itself
// and ignores a client's own moves; false off X11.
bool xServerIsXwayland();

}  // namespace marble
