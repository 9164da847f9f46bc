# Shared by the end-to-end tests: a private X server with a small window
# manager and private buses, the real game started in a fresh game folder,
# its windows and boxes, and its save file.
# Usage: source it, then start_x; start_game; ...; the EXIT trap cleans up.
# Tests that read the screens (player.sh) call start_accessibility before
# start_game.

set -euo pipefail

GAME=${1:?usage: $0 path/to/zephyrand}
SOUNDS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/sounds" && pwd)
WORK=$(mktemp -d)
FOLDER="$WORK/game"
mkdir -p "$FOLDER"
PIDS=()
GAME_PID=
GAME_CLOCK=()

# The game's clocks run N times as fast (libfaketime, loaded into the game
# itself, so that its process id stays the game's), so a whole 90-second game
# takes 90/N seconds; the game itself is the same program. Call before
# start_game. The sanitizers' runtime then is not the first library loaded,
# which they allow when told.
with_clock_times() {
    local library
    library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
    [ -n "$library" ] || fail "libfaketime is not installed (scripts/install-deps.sh test)"
    GAME_CLOCK=(env LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}" FAKETIME="+0 x$1"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
}

# Nothing of the desktop the tests were started from reaches the test's
# session: it has a runtime folder of its own, and no display, bus, session
# manager or sound server but those it starts.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
    SESSION_MANAGER PULSE_SERVER
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus until the test starts one (start_accessibility): with none
# named, the D-Bus library would launch one of its own through the X server,
# a process the test neither started nor ends.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-session-bus"

