// Starts a program and watches the X server for its first window, as a player
// waits for it: when the window is mapped, when it first shows more than its
// plain page, how much CPU the program had used by then, and its memory some
// seconds later. The window is seen through X events (a map on the root
// window, then damage), never by polling, so the probe costs the program
// nothing while it starts.
//
// Usage: launch_probe SETTLE_SECONDS PROGRAM [ARGUMENTS...]
// Prints one line: map_ms=... paint_ms=... cpu_ms=... rss_kb=... anon_kb=...
// and exits with 1 when no window was painted within a minute.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr double TimeoutMs = 60000;

double nowMs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A window can go away between its event and our question about it.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success
        && data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// The X server fills a new window with the plain background, so a window
// that shows two colours has been painted by its program.
bool showsMoreThanOneColour(Display *display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage *image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool varied = false;
    if (image->bits_per_pixel == 32) {
        const auto first = *reinterpret_cast<const std::uint32_t *>(image->data) & 0xFFFFFF;
        for (int y = 0; y < image->height && !varied; ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x) {
                if ((row[x] & 0xFFFFFF) != first) {
                    varied = true;
                    break;
                }
            }
        }
    } else {
        const unsigned long first = XGetPixel(image, 0, 0);
        for (int y = 0; y < image->height && !varied; ++y)
            for (int x = 0; x < image->width && !varied; ++x)
                varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
}

long statusKb(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int waited = 0; waited < 100; ++waited) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const double settleSeconds = std::atof(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launch_probe: no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "launch_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("launch_probe: exec");
        _exit(127);
    }
    clockid_t programCpu{};
    clock_getcpuclockid(pid, &programCpu);

    Window window = None;
    double mapMs = -1;
    double paintMs = -1;
    double cpuMs = -1;
    const int connection = ConnectionNumber(display);
    while (paintMs < 0 && nowMs() - start < TimeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "launch_probe: %s ended before it showed a window\n", argv[2]);
            return 1;
        }
        if (!XPending(display)) {
            pollfd ready{connection, POLLIN, 0};
            poll(&ready, 1, 50);
        }
        while (XPending(display) && paintMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            bool look = false;
            if (event.type == MapNotify && window == None && !event.xmap.override_redirect
                && windowPid(display, event.xmap.window) == pid) {
                window = event.xmap.window;
                mapMs = nowMs() - start;
                cpuMs = nowMs(programCpu);
                look = true;
            } else if (event.type == damageEvent + XDamageNotify) {
                XDamageSubtract(display, damage, None, None);
                look = window != None;
            }
            if (look && showsMoreThanOneColour(display, window))
                paintMs = nowMs() - start;
        }
    }
    if (paintMs < 0) {
        std::fprintf(stderr, "launch_probe: no painted window from %s\n", argv[2]);
        stop(pid);
        return 1;
    }

    usleep(static_cast<useconds_t>(settleSeconds * 1e6));
    std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f rss_kb=%ld anon_kb=%ld\n", mapMs, paintMs, cpuMs,
                statusKb(pid, "VmRSS"), statusKb(pid, "RssAnon"));
    std::fflush(stdout);
    stop(pid);
    XCloseDisplay(display);
    return 0;
}
