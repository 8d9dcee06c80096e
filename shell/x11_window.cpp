// The skip-taskbar state and the Xwayland check, straight through xcb.
#include "x11_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstring>
#include <memory>

namespace marble {

namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void keepOutOfTaskBar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    // Before the first map the window manager reads the state from this property, and Qt adds
    // its own states to what it finds here rather than replacing it.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<xcb_atom_t, 2> states = {
        internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        internAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        internAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

bool xServerIsXwayland() {
    // The program keeps one X connection for its whole run: ask the server once.
    static const bool xwayland = [] {
        xcb_connection_t* connection = x11Connection();
        if (connection == nullptr) {
            return false;
        }
        // Xwayland names its outputs XWAYLAND0, XWAYLAND1, ...; from release 23.1 on it also
        // carries an extension of that name.
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (screen->name().startsWith(QLatin1String("XWAYLAND"))) {
                return true;
            }
        }
        static const char kName[] = "XWAYLAND";
        const auto cookie = xcb_query_extension(connection, sizeof kName - 1, kName);
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
        return reply != nullptr && reply->present != 0;
    }();
    return xwayland;
}

}  // namespace marble
