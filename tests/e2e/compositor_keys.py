#!/usr/bin/python3
"""Presses keys through GNOME's compositor itself, as its remote desktop
does, where no X server reaches the game's windows.

Usage: compositor_keys.py KEY...   (e.g. Return, Escape)

Runs on the compositor's session bus (DBUS_SESSION_BUS_ADDRESS). The remote
desktop session lives as long as the process that made it, so one run makes
its own, presses and releases each key in turn, and ends it.
"""

import sys
import time

from gi.repository import Gio, GLib

# The keys' codes on a PC keyboard, as the kernel names them.
KEYCODES = {"Return": 28, "Escape": 1, "space": 57, "Tab": 15}

SHIFT = 42


def press(call, code):
    call("NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, True)))
    time.sleep(0.05)
    call("NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, False)))


def main(keys):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    made = bus.call_sync("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                         "org.gnome.Mutter.RemoteDesktop", "CreateSession", None,
                         GLib.VariantType("(o)"), Gio.DBusCallFlags.NONE, 5000, None)
    session = made.unpack()[0]

    def call(method, parameters=None):
        bus.call_sync("org.gnome.Mutter.RemoteDesktop", session, "org.gnome.Mutter.RemoteDesktop.Session",
                      method, parameters, None, Gio.DBusCallFlags.NONE, 5000, None)

    call("Start")
    try:
        # The compositor makes its keyboard at the first key, and the game
        # takes the keyboard only after that key: a Shift comes first.
        press(call, SHIFT)
        time.sleep(0.5)
        for key in keys:
            press(call, KEYCODES[key])
            time.sleep(0.2)
    finally:
        time.sleep(0.3)
        call("Stop")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2 or any(key not in KEYCODES for key in sys.argv[1:]):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
