#!/usr/bin/env bash
# The real game started where no window can be shown: one line on standard
# error naming what it looked for, exit code 1, and nothing made or written,
# neither in the folder it was started in, nor in the folder asked for, nor
# in the player's home or runtime folder. Where one display answers, the
# other one's absence stops nothing.
source "$(dirname "$0")/xsession.sh"

HOME_FOLDER="$WORK/home"
RUNTIME="$WORK/runtime"
ASKED_FOLDER="$WORK/asked"
mkdir -p "$HOME_FOLDER" "$RUNTIME"
chmod 700 "$RUNTIME"
with_sounds

# A display number no X server listens on.
silent=4242
while [ -e "/tmp/.X11-unix/X$silent" ]; do silent=$((silent + 1)); done

# Every name in the game folder, the home folder and the runtime folder with
# its kind, size and time, and the bytes of every regular file.
work_state() {
    find "$FOLDER" "$HOME_FOLDER" "$RUNTIME" -printf '%p %y %s %T@\n' | sort
    find "$FOLDER" "$HOME_FOLDER" "$RUNTIME" -type f -exec md5sum {} + | sort
}

# Starts the game with only the variables given (and the player's folders),
# with the arguments given, in the game folder.
launch() {
    local variables=$1
    shift
    # shellcheck disable=SC2086 # the row's variables are words
    (cd "$FOLDER" && exec env -i PATH="$PATH" HOME="$HOME_FOLDER" XDG_RUNTIME_DIR="$RUNTIME" \
        LANG=C.UTF-8 ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        $variables timeout 20 "$GAME" "$@")
}

told="Zephyrand needs a graphical desktop: no display could be opened"
# name | variables | arguments | the reason told
no_display=(
    "nothing set|||neither DISPLAY nor WAYLAND_DISPLAY is set"
    "both set empty|DISPLAY= WAYLAND_DISPLAY=||neither DISPLAY nor WAYLAND_DISPLAY is set"
    "X server gone|DISPLAY=:$silent||DISPLAY=:$silent does not answer; WAYLAND_DISPLAY is not set"
    "compositor gone|WAYLAND_DISPLAY=wayland-gone||DISPLAY is not set; WAYLAND_DISPLAY=wayland-gone does not answer ($RUNTIME/wayland-gone)"
    "Wayland session with no compositor|XDG_SESSION_TYPE=wayland||DISPLAY is not set; WAYLAND_DISPLAY=wayland-0 does not answer ($RUNTIME/wayland-0)"
    "both gone|DISPLAY=:$silent.0 WAYLAND_DISPLAY=$WORK/nothing||DISPLAY=:$silent.0 does not answer; WAYLAND_DISPLAY=$WORK/nothing does not answer"
    "display given on the command line|DISPLAY=:0|-display :$silent|DISPLAY=:$silent does not answer; WAYLAND_DISPLAY is not set"
    "X chosen on the command line|WAYLAND_DISPLAY=wayland-gone|-platform xcb|DISPLAY is not set"
    "a game folder asked for|DISPLAY=:$silent|--game-folder $ASKED_FOLDER|DISPLAY=:$silent does not answer; WAYLAND_DISPLAY is not set"
)
for row in "${no_display[@]}"; do
    IFS='|' read -r name variables arguments reason <<<"$row"
    before=$(work_state)
    code=0
    # shellcheck disable=SC2086 # the row's arguments are words
    launch "$variables" $arguments >"$WORK/launch.out" 2>"$WORK/launch.err" || code=$?
    [ "$code" -eq 1 ] || fail "$name: exit code $code, expected 1: $(cat "$WORK/launch.err")"
    [ "$(cat "$WORK/launch.err")" = "$told ($reason)" ] ||
        fail "$name: standard error is \"$(cat "$WORK/launch.err")\", expected \"$told ($reason)\""
    [ ! -s "$WORK/launch.out" ] || fail "$name: standard output is \"$(cat "$WORK/launch.out")\""
    [ "$(work_state)" = "$before" ] || fail "$name: the launch changed files:
