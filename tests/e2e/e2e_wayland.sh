#!/usr/bin/env bash
# On a Wayland desktop that offers an X server, the game runs through that
# server, so every screen opens at home's place and size and covers it like a
# page. A player who asks for Wayland itself still gets it.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
source "$(dirname "$0")/weston.sh"

# "x y width height" of a window's client area.
geometry_of() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# "x y width height" where and how big the window asked to be put.
asked_place_of() {
    xprop -id "$1" WM_NORMAL_HINTS | tr -d , | awk '
        /user specified location/ { x = $4; y = $5 } /user specified size/ { w = $4; h = $6 }
        END { print x, y, w, h }'
}

# weston's own window manager now and then lets a window's surface show
# before it has put the window where it asked to be (about one opening in
# ten here, whatever the window asks), and leaves its frame at the screen's
# top-left corner for good. Desktops whose X window manager is a whole one
# (GNOME's, Plasma's) have no such race.
left_in_corner() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { ax = $NF } /Absolute upper-left Y/ { ay = $NF }
        /Relative upper-left X/ { rx = $NF } /Relative upper-left Y/ { ry = $NF }
        END { exit !(ax == rx && ay == ry) }'
}

same_place() {
    [ "$(geometry_of "$1")" = "$(geometry_of "$2")" ]
}

# The screen shown last: the one screen that was not among those given.
newest_screen() {
    local id
    for id in $(screen_window); do
        [[ " $* " == *" $id "* ]] || echo "$id"
    done
}

# Opens a screen with the player's steps and checks that it lies exactly
# over home: that it asked for home's place and size, and that it shows
# there, unless weston left one of them in the corner.
expect_over_home() {
    local name=$1 count=$2 id
    local -a before
    mapfile -t before < <(screen_window)
    shift 2
    "$@"
    wait_for_screen_count "$count"
    id=$(newest_screen "${before[@]}")
    [ "$(asked_place_of "$id")" = "$(asked_place_of "$HOME_WINDOW")" ] ||
        fail "the $name asked for $(asked_place_of "$id"), home for $(asked_place_of "$HOME_WINDOW")"
    # The desktop frames a new window before it moves it to its place.
    if ! eventually same_place "$id" "$HOME_WINDOW"; then
        left_in_corner "$id" || left_in_corner "$HOME_WINDOW" ||
            fail "the $name opened at $(geometry_of "$id"), home is at $(geometry_of "$HOME_WINDOW")"
        echo "NOTE: weston left the $name or home in its corner; the $name asked for home's place"
    fi
    pass "the $name opens at home's place and size"
}

start_weston --xwayland
start_accessibility
with_sounds
with_coins 500
# The desktop's own way of choosing Qt's Wayland plugin, as Plasma and GNOME
# set it; the game must choose the X server all the same.
XDG_SESSION_TYPE=wayland start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
pass "with both a Wayland and an X display, the game's windows are the X server's"

expect_over_home "coin shop" 2 press Profile "tab:Profile" "button:Get more coins"
expect_over_home "tapping screen" 3 press "Get More Coins" "button:Earn by tapping Earth"
press Earth Back
wait_for_screen_count 2
press "Get More Coins" Back
wait_for_screen_count 1
expect_over_home "alien shop" 2 press Profile "button:Get more aliens"
press "Get More Aliens" Back
wait_for_screen_count 1
expect_over_home "typing screen" 2 press Profile "tab:Home" Easy
kill -TERM "$GAME_PID"
expect_exit 0 "SIGTERM did not end the game"

# The player's own choice wins, in the environment or on the command line:
# the game shows home on the Wayland desktop itself, with no window on the X
# server.
for choice in QT_QPA_PLATFORM=wayland "-platform wayland"; do
    if [ "$choice" = QT_QPA_PLATFORM=wayland ]; then
        export QT_QPA_PLATFORM=wayland
        choice_argument=
    else
        unset QT_QPA_PLATFORM
        choice_argument="-platform wayland"
    fi
    # shellcheck disable=SC2086 # none, or "-platform wayland"
    start_game $choice_argument
    eventually screen_text window Profile || fail "asked for Wayland with $choice, the game showed no home screen"
    [ -z "$(windows_named Zephyrand)" ] ||
        fail "asked for Wayland with $choice, the game still showed a window on the X server"
    pass "a player's own $choice runs the game on the Wayland desktop"
    # A second launch with the token its desktop gave it finds the running
    # game and ends; weston has no way to bring a window forward, so only that
    # the running game plays on is seen here.
    code=0
    # shellcheck disable=SC2086 # none, or "-platform wayland"
    (cd "$FOLDER" && XDG_ACTIVATION_TOKEN=launch-token timeout 10 "$GAME" $choice_argument) \
        >"$WORK/second.log" 2>&1 || code=$?
    [ "$code" -eq 0 ] || { cat "$WORK/second.log" >&2; fail "a second launch on Wayland ended with $code"; }
    sleep 0.5
    game_running || fail "a second launch on Wayland ended the running game"
    pass "a second launch on Wayland finds the running game and ends; the game plays on"
    kill -TERM "$GAME_PID"
    expect_exit 0 "SIGTERM did not end the game on the Wayland desktop"
done