# Ends what the test started, the last started first: the game before its
# buses, the buses before the X server.
cleanup() {
    local index
    for ((index = ${#PIDS[@]} - 1; index >= 0; index--)); do
        kill "${PIDS[index]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$WORK/game.log" ] && sed 's/^/  game: /' "$WORK/game.log" >&2
    exit 1
}

pass() {
    echo "PASS: $*"
}

# A program started after "${OWN_PROCESSES[@]}" sees only its own processes
# (and those it starts), in a process namespace of its own, as a program
# must that allows one of itself per user and looks for the others among all
# processes (Orca): it then starts beside the player's own and beside other
# test runs'. Only such a program goes there: the servers the test starts
# name their files in /tmp after their process ids, which must stay the
# machine's. The process id started ($!) is the one to end; what is left in
# the namespace ends with it. As an ordinary user, a user namespace keeps
# the user's own id. Where this machine allows no namespace, the array is
# empty and own_processes_possible says so.
OWN_PROCESSES=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || OWN_PROCESSES=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
"${OWN_PROCESSES[@]}" true 2>/dev/null || OWN_PROCESSES=()

own_processes_possible() {
    [ "${#OWN_PROCESSES[@]}" -gt 0 ]
}

# Waits up to ten seconds (or $EVENTUALLY_SECONDS seconds) for a command to succeed.
eventually() {
    local deadline=$((SECONDS + ${EVENTUALLY_SECONDS:-10}))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Waits for something the test cannot go on without, such as a server it
# started, for up to half a minute: a machine busy with other builds and
# tests starts things slowly. It fails naming what it waited for, how long,
# and the log of what did not come, if given. With --while PID, it fails at
# once should that process end first, and says so.
await() {
    local server=
    if [ "$1" = --while ]; then
        server=$2
        shift 2
    fi
    local what=$1 log=$2 patience=30 deadline
    shift 2
    deadline=$((SECONDS + patience))
    until "$@" >/dev/null 2>&1; do
        if [ -n "$server" ] && ! kill -0 "$server" 2>/dev/null; then
            [ -s "$log" ] && sed 's/^/  log: /' "$log" >&2
            fail "process $server ended while the test waited for $what"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            [ -s "$log" ] && sed 's/^/  log: /' "$log" >&2
            fail "waited ${patience} s for $what (until \"$*\" succeeded)"
        fi
        sleep 0.05
    done
}

# Openbox answers as the window manager (wmctrl -m) as soon as it has claimed
# the screen, and only later, its start-up done, names its theme on the root
# window. On a loaded machine a window mapped in between was never managed:
# it stayed unmapped, and the test waited for it in vain.
openbox_ready() {
    wmctrl -m >/dev/null 2>&1 && xprop -root _OB_THEME 2>/dev/null | grep -q '"'
}

# Starts openbox and waits until it either is ready or has ended.
start_window_manager() {
    openbox --sm-disable --config-file "$WORK/openbox.xml" >"$WORK/window-manager.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
    PIDS+=("$WINDOW_MANAGER_PID")
    local deadline=$((SECONDS + 30))
    until openbox_ready || ! kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; do
        sleep 0.05
    done
}

x_server_answers() {
    xdpyinfo -display "$DISPLAY" >/dev/null 2>&1
}

# The X server starts anew whenever its last client leaves, and refuses
# connections meanwhile: the window manager, coming after a client that
# asked whether the server answers (or any other program's that looked in),
# would find no display. -noreset keeps it as it is.
start_x() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/x-server.log" 2>&1 &
    X_SERVER_PID=$!
    PIDS+=("$X_SERVER_PID")
    await --while "$X_SERVER_PID" "the X server to name its display" "$WORK/x-server.log" test -s "$WORK/display"
    DISPLAY=":$(head -n 1 "$WORK/display")"
    export DISPLAY
    await --while "$X_SERVER_PID" "the X server to answer on $DISPLAY" "$WORK/x-server.log" x_server_answers
    # The window manager gives a newly shown window the keyboard, as a desktop
    # would. It brings minimized windows back at once: while it draws them
    # growing back, a click meant for the window lands on the desktop.
    sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' \
        /etc/xdg/openbox/rc.xml >"$WORK/openbox.xml"
    grep -q '<animateIconify>no</animateIconify>' "$WORK/openbox.xml" ||
        fail "the window manager's settings have no animateIconify to turn off"
    start_window_manager
    if ! kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null && x_server_answers; then
        # Seen on a loaded machine: the window manager could not open a
        # display that answers, and ended. Once more, saying so.
        echo "note: the window manager ended at once ($(cat "$WORK/window-manager.log")); starting it again" >&2
        start_window_manager
    fi
    await --while "$WINDOW_MANAGER_PID" "the window manager (openbox) to be ready on $DISPLAY" "$WORK/window-manager.log" \
        openbox_ready
    x_server_answers || fail "the X server on $DISPLAY (process $X_SERVER_PID) no longer answers: $(cat "$WORK/x-server.log")"
    unset QT_QPA_PLATFORM
}

# A session bus and the accessibility bus on it, all private to this test,
# so that the game shows its screens to screen readers and to the tests, and
# the reader that the tests read the screens with (player.sh asks it).
start_accessibility() {
    dbus-daemon --session --nofork --address="unix:dir=$XDG_RUNTIME_DIR" --print-address=3 \
        3>"$WORK/session-bus" >"$WORK/session-bus.log" 2>&1 &
    PIDS+=($!)
    await "the session bus to print its address" "$WORK/session-bus.log" test -s "$WORK/session-bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/accessibility-bus.log" 2>&1 &
    PIDS+=($!)
    await "the accessibility bus (org.a11y.Bus) on the session bus" "$WORK/accessibility-bus.log" bus_has org.a11y.Bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_screen_reader
}

# One reader for the whole test, as starting the accessibility modules takes
# longer than most queries. It takes queries on one named pipe and answers
# on another (see screen_text.py), and ends with this shell even when the
# cleanup does not run.
start_screen_reader() {
    READER_QUERIES="$WORK/reader-queries"
    READER_ANSWERS="$WORK/reader-answers"
    mkfifo "$READER_QUERIES" "$READER_ANSWERS"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_text.py" serve "$READER_QUERIES" "$READER_ANSWERS" $$ \
        </dev/null >"$WORK/reader.log" 2>&1 &
    READER_PID=$!
    PIDS+=("$READER_PID")
}

# A sound server private to this test (after start_accessibility, which makes
# the runtime folder it listens in), playing into a sink that goes nowhere.
start_sound_server() {
    pulseaudio --daemonize=no --exit-idle-time=-1 --no-cpu-limit -n \
        --load=module-null-sink --load=module-native-protocol-unix >"$WORK/sound-server.log" 2>&1 &
    PIDS+=($!)
    await "the sound server to answer (pactl info)" "$WORK/sound-server.log" pactl info
}

bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

with_sounds() {
    cp "$SOUNDS"/*.wav "$FOLDER/"
}

# The save file a first start writes.
DEFAULT_SAVEFILE=$'\r\n0\r\n0\r\n//Types of aliens amount:\r\n0 owned\r\n0 owned\r\n0 owned\r\n0 owned\r\nFALSE\r\n//Coins per tap, Tapping Power Level:\r\n1\r\n1\r\n//Facebook Like, Twitter Follow:\r\nFALSE\r\nFALSE\r\n'

# True when that file holds exactly the default save file.
is_default_savefile() {
    [ "$(cat "$1"; echo x)" = "${DEFAULT_SAVEFILE}x" ]
}

# The save file of a player who has that many coins and nothing else yet.
with_coins() {
    printf '%s\r\n' "" "$1" 0 "//Types of aliens amount:" "0 owned" "0 owned" "0 owned" "0 owned" FALSE \
        "//Coins per tap, Tapping Power Level:" 1 1 "//Facebook Like, Twitter Follow:" FALSE FALSE \
        >"$FOLDER/Savefile.txt"
}

# Starts the game in the game folder, with the options given.
start_game() {
    (cd "$FOLDER" && exec "${GAME_CLOCK[@]}" "$GAME" "$@") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    PIDS+=("$GAME_PID")
}

game_running() {
    kill -0 "$GAME_PID" 2>/dev/null
}

# Waits for the game to end and checks its exit code.
expect_exit() {
    local want=$1 why=$2 code=0
    for _ in $(seq 200); do game_running && sleep 0.05; done
    game_running && fail "the game did not end: $why"
    wait "$GAME_PID" || code=$?
    [ "$code" -eq "$want" ] || fail "exit code $code, expected $want: $why"
}

# The visible windows with that exact caption.
windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Prints the ids of the visible game screens (a screen is 522 × 574).
screen_window() {
    local id
    for id in $(windows_named Zephyrand); do
        if xdotool getwindowgeometry "$id" | grep -q 'Geometry: 522x574'; then
            echo "$id"
        fi
    done
}

shows_screens() {
    [ "$(screen_window | wc -l)" -eq "$1" ]
}

wait_for_screen_count() {
    # A start under a loaded machine, sanitizers and all, may take longer:
    # the accessibility bridge waits up to 25 s for a bus that is slow to answer.
    EVENTUALLY_SECONDS=60 eventually shows_screens "$1" || fail "expected $1 game screens, saw $(screen_window | wc -l)"
}

# Prints the id of a visible message box with that caption, waiting for it.
wait_for_box() {
    local caption=$1 id
    for _ in $(seq 100); do
        for id in $(windows_named "$caption"); do
            if ! xdotool getwindowgeometry "$id" | grep -q 'Geometry: 522x574'; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    fail "no box captioned \"$caption\" appeared"
}

# Dismisses a box as a player does: it has the keyboard, so Return presses OK.
press_ok() {
    xdotool windowactivate --sync "$1" key --clearmodifiers Return
}

close_window() {
    wmctrl -i -c "$1"
}

savefile_line() {
    sed -n "$1p" "$FOLDER/Savefile.txt" | tr -d '\r'
}

line_is() {
    [ "$(savefile_line "$1")" = "$2" ]
}

expect_line() {
    local number=$1 want=$2 got
    eventually line_is "$number" "$want" || true
    got=$(savefile_line "$number")
    [ "$got" = "$want" ] || fail "line $number of Savefile.txt is \"$got\", expected \"$want\""
}

# Every save fails while a folder stands where the save file should be.
with_save_file_a_folder() {
    rm -f "$FOLDER/Savefile.txt"
    mkdir "$FOLDER/Savefile.txt"
}

# The game's standard error tells why its last save failed: which file,
# which folder and the reason.
expect_save_error_told() {
    grep -q "Cannot write Savefile.txt: Filename refers to a directory" "$WORK/game.log" &&
        grep -qx "File: Savefile.txt" "$WORK/game.log" &&
        grep -qxF "Folder searched: $FOLDER" "$WORK/game.log" ||
        fail "$1: standard error does not tell which file, which folder and why"
}
