#!/usr/bin/env bash
# Launch drill: later launches of the game in a folder where it already runs.
#  1. Second launches during a typing game: the typing screen stays in front
#     and its entry keeps the keyboard.
#  2. Launches a tenth of a second apart while another program has the
#     keyboard: the game comes forward at most once a second.
#  3. A flood of launches (connections to the game's socket) while the game is
#     minimized: the game still answers the next launch within a second.
#  4. Launches that find the folder held but cannot reach the holder (its
#     socket out of reach, its queue of launches full while it is stopped, or
#     the folder locked by another program): each says why on stderr within
#     a second and ends with exit code 1 (at once, or once the player has
#     dismissed a box that says the same).
# Usage: bench/launch_drill.sh [launches] [flood]   (10 and 10000 unless told)
source "$(dirname "$0")/drill_session.sh"
launches=${1:-10}
flood=${2:-10000}
connect() {
    /usr/bin/python3 "$drill_root/bench/drill_connect.py" "$@"
}

# The window on top of all others.
top_window() {
    xprop -root _NET_CLIENT_LIST_STACKING | awk -F', ' '{ print $NF }' | xargs printf '%d\n'
}
active_window() {
    xdotool getactivewindow 2>/dev/null || true
}

# Launches the game again; prints "EXIT-CODE MILLISECONDS" and keeps its
# stderr in $WORK/launch.log.
launch() {
    local started code=0
    started=$(milliseconds)
    (cd "$1" && exec timeout 10 "$GAME") >"$WORK/launch.log" 2>&1 || code=$?
    echo "$code $(($(milliseconds) - started))"
}

start_x
start_accessibility
with_sounds
with_coins 1500
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
game_socket=$(compgen -G "$XDG_RUNTIME_DIR/zephyrand-*") || fail "the game made no socket"

# 1. Second launches during a typing game, a new game every minute: a game
# lasts 90 s.
typing_game() {
    start_typing_game Easy
    wait_for_screen_count 2
    typing=$(screen_window | grep -vx "$HOME_WINDOW")
    type_keys ""
    typing_since=$SECONDS
}
typing_game
for ((i = 0; i < launches; i++)); do
    if [ $((SECONDS - typing_since)) -ge 60 ]; then
        leave "Typing Easy"
        wait_for_screen_count 1
        typing_game
    fi
    read -r code _ <<<"$(launch "$FOLDER")"
    count "second launches"
    [ "$code" -eq 0 ] && count "second launches ended 0"
    sleep 0.3
    if [ "$(top_window)" = "$typing" ]; then count "typing screen in front"; fi
    if [ "$(active_window)" = "$typing" ] && screen_text focused "Typing Easy" role:text; then
        count "entry kept the keyboard"
    else
        echo "second launch $((i + 1)): the keyboard went to window $(active_window), not the typing screen $typing" >&2
        xdotool windowactivate --sync "$typing"
    fi
done
leave "Typing Easy"
wait_for_screen_count 1

