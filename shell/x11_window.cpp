// The skip-taskbar state, the Xwayland check and the window manager's move, straight through xcb.
#include "x11_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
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

// Whether the running window manager lists `atom` among what it supports (_NET_SUPPORTED).
bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    const auto cookie = xcb_get_property(
        connection, 0, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (reply == nullptr || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, atom) != atoms + count;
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

bool windowManagerMoves(QWidget& window, QPointF pointer, int button) {
    xcb_connection_t* connection = x11Connection();
    const QScreen* screen = window.screen();
    if (connection == nullptr || screen == nullptr) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    const xcb_atom_t moveResize = internAtom(connection, "_NET_WM_MOVERESIZE");
    if (geometry == nullptr || !managerSupports(connection, geometry->root, moveResize)) {
        return false;
    }
    // The request speaks the X server's pixels. A screen keeps its corner where the server has
    // it and scales what lies beyond by its ratio.
    const QPointF corner = screen->geometry().topLeft();
    const QPoint start = (corner + (pointer - corner) * screen->devicePixelRatio()).toPoint();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(start.x());
    message.data.data32[1] = static_cast<std::uint32_t>(start.y());
    message.data.data32[2] = 8;  // _NET_WM_MOVERESIZE_MOVE
    message.data.data32[3] = static_cast<std::uint32_t>(button);
    message.data.data32[4] = 1;  // asked by a normal application
    // The press's grab of the pointer would keep the manager from taking it.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

}  // namespace marble
