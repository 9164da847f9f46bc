// Times what a player sees of a keystroke: from a key press sent through the
// X server (XTest) to the first repaint of the window that has the keyboard
// (XDamage), as for a real key. The keys alternate between two, each after a
// pause long enough for the one before to be done with.
//
// Usage: key_probe WINDOW KEYS PAUSE_MS KEYSYM [KEYSYM2]
// Prints one line a key: the microseconds to the repaint, or "timeout" after
// one second without one.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>

#include <poll.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr long long TimeoutUs = 1000000;

long long nowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

// Forgets the damage of earlier repaints (the cursor's blink among them).
void forgetDamage(Display *display, Damage damage)
{
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    XEvent event;
    while (XPending(display))
        XNextEvent(display, &event);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: key_probe WINDOW KEYS PAUSE_MS KEYSYM [KEYSYM2]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_probe: no X display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int keys = std::atoi(argv[2]);
    const int pauseMs = std::atoi(argv[3]);
    const KeyCode codes[2] = {XKeysymToKeycode(display, XStringToKeysym(argv[4])),
                              XKeysymToKeycode(display, XStringToKeysym(argc > 5 ? argv[5] : argv[4]))};
    int damageEvent = 0, damageError = 0, testEvent = 0, testError = 0, major = 0, minor = 0;
    if (!codes[0] || !codes[1] || !XDamageQueryExtension(display, &damageEvent, &damageError)
        || !XTestQueryExtension(display, &testEvent, &testError, &major, &minor)) {
        std::fprintf(stderr, "key_probe: unknown key, or no DAMAGE or XTEST in the X server\n");
        return 2;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    for (int key = 0; key < keys; ++key) {
        usleep(static_cast<useconds_t>(pauseMs) * 1000);
        forgetDamage(display, damage);
        const long long pressed = nowUs();
        XTestFakeKeyEvent(display, codes[key % 2], True, 0);
        XTestFakeKeyEvent(display, codes[key % 2], False, 0);
        XFlush(display);
        long long shown = -1;
        while (shown < 0 && nowUs() - pressed < TimeoutUs) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == damageEvent + XDamageNotify && shown < 0)
                    shown = nowUs() - pressed;
            }
            if (shown < 0) {
                pollfd connection{ConnectionNumber(display), POLLIN, 0};
                poll(&connection, 1, 5);
            }
        }
        if (shown < 0)
            std::printf("timeout\n");
        else
            std::printf("%lld\n", shown);
        std::fflush(stdout);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
