// first-frame: starts a program and notes the moment the X server receives its first frame.
//
// usage: first-frame [--settle-ms N] -- PROGRAM [ARGS...]
//        first-frame --snapshot FILE.ppm -- PROGRAM [ARGS...]
//
// The first form measures one start: it prints "frame-us=T cpu-us=C hwm-kb=M minflt=F", the wall
// time from the launch to the first drawing into a window the program created (X DAMAGE), the
// program's user + system CPU from the kernel (the rusage of the reaped child) and its peak
// resident memory (VmHWM), both taken N ms after that frame (500 by default) and then the program
// is killed. The second form writes that first frame as a PPM picture, read while the server is
// grabbed, and then waits for the program like a shell would, ending with its status.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "first-frame: %s\n", message.c_str());
    std::exit(2);
}

using Clock = std::chrono::steady_clock;

struct Options {
    std::string snapshot;
    int settleMs = 500;
    char** program = nullptr;
};

constexpr char kUsage[] =
    "usage: first-frame [--settle-ms N | --snapshot FILE.ppm] -- PROGRAM [ARGS...]";

// A count of milliseconds: decimal digits alone, no sign.
int settleMilliseconds(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || ec != std::errc() ||
        end != text.data() + text.size()) {
        die(kUsage);
    }
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s\n", kUsage);
        std::exit(0);
    }
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--snapshot" && i + 1 < argc) {
            options.snapshot = argv[++i];
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            options.settleMs = settleMilliseconds(argv[++i]);
        } else {
            die(kUsage);
        }
    }
    if (i >= argc) {
        die(std::string("no program to start\n") + kUsage);
    }
    options.program = argv + i;
    return options;
}

long peakResidentKb(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::unique_ptr<FILE, int (*)(FILE*)> status(std::fopen(path.c_str(), "r"), std::fclose);
    if (!status) {
        return -1;
    }
    char line[256];
    while (std::fgets(line, sizeof line, status.get()) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            return std::strtol(line + 6, nullptr, 10);
        }
    }
    return -1;
}

// The window's pixels as 8-bit RGB, from a 24-bit TrueColor screen with 32 bits per pixel.
void writeSnapshot(xcb_connection_t* x, const xcb_setup_t* setup, xcb_drawable_t window,
                   const xcb_rectangle_t& geometry, const std::string& file) {
    bool fourBytes = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == 24 && formats.data->bits_per_pixel == 32) {
            fourBytes = true;
        }
    }
    if (!fourBytes || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        die("the screen is not 24-bit colour in 32-bit little-endian pixels");
    }
    xcb_grab_server(x);
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(x,
                            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry.width, geometry.height, ~0u),
                            nullptr);
    xcb_ungrab_server(x);
    xcb_flush(x);
    if (reply == nullptr || reply->depth != 24) {
        die("could not read the window's pixels");
    }
    const uint8_t* pixels = xcb_get_image_data(reply);
    // Written beside its place and renamed: whoever waits for the file sees it whole.
    const std::string part = file + ".part";
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(part.c_str(), "wb"), std::fclose);
    if (!out) {
        die("cannot write " + part);
    }
    std::fprintf(out.get(), "P6\n%d %d\n255\n", geometry.width, geometry.height);
    std::vector<uint8_t> row(std::size_t(geometry.width) * 3);
    for (int y = 0; y < geometry.height; ++y) {
        for (int px = 0; px < geometry.width; ++px) {
            const uint8_t* p = pixels + (std::size_t(y) * geometry.width + px) * 4;
            row[std::size_t(px) * 3] = p[2];
            row[std::size_t(px) * 3 + 1] = p[1];
            row[std::size_t(px) * 3 + 2] = p[0];
        }
        std::fwrite(row.data(), 1, row.size(), out.get());
    }
    std::free(reply);
    if (std::fclose(out.release()) != 0 || std::rename(part.c_str(), file.c_str()) != 0) {
        die("cannot write " + file);
    }
}

pid_t child = 0;

void passOn(int signal) {
    if (child > 0) {
        kill(child, signal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);

    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        die("cannot connect to the X server on DISPLAY");
    }
    const xcb_setup_t* setup = xcb_get_setup(x);
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        die("the X server has no DAMAGE extension");
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    // Every window made on the root from now on is reported, before it can be drawn into.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events));
    if (error != nullptr) {
        die("cannot watch the root window");
    }

    const auto launched = Clock::now();
    child = fork();
    if (child < 0) {
        die("fork failed");
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(options.program[0], options.program);
        std::fprintf(stderr, "first-frame: cannot run %s: %s\n", options.program[0],
                     std::strerror(errno));
        _exit(127);
    }
    std::signal(SIGTERM, passOn);
    std::signal(SIGINT, passOn);

    // The program's first frame: the first drawing into any window it made.
    const auto deadline = launched + std::chrono::seconds(20);
    xcb_rectangle_t geometry{};
    xcb_drawable_t drawn = XCB_NONE;
    while (drawn == XCB_NONE) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x)) {
                die("lost the X server");
            }
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                die("the program ended before its first frame");
            }
            if (Clock::now() > deadline) {
                kill(child, SIGKILL);
                die("no frame within 20 s");
            }
            // Sleeps in poll() until the server writes: no busy wait.
            pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            drawn = notify->drawable;
            geometry = notify->geometry;
        }
        std::free(event);
    }
    const auto framed = Clock::now();

    if (!options.snapshot.empty()) {
        writeSnapshot(x, setup, drawn, geometry, options.snapshot);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long peakKb = peakResidentKb(child);
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto micros = [](const timeval& t) { return long(t.tv_sec) * 1000000 + t.tv_usec; };
    // User and system apart are split by the kernel's tick sampling; only their sum is exact.
    std::printf(
        "frame-us=%ld cpu-us=%ld hwm-kb=%ld minflt=%ld\n",
        long(std::chrono::duration_cast<std::chrono::microseconds>(framed - launched).count()),
        micros(usage.ru_utime) + micros(usage.ru_stime), peakKb, usage.ru_minflt);
    xcb_disconnect(x);
    return 0;
}
