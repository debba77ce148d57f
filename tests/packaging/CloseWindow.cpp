// close-window TITLE [SECONDS]: waits (10 s unless told) for a shown window whose title is
// exactly TITLE on the X display, then asks it to close as a window manager's close button does
// (WM_DELETE_WINDOW), so that the program runs its own closing steps. Exit status 0 when the
// window was found and asked, 1 when none appeared in time, 2 for a wrong command line or no
// display.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

struct Atoms {
    Atom netWmName;
    Atom utf8String;
    Atom wmProtocols;
    Atom wmDeleteWindow;
};

std::string Title(Display* display, Window window, const Atoms& atoms)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, atoms.netWmName, 0, 1024, False, atoms.utf8String, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        if (type == atoms.utf8String && format == 8)
            title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// The first shown window under `parent` (itself included) titled `title`; a window manager puts
// frames between the root and the program's windows, so the search goes down the whole tree.
std::optional<Window> FindShown(Display* display, Window parent, std::string_view title, const Atoms& atoms)
{
    if (Title(display, parent, atoms) == title && IsShown(display, parent))
        return parent;
    Window root = None;
    Window ancestor = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &ancestor, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindShown(display, children[i], title, atoms);
    if (children != nullptr)
        XFree(children);
    return found;
}

void AskToClose(Display* display, Window window, const Atoms& atoms)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atoms.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: close-window TITLE [SECONDS]\n", stderr);
        return 2;
    }
    const std::string_view title = argv[1];
    const auto patience = std::chrono::seconds(argc == 3 ? std::atoi(argv[2]) : 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("close-window: cannot open the display\n", stderr);
        return 2;
    }
    const Atoms atoms{XInternAtom(display, "_NET_WM_NAME", False), XInternAtom(display, "UTF8_STRING", False),
                      XInternAtom(display, "WM_PROTOCOLS", False), XInternAtom(display, "WM_DELETE_WINDOW", False)};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<Window> window;
    while (!(window = FindShown(display, DefaultRootWindow(display), title, atoms))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "close-window: no window \"%s\" appeared\n", argv[1]);
            XCloseDisplay(display);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    AskToClose(display, *window, atoms);
    std::printf("closed the window \"%s\"\n", argv[1]);
    XCloseDisplay(display);
    return 0;
}
