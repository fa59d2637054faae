// Watches a program's window from the X server's side: when its pixels show a picture, and when the
// server took each key press meant for it. Nothing here relies on the program's own word.
//
//   watch picture CAPTION PICTURE.bmp SECONDS
//   watch keys CAPTION SECONDS
//
// Both wait for the window manager to list a window captioned CAPTION, and write "ready" to
// standard output as soon as they watch, so that what they watch can be started after them.
//
// picture asks the DAMAGE extension to report every rectangle drawn in the window and reads the
// window back after a rectangle that could hold the picture, or after the last of a burst of
// smaller ones. Once the picture stands anywhere in the window, it prints the moment, in
// microseconds of CLOCK_MONOTONIC, at which the report of that drawing arrived, and exits. Reading
// back only then keeps the watcher from being busy when that report comes.
//
// keys prints one line for every key press the window receives: the server's own time of the event
// in milliseconds, the microseconds of CLOCK_MONOTONIC when the report reached this watcher, and 1
// when a client made the event up (XSendEvent, whose time the sender chose) or 0 when the server
// did. The X server keeps its time on the monotonic clock too, so both compare with the programs'
// traces.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

long long monotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
};

std::uint32_t littleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Reads an uncompressed, bottom-up BMP with a colour table of 4 or 8 bits a pixel, as the title
// picture is stored.
std::optional<Picture> readPicture(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t pixelsAt = littleEndian(bytes, 10, 4);
    const std::uint32_t headerSize = littleEndian(bytes, 14, 4);
    const auto width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    const std::uint32_t bits = littleEndian(bytes, 28, 2);
    const std::uint32_t compression = littleEndian(bytes, 30, 4);
    std::uint32_t colours = littleEndian(bytes, 46, 4);
    if ((bits != 4 && bits != 8) || compression != 0 || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    if (colours == 0) {
        colours = 1u << bits;
    }
    const std::size_t tableAt = 14 + headerSize;
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    if (tableAt + 4 * colours > bytes.size() ||
        pixelsAt + stride * static_cast<std::size_t>(height) > bytes.size()) {
        return std::nullopt;
    }
    Picture picture{width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y) {
        const std::size_t row = pixelsAt + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            unsigned index = 0;
            if (bits == 8) {
                index = bytes[row + static_cast<std::size_t>(x)];
            } else {
                const unsigned char pair = bytes[row + static_cast<std::size_t>(x / 2)];
                index = x % 2 ? pair & 0x0f : pair >> 4;
            }
            if (index >= colours) {
                return std::nullopt;
            }
            const std::size_t entry = tableAt + 4 * index;
            picture.rgb[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint32_t>(bytes[entry + 2]) << 16 |
                static_cast<std::uint32_t>(bytes[entry + 1]) << 8 | bytes[entry];
        }
    }
    return picture;
}

// The window may vanish or not be viewable yet while it is read; such requests simply fail.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::string captionOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const std::pair<Atom, Atom> properties[] = {{netName, utf8}, {XA_WM_NAME, AnyPropertyType}};
    for (const auto& [property, type] : properties) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                               &format, &count, &after, &data) == Success &&
            data) {
            std::string caption(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (format == 8) {
                return caption;
            }
        }
    }
    return {};
}

// The client window the window manager lists with the caption, if there is one yet.
Window findClient(Display* display, const std::string& caption) {
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False,
                           XA_WINDOW, &actualType, &format, &count, &after, &data) == Success &&
        data) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count && found == None; ++i) {
            // Captions set later are seen through the property changes of the window itself.
            XSelectInput(display, windows[i], PropertyChangeMask);
            if (captionOf(display, windows[i]) == caption) {
                found = windows[i];
            }
        }
        XFree(data);
    }
    return found;
}

// Points spread over the picture, at which the window's pixels are compared with it.
std::vector<std::pair<int, int>> samplePoints(const Picture& picture) {
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            points.emplace_back((2 * i + 1) * picture.width / 24,
                                (2 * j + 1) * picture.height / 24);
        }
    }
    return points;
}

