#!/usr/bin/env bash
# On the desktop named by the second argument (desktops.sh), the game plays as
# on any other: the start box takes Enter as it comes up, each screen opens
# exactly over home and comes back where it was left, five times over, the
# other screens are home's own pages, the keyboard goes back to the screen
# underneath on "<<", and a second launch brings the game forward.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
source "$(dirname "$0")/desktops.sh"
DESKTOP_NAME=${2:?usage: $0 path/to/zephyrand DESKTOP}

start_desktop "$DESKTOP_NAME"
start_accessibility
with_sounds
with_coins 500
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)

# "x y width height" of a window's client area.
geometry_of() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

same_place_moved() {
    [ "$(geometry_of "$1")" != "$2" ]
}

same_place() {
    [ "$(geometry_of "$1")" = "$2" ]
}

# The screen shown last: the one screen that was not among those given.
newest_screen() {
    local id
    for id in $(screen_window); do
        [[ " $* " == *" $id "* ]] || echo "$id"
    done
}

has_new_screen() {
    [ -n "$(newest_screen "$@")" ]
}

active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# The window that the toolkit sends keys to is the one the desktop gives
# them to: a key pressed now reaches it.
no_box_up() {
    local id
    for id in $(windows_named Zephyrand); do
        xdotool getwindowgeometry "$id" | grep -q 'Geometry: 522x574' || return 1
    done
}

# Every opening of a screen: it shows at that place, $2 (home's the first
# time); it is the own of the screen it covers, $4, and with it of home, not a
# window of its own in the task bar.
expect_opened_at() {
    local name=$1 place=$2 id=$3 under=$4
    eventually same_place "$id" "$place" ||
        fail "on $DESKTOP_NAME the $name opened at $(geometry_of "$id"), expected $place"
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$under")\$" ||
        fail "on $DESKTOP_NAME the $name is not the own window of $under: $(xprop -id "$id" WM_TRANSIENT_FOR)"
}

# Home is placed again once the desktop has told its frame: its place is the
# one it keeps.
settled_place_of() {
    local place last=
    for _ in $(seq 50); do
        place=$(geometry_of "$1")
        [ "$place" = "$last" ] && break
        last=$place
        sleep 0.2
    done
    echo "$place"
}
HOME_PLACE=$(settled_place_of "$HOME_WINDOW")

# Opens the screen with the player's steps ($3...), five times, leaving it
# with "<<" each time, and sees the keyboard back on the screen underneath.
reopen_five_times() {
    local name=$1 title=$2 under=$3 id place=$HOME_PLACE
    local -a before
    shift 3
    for opening in 1 2 3 4 5; do
        mapfile -t before < <(screen_window)
        "$@"
        eventually has_new_screen "${before[@]}" || fail "on $DESKTOP_NAME the $name did not open"
        id=$(newest_screen "${before[@]}" | head -n 1)
        expect_opened_at "$name" "$place" "$id" "$under"
        eventually active_is "$id" || fail "on $DESKTOP_NAME the $name did not get the keyboard at opening $opening"
        place=$(geometry_of "$id")
        # Once, the player moves the screen somewhere else.
        if [ "$opening" = 2 ]; then
            read -r x y _ <<<"$place"
            xdotool windowmove "$id" $((x - 40)) $((y + 30))
            eventually same_place_moved "$id" "$place" || fail "on $DESKTOP_NAME the $name could not be moved"
            place=$(geometry_of "$id")
        fi
        leave "$title"
        eventually active_is "$under" ||
            fail "on $DESKTOP_NAME after \"<<\" on the $name the keyboard went to $(xdotool getactivewindow), not $under"
    done
    pass "on $DESKTOP_NAME the $name opens over home and comes back there five times, and \"<<\" gives the keyboard back"
}

# The start box takes the key as it comes up, with no click on it first:
# Enter and Space press OK, Escape closes it as OK does.
START_KEYS=(Return space Escape Return space)
start_easy_game_by_key() {
    local key=${START_KEYS[0]}
    START_KEYS=("${START_KEYS[@]:1}" "$key")
    open_tab Home
    click_on Home Easy
    wait_for_box Zephyrand >/dev/null
    sleep 0.3
    xdotool key "$key"
    eventually no_box_up || fail "on $DESKTOP_NAME $key did not close the start box"
    # The game has started: it deals its first string only after the box.
    text_once_shown "Typing Easy" "about:Word to type" >/dev/null
}

reopen_five_times "typing screen" "Typing Easy" "$HOME_WINDOW" start_easy_game_by_key
pass "on $DESKTOP_NAME the start box took Enter, Space and Escape as it came up at five openings"
reopen_five_times "alien shop" "Get More Aliens" "$HOME_WINDOW" open_alien_shop
reopen_five_times "coin shop" "Get More Coins" "$HOME_WINDOW" open_coin_shop
open_coin_shop
wait_for_screen_count 2
COIN_SHOP=$(screen_window | grep -vx "$HOME_WINDOW")
reopen_five_times "tapping screen" Earth "$COIN_SHOP" go_tapping
leave "Get More Coins"
wait_for_screen_count 1

# A second launch brings the game forward from behind another program's
# window: a game in another folder, which has the keyboard now.
open_alien_shop
wait_for_screen_count 2
shop=$(screen_window | grep -vx "$HOME_WINDOW")
OTHER="$WORK/other"
mkdir -p "$OTHER"
cp "$SOUNDS"/*.wav "$OTHER/"
(cd "$OTHER" && exec "$GAME") >"$WORK/other.log" 2>&1 &
PIDS+=($!)
eventually shows_screens 3 || fail "the game in another folder did not start"
other=$(newest_screen "$HOME_WINDOW" "$shop")
eventually active_is "$other" || fail "on $DESKTOP_NAME the game in another folder did not get the keyboard"
(cd "$FOLDER" && exec timeout 10 "$GAME") >"$WORK/second.log" 2>&1 || fail "the second launch failed"
eventually active_is "$shop" ||
    fail "on $DESKTOP_NAME a second launch left $(xdotool getactivewindow) in front, not the game's alien shop"
pass "on $DESKTOP_NAME a second launch brings the screen the player was on forward with the keyboard"
quit_game