$(diff <(echo "$before") <(work_state))"
    [ ! -e "$ASKED_FOLDER" ] || fail "$name: the launch made the game folder asked for"
    pass "$name: told in one line, exit code 1, nothing touched"
done

# scripts/play.sh asks the same before it installs or builds anything, and
# shows how to play in a virtual X server. Here the programs it would install
# and build with only note that they were called.
PLAY="$(cd "$(dirname "$0")/../.." && pwd)/scripts/play.sh"
TOOLS="$WORK/tools"
mkdir "$TOOLS"
for tool in apt-get sudo dpkg-query cmake; do
    printf '#!/bin/sh\necho %s >>"%s"\nexit 1\n' "$tool" "$WORK/called" >"$TOOLS/$tool"
    chmod +x "$TOOLS/$tool"
done
play() {
    local variables=$1
    rm -f "$WORK/called"
    # shellcheck disable=SC2086 # the row's variables are words
    env -i PATH="$TOOLS:$PATH" HOME="$HOME_FOLDER" XDG_RUNTIME_DIR="$RUNTIME" $variables bash "$PLAY"
}
# name | variables | the reason told
play_without_display=(
    "nothing set||neither DISPLAY nor WAYLAND_DISPLAY is set"
    "X server gone|DISPLAY=:$silent|DISPLAY=:$silent does not answer; WAYLAND_DISPLAY is not set"
    "both gone|DISPLAY=:$silent.0 WAYLAND_DISPLAY=wayland-gone|DISPLAY=:$silent.0 does not answer; WAYLAND_DISPLAY=wayland-gone does not answer"
)
for row in "${play_without_display[@]}"; do
    IFS='|' read -r name variables reason <<<"$row"
    before=$(work_state)
    code=0
    play "$variables" >"$WORK/launch.out" 2>"$WORK/launch.err" || code=$?
    [ "$code" -eq 1 ] || fail "play.sh, $name: exit code $code, expected 1: $(cat "$WORK/launch.err")"
    [ "$(head -n 1 "$WORK/launch.err")" = "$told ($reason)" ] ||
        fail "play.sh, $name: standard error begins \"$(head -n 1 "$WORK/launch.err")\", expected \"$told ($reason)\""
    grep -qF 'xvfb-run -a -s "-screen 0 1024x768x24" scripts/play.sh' "$WORK/launch.err" ||
        fail "play.sh, $name: it does not show how to play in a virtual X server: $(cat "$WORK/launch.err")"
    [ ! -e "$WORK/called" ] || fail "play.sh, $name: it called $(tr '\n' ' ' <"$WORK/called")before telling"
    [ "$(work_state)" = "$before" ] || fail "play.sh, $name: it changed files"
    pass "play.sh, $name: told before anything is installed or built"
done

# An X server that answers is enough, whatever WAYLAND_DISPLAY says.
start_x
code=0
(cd "$FOLDER" && WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR="$RUNTIME" exec "$GAME") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
PIDS+=("$GAME_PID")
wait_for_screen_count 1
grep -qF "$told" "$WORK/game.log" && fail "the game told of no display while one answered"
close_window "$(screen_window)"
expect_exit 0 "closing the home screen did not end the game cleanly"
pass "an X server that answers is enough, whatever WAYLAND_DISPLAY says"

# And play.sh goes on to see what is missing.
code=0
play "DISPLAY=$DISPLAY WAYLAND_DISPLAY=wayland-gone" >"$WORK/launch.out" 2>"$WORK/launch.err" || code=$?
grep -qF "$told" "$WORK/launch.err" && fail "play.sh told of no display while one answered"
grep -qx dpkg-query "$WORK/called" || fail "play.sh with a display did not go on to look for its packages"
pass "play.sh with an X server that answers goes on to its packages"