// Whether the picture stands in the window now, at any place within it.
bool showsPicture(Display* display, Window window, const Picture& picture,
                  const std::vector<std::pair<int, int>>& points) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < picture.width || attributes.height < picture.height) {
        return false;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    bool found = false;
    for (int top = 0; top + picture.height <= attributes.height && !found; ++top) {
        for (int left = 0; left + picture.width <= attributes.width && !found; ++left) {
            found = true;
            for (const auto& [x, y] : points) {
                const unsigned long pixel = XGetPixel(image, left + x, top + y) & 0xffffff;
                if (pixel != picture.rgb[static_cast<std::size_t>(y * picture.width + x)]) {
                    found = false;
                    break;
                }
            }
        }
    }
    XDestroyImage(image);
    return found;
}

// Waits for the next event until the deadline; false when the time is up.
bool nextEvent(Display* display, XEvent& event, long long deadline) {
    while (!XPending(display)) {
        const long long left = deadline - monotonicMicroseconds();
        if (left <= 0) {
            return false;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        timeval wait{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
}

// Opens the display and finds the DAMAGE extension's first event number; null on failure.
Display* openDisplay(int& damageEvent) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "watch: cannot open the display\n");
        return nullptr;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "watch: the X server has no DAMAGE extension\n");
        XCloseDisplay(display);
        return nullptr;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);
    return display;
}

void announceReady() {
    std::printf("ready\n");
    std::fflush(stdout);
}

int watchPicture(const std::string& caption, const char* picturePath, long long deadline) {
    const std::optional<Picture> picture = readPicture(picturePath);
    if (!picture) {
        std::fprintf(stderr, "watch: %s is not a picture this can read\n", picturePath);
        return 2;
    }
    int damageEvent = 0;
    Display* display = openDisplay(damageEvent);
    if (!display) {
        return 2;
    }
    const std::vector<std::pair<int, int>> points = samplePoints(*picture);
    announceReady();

    Window window = findClient(display, caption);
    Damage damage = None;
    XEvent event{};
    for (;;) {
        if (window != None && damage == None) {
            damage = XDamageCreate(display, window, XDamageReportRawRectangles);
            XSync(display, False);
            // The pixels may have come before the watch was set.
            if (showsPicture(display, window, *picture, points)) {
                std::printf("%lld\n", monotonicMicroseconds());
                return 0;
            }
        }
        if (!nextEvent(display, event, deadline)) {
            std::fprintf(stderr, "watch: no window captioned \"%s\" showed the picture in time\n",
                         caption.c_str());
            return 1;
        }
        const long long arrived = monotonicMicroseconds();
        if (event.type == damageEvent + XDamageNotify) {
            const XRectangle& drawn = reinterpret_cast<XDamageNotifyEvent&>(event).area;
            const bool couldHold = drawn.width >= picture->width && drawn.height >= picture->height;
            if ((couldHold || !XPending(display)) &&
                showsPicture(display, window, *picture, points)) {
                std::printf("%lld\n", arrived);
                return 0;
            }
        } else if (event.type == PropertyNotify && window == None) {
            window = findClient(display, caption);
        }
    }
}

int watchKeys(const std::string& caption, long long deadline) {
    int damageEvent = 0;
    Display* display = openDisplay(damageEvent);
    if (!display) {
        return 2;
    }
    XEvent event{};
    Window window = findClient(display, caption);
    while (window == None) {
        if (!nextEvent(display, event, deadline)) {
            std::fprintf(stderr, "watch: no window is captioned \"%s\"\n", caption.c_str());
            return 1;
        }
        window = findClient(display, caption);
    }
    // Any number of clients may ask for a window's key presses; the program's share is untouched.
    XSelectInput(display, window, KeyPressMask);
    XSync(display, False);
    announceReady();
    while (nextEvent(display, event, deadline)) {
        if (event.type == KeyPress) {
            const long long arrived = monotonicMicroseconds();
            std::printf("%lu %lld %d\n", event.xkey.time, arrived, event.xkey.send_event ? 1 : 0);
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto deadlineAfter = [](const std::string& seconds) {
        return monotonicMicroseconds() + std::atoll(seconds.c_str()) * 1000000;
    };
    if (args.size() == 4 && args[0] == "picture") {
        return watchPicture(args[1], args[2].c_str(), deadlineAfter(args[3]));
    }
    if (args.size() == 3 && args[0] == "keys") {
        return watchKeys(args[1], deadlineAfter(args[2]));
    }
    std::fprintf(stderr,
                 "usage: watch picture CAPTION PICTURE.bmp SECONDS | watch keys CAPTION SECONDS\n");
    return 2;
}