# 2. The game comes forward at most once a second, however often it is asked.
other="$WORK/other"
mkdir "$other"
cp "$FOLDER"/*.wav "$other/"
(cd "$other" && exec "$GAME") >"$WORK/other.log" 2>&1 &
other_pid=$!
PIDS+=("$other_pid")
wait_for_screen_count 2
other_home=$(screen_window | grep -vx "$HOME_WINDOW")
xdotool windowactivate --sync "$other_home"
asked_at=$(milliseconds)
for ((i = 0; i < 20; i++)); do
    connect answer "$game_socket" 1 >/dev/null
    count "asked to come forward"
    sleep 0.1
    if [ "$(top_window)" = "$HOME_WINDOW" ]; then
        count "came forward"
        xdotool windowactivate --sync "$other_home"
    fi
done
sleep 1.1
[ "$(top_window)" != "$HOME_WINDOW" ] || count "came forward"
asked_for=$(($(milliseconds) - asked_at))
allowed=$(((asked_for + 999) / 1000 + 1))
close_window "$other_home"
ends_within "$other_pid" 5000 || fail "the game in the other folder did not end"

# 3. A flood of launches at a minimized game.
xdotool windowminimize --sync "$HOME_WINDOW"
read -r flood_ms flood_failed <<<"$(connect flood "$game_socket" "$flood")"
answered=$(connect answer "$game_socket" 30)
game_running && count "game running after the flood"
if [ "$answered" -ge 0 ] && [ "$answered" -le 1000 ]; then count "answered within 1 s"; fi

# 4. Launches that cannot reach the game that holds the folder. Each must say
# why on stderr within a second; a box that tells the player the same is
# dismissed as a player does, and the launch must then end with exit code 1.
refusal_box() {
    local id
    windows_named "Application Error"
    for id in $(windows_named Zephyrand); do
        xdotool getwindowgeometry "$id" | grep -q 'Geometry: 522x574' || echo "$id"
    done
}
refused_launch() {
    local folder=$1 want=$2 started said=-1 code=0 box
    started=$(milliseconds)
    (cd "$folder" && exec timeout 10 "$GAME") >"$WORK/launch.log" 2>&1 &
    local launched=$!
    count "unreachable launches"
    while [ $(($(milliseconds) - started)) -le 1000 ]; do
        if grep -qF "$want" "$WORK/launch.log"; then
            said=$(($(milliseconds) - started))
            break
        fi
        kill -0 "$launched" 2>/dev/null || break
        sleep 0.01
    done
    if [ "$said" -ge 0 ]; then
        count "said why within 1 s"
        [ "$said" -le "$(counted 'slowest reason ms')" ] || COUNTS['slowest reason ms']=$said
    fi
    if ! ends_within "$launched" 1000; then
        box=$(refusal_box | head -n 1)
        if [ -n "$box" ]; then
            count "boxes dismissed"
            press_ok "$box"
        fi
    fi
    ends_within "$launched" 10000 || true
    wait "$launched" || code=$?
    [ "$code" -ne 1 ] || count "ended with exit code 1"
    if [ "$said" -lt 0 ] || [ "$code" -ne 1 ]; then
        echo "a launch in $folder ended with exit code $code after $(($(milliseconds) - started)) ms;" \
            "stderr: $(tr '\n' ' ' <"$WORK/launch.log")" >&2
        echo "  wanted \"$want\" within 1000 ms and exit code 1" >&2
    fi
}
xdotool windowactivate --sync "$HOME_WINDOW" 2>/dev/null
locked="$WORK/locked"
mkdir -m 700 "$WORK/elsewhere" "$locked"
for ((i = 0; i < 2; i++)); do
    # The socket out of reach: another runtime folder.
    XDG_RUNTIME_DIR="$WORK/elsewhere" refused_launch "$FOLDER" "Zephyrand is already running in $FOLDER"

    # The game stopped, its queue of waiting launches full.
    kill -STOP "$GAME_PID"
    coproc filler { connect fill "$game_socket"; }
    read -r held <&"${filler[0]}"
    refused_launch "$FOLDER" "Zephyrand is already running in $FOLDER"
    # Its stdin closed, the filler hangs up all it held.
    held_open=${filler[1]}
    exec {held_open}>&-
    wait "$filler_PID" || true
    kill -CONT "$GAME_PID"
    [ "$held" -le "$(counted 'launches queued')" ] || COUNTS['launches queued']=$held

    # The folder locked by a program that is no game.
    flock "$locked" sleep 60 &
    locker=$!
    sleep 0.2
    refused_launch "$locked" "$locked is locked by another program"
    kill "$locker"
    wait "$locker" 2>/dev/null || true
done
game_running && count "game running at the end"
quit_game

echo "launch drill:"
echo "  during a typing game: $(counted 'second launches') second launches, $(counted 'second launches ended 0') ended with 0;" \
    "typing screen in front after $(counted 'typing screen in front'), entry kept the keyboard after $(counted 'entry kept the keyboard')"
echo "  asked $(counted 'asked to come forward') times in $asked_for ms: came forward $(counted 'came forward') times, $allowed allowed"
echo "  flood of $flood launches at a minimized game in $flood_ms ms ($flood_failed failed):" \
    "still running $(counted 'game running after the flood'), next launch answered in $answered ms"
echo "  $(counted 'unreachable launches') launches that cannot reach the holder ($(counted 'launches queued') queued at the stopped game):" \
    "said why within 1 s $(counted 'said why within 1 s') (slowest $(counted 'slowest reason ms') ms)," \
    "ended with exit code 1 $(counted 'ended with exit code 1'), after a box was dismissed $(counted 'boxes dismissed')"
[ "$(counted 'typing screen in front')" -eq "$launches" ] && [ "$(counted 'entry kept the keyboard')" -eq "$launches" ] &&
    [ "$(counted 'second launches ended 0')" -eq "$launches" ] && [ "$(counted 'came forward')" -le "$allowed" ] &&
    [ "$(counted 'game running after the flood')" -eq 1 ] && [ "$(counted 'answered within 1 s')" -eq 1 ] &&
    [ "$(counted 'said why within 1 s')" -eq "$(counted 'unreachable launches')" ] &&
    [ "$(counted 'ended with exit code 1')" -eq "$(counted 'unreachable launches')" ]
