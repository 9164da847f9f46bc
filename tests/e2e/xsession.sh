# Shared by the end-to-end tests: a private X server with a small window
# manager, the real game started in a fresh game folder, and the player's
# clicks and keys through xdotool.
# Usage: source it, then start_x; start_game; ...; the EXIT trap cleans up.

set -euo pipefail

GAME=${1:?usage: $0 path/to/Zephyrand}
SOUNDS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/sounds" && pwd)
WORK=$(mktemp -d)
FOLDER="$WORK/game"
mkdir -p "$FOLDER"
PIDS=()
GAME_PID=

cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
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

# Waits up to five seconds for a command to succeed.
eventually() {
    local tries=100
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

start_x() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
    PIDS+=($!)
    eventually test -s "$WORK/display" || fail "the X server did not start"
    export DISPLAY=":$(head -n 1 "$WORK/display")"
    # The window manager gives a newly shown window the keyboard, as a desktop would.
    openbox --sm-disable >/dev/null 2>&1 &
    PIDS+=($!)
    eventually wmctrl -m || fail "the window manager did not start"
    unset QT_QPA_PLATFORM
}

with_sounds() {
    cp "$SOUNDS"/*.wav "$FOLDER/"
}

start_game() {
    (cd "$FOLDER" && exec "$GAME") >"$WORK/game.log" 2>&1 &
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
    eventually shows_screens "$1" || fail "expected $1 game screens, saw $(screen_window | wc -l)"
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

click() {
    local window=$1 x=$2 y=$3
    xdotool windowactivate --sync "$window" mousemove --window "$window" "$x" "$y" click 1
    sleep 0.1
}

type_text() {
    local window=$1 text=$2
    xdotool windowactivate --sync "$window" type --delay 40 "$text"
    sleep 0.2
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

# The place of an element in the home screen, from the window's top left.
HOME_PROFILE_TAB=(150 18)
HOME_PLAYER_NAME=(250 100)
HOME_SWITCH=(200 340)
