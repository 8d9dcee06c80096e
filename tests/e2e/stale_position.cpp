// stale-position WINDOW X Y: tells an X11 window it stands at X Y with a synthetic
// ConfigureNotify, as a window manager that moved it without saying so leaves the client with an
// old place (weston's Xwayland manager does); the window itself doesn't move.
#include <xcb/xcb.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

template <typename Number>
bool parse(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    xcb_window_t window = 0;
    int x = 0;
    int y = 0;
    if (argc != 4 || !parse(argv[1], window) || !parse(argv[2], x) || !parse(argv[3], y)) {
        std::fputs("usage: stale-position WINDOW X Y\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("stale-position: no X display\n", stderr);
        return 1;
    }
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry) {
        std::fprintf(stderr, "stale-position: no window %u\n", window);
        return 1;
    }
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.above_sibling = XCB_NONE;
    event.x = static_cast<std::int16_t>(x);
    event.y = static_cast<std::int16_t>(y);
    event.width = geometry->width;
    event.height = geometry->height;
    event.border_width = geometry->border_width;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    const int failed = xcb_flush(connection) <= 0;
    xcb_disconnect(connection);
    return failed;
}
