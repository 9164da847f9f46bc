# A Wayland desktop of the test's own: weston with no display and no GPU,
# and with --xwayland the X server it offers, as Wayland desktops do. Source
# it after xsession.sh, whose cleanup ends it.

# Starts the compositor in its own runtime folder and sets WAYLAND_DISPLAY
# (a full path, so the game may keep another runtime folder); with
# --xwayland, DISPLAY too.
start_weston() {
    local runtime="$WORK/weston-runtime" options=()
    [ "${1-}" = --xwayland ] && options+=(--xwayland)
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket=wayland-test --idle-time=0 "${options[@]}" >"$WORK/weston.log" 2>&1 &
    PIDS+=($!)
    await "weston to open its socket $runtime/wayland-test" "$WORK/weston.log" test -S "$runtime/wayland-test"
    export WAYLAND_DISPLAY="$runtime/wayland-test"
    # Qt's Wayland client keeps some objects to the end of the process; under
    # the sanitizers, the suppressions find its library only in whole stacks.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
    unset DISPLAY QT_QPA_PLATFORM
    if [ "${1-}" = --xwayland ]; then
        await "weston to offer an X server (\"xserver listening on display\" in its log)" "$WORK/weston.log" \
            grep -q 'xserver listening on display' "$WORK/weston.log"
        DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n 1)
        export DISPLAY
    fi
}
