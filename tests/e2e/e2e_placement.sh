#!/usr/bin/env bash
# Where the home window first appears on a 1024 × 768 screen: the whole frame,
# title bar included, lies on the screen at any scale, and it is centred where
# it fits.
source "$(dirname "$0")/xsession.sh"
start_x
with_sounds

# Prints the frame of a window, "left top right bottom" (the right and bottom
# edges just outside it), from its place and the frame the window manager drew.
frame_of() {
    local id=$1 x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
    [ -n "$bottom" ] || return 1
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

frame_on_screen() {
    local left top right bottom
    read -r left top right bottom < <(frame_of "$1") || return 1
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ]
}

frame_centred() {
    local left top right bottom
    read -r left top right bottom < <(frame_of "$1") || return 1
    [ $((left + right - 1024)) -ge -2 ] && [ $((left + right - 1024)) -le 2 ] &&
        [ $((top + bottom - 768)) -ge -2 ] && [ $((top + bottom - 768)) -le 2 ]
}

home_window() {
    windows_named Zephyrand | head -n 1
}

home_window_shown() {
    [ -n "$(home_window)" ]
}

for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale start_game
    EVENTUALLY_SECONDS=60 eventually home_window_shown || fail "no home window at scale $scale within 60 s"
    home=$(home_window)
    eventually frame_on_screen "$home" ||
        fail "at scale $scale the home window's frame ($(frame_of "$home")) is not inside 1024 x 768"
    if [ "$scale" = 1 ]; then
        frame_centred "$home" || fail "the home window's frame ($(frame_of "$home")) is not centred"
    fi
    close_window "$home"
    expect_exit 0 "closing the home screen did not end the game at scale $scale"
    pass "at scale $scale the home window's frame lies on the screen"
done
