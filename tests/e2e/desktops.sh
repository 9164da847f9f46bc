# The desktops players run the game on, each private to the test: the
# window managers of X desktops on an X server of the test's own, and the
# Wayland compositors of GNOME and Plasma, headless, with the X server they
# offer. Source it after xsession.sh, whose cleanup ends them.
#
# start_desktop NAME: openbox, metacity, xfwm4, mutter-x11, mutter-wayland,
# kwin-x11, kwin-wayland. The "-x11" ones run the game through the
# compositor's X server, as those desktops run it; the "-wayland" ones on the
# compositor itself. Exits 77 (skipped) only when that desktop is not
# installed.

DESKTOP_SKIPPED=77

desktop_installed() {
    case $1 in
    openbox | metacity | xfwm4) command -v "$1" >/dev/null ;;
    mutter-*) command -v mutter >/dev/null && command -v Xwayland >/dev/null ;;
    kwin-*) command -v kwin_wayland >/dev/null && command -v Xwayland >/dev/null ;;
    *) return 1 ;;
    esac
}

# An X server with no window manager yet, of 1024 × 768 or the size given.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
    PIDS+=($!)
    eventually test -s "$WORK/display" || fail "the X server did not start"
    DISPLAY=":$(head -n 1 "$WORK/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# A session bus of the compositor's own, as a desktop session has one.
start_compositor_bus() {
    local runtime=$1
    dbus-daemon --session --nofork --address="unix:dir=$runtime" --print-address=3 \
        3>"$WORK/compositor-bus" >/dev/null 2>&1 &
    PIDS+=($!)
    eventually test -s "$WORK/compositor-bus" || fail "the compositor's session bus did not start"
    COMPOSITOR_BUS=$(head -n 1 "$WORK/compositor-bus")
}

# The compositor starts this for its clients' settings: the displays it
# offers, as its own clients see them.
write_client_settings() {
    cat >"$WORK/client-settings.sh" <<EOF
#!/bin/sh
echo "\${DISPLAY-} \${XAUTHORITY-} \${WAYLAND_DISPLAY-}" >"$WORK/client-settings"
exec sleep 1000000
EOF
    chmod +x "$WORK/client-settings.sh"
}

# Takes the displays the compositor offers; $1 is x11 or wayland.
take_client_settings() {
    local runtime=$1 way=$2 display xauthority wayland
    eventually test -s "$WORK/client-settings" || { cat "$WORK/compositor.log" >&2; fail "the compositor did not start"; }
    read -r display xauthority wayland <"$WORK/client-settings"
    [ -n "$wayland" ] || wayland=$(cd "$runtime" && ls wayland-* 2>/dev/null | grep -v lock | head -n 1)
    export WAYLAND_DISPLAY="$runtime/${wayland##*/}"
    if [ -n "$xauthority" ]; then export XAUTHORITY="$xauthority"; fi
    export DISPLAY="$display"
    # As GNOME and Plasma tell their programs.
    export XDG_SESSION_TYPE=wayland
    unset QT_QPA_PLATFORM
    [ "$way" = wayland ] && export QT_QPA_PLATFORM=wayland
    # Qt's Wayland client keeps some objects to the end of the process.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
    eventually xdpyinfo || fail "the compositor's X server does not answer"
}

start_mutter() {
    local runtime="$WORK/compositor-runtime"
    mkdir -m 700 "$runtime"
    start_compositor_bus "$runtime"
    write_client_settings
    DBUS_SESSION_BUS_ADDRESS=$COMPOSITOR_BUS XDG_RUNTIME_DIR="$runtime" \
        mutter --headless --wayland --virtual-monitor 1024x768 --wayland-display=wayland-test --sm-disable \
        -- "$WORK/client-settings.sh" >"$WORK/compositor.log" 2>&1 &
    PIDS+=($!)
    take_client_settings "$runtime" "$1"
}

# KWin accepts its own Qt platform only from its installed program, which
# carries a capability this machine does not grant: a plain copy stands in
# its place in a mount namespace of its own.
start_kwin() {
    local runtime="$WORK/compositor-runtime"
    mkdir -m 700 "$runtime"
    start_compositor_bus "$runtime"
    write_client_settings
    cp "$(command -v kwin_wayland)" "$WORK/kwin_wayland"
    DBUS_SESSION_BUS_ADDRESS=$COMPOSITOR_BUS XDG_RUNTIME_DIR="$runtime" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        unshare --mount sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh \
        "$WORK/kwin_wayland" "$(command -v kwin_wayland)" \
        "$(command -v kwin_wayland)" --virtual --width 1024 --height 768 --xwayland --socket wayland-test \
        "$WORK/client-settings.sh" >"$WORK/compositor.log" 2>&1 &
    PIDS+=($!)
    take_client_settings "$runtime" "$1"
}

start_desktop() {
    local name=$1
    if ! desktop_installed "$name"; then
        echo "SKIP: $name is not installed"
        exit "$DESKTOP_SKIPPED"
    fi
    case $name in
    openbox) start_x ;;
    metacity | xfwm4)
        start_x_server
        if [ "$name" = metacity ]; then
            metacity --sm-disable >"$WORK/wm.log" 2>&1 &
        else
            # xfwm4 reads its settings from the settings service on the
            # session bus, which the bus starts.
            mkdir -m 700 "$WORK/compositor-runtime"
            start_compositor_bus "$WORK/compositor-runtime"
            DBUS_SESSION_BUS_ADDRESS=$COMPOSITOR_BUS xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 &
        fi
        PIDS+=($!)
        eventually wmctrl -m || { cat "$WORK/wm.log" >&2; fail "$name did not start"; }
        ;;
    mutter-x11) start_mutter x11 ;;
    mutter-wayland) start_mutter wayland ;;
    kwin-x11) start_kwin x11 ;;
    kwin-wayland) start_kwin wayland ;;
    esac
    DESKTOP=$name
}
