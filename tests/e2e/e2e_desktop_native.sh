#!/usr/bin/env bash
# On GNOME's compositor chosen by the player for the game itself (the second
# argument: mutter-wayland, desktops.sh), the keys go where the player looks: the start box
# takes Enter as it comes up, and after "<<" (Escape) the keyboard is on the
# screen underneath, so a second Escape leaves that one too.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
source "$(dirname "$0")/desktops.sh"
DESKTOP_NAME=${2:?usage: $0 path/to/zephyrand DESKTOP}
KEYS="$(dirname "$0")/compositor_keys.py"
START_TEXT="When you press [OK] the game will start! Good Luck!"

start_desktop "$DESKTOP_NAME"
start_accessibility
with_sounds
with_coins 500
start_game
eventually screen_text window Profile || fail "on $DESKTOP_NAME the game showed no home screen"

# Keys pressed through the compositor, as its own keyboard would.
press_keys() {
    DBUS_SESSION_BUS_ADDRESS=$COMPOSITOR_BUS /usr/bin/python3 "$KEYS" "$@" ||
        fail "the compositor took no keys"
}

shown() {
    screen_text window "$1"
}

gone() {
    ! screen_text window "$1"
}

for opening in 1 2 3; do
    press Profile "tab:Home" Easy
    eventually shown "$START_TEXT" || fail "on $DESKTOP_NAME the start box did not come up"
    sleep 0.3
    press_keys Return
    eventually gone "$START_TEXT" || fail "on $DESKTOP_NAME Enter did not press OK in the start box at opening $opening"
    eventually shown "Typing Easy" || fail "on $DESKTOP_NAME the typing screen is not shown"
    press_keys Escape
    eventually gone "Typing Easy" || fail "on $DESKTOP_NAME Escape did not leave the typing screen at opening $opening"
done
pass "on $DESKTOP_NAME the start box takes Enter as it comes up, and Escape leaves the typing screen"

for opening in 1 2 3; do
    press Profile "tab:Profile" "button:Get more coins"
    eventually shown "Get More Coins" || fail "on $DESKTOP_NAME the coin shop did not open"
    press "Get More Coins" "button:Earn by tapping Earth"
    eventually shown Earth || fail "on $DESKTOP_NAME the tapping screen did not open"
    sleep 0.3
    press_keys Escape
    eventually gone Earth || fail "on $DESKTOP_NAME Escape did not leave the tapping screen"
    sleep 0.3
    press_keys Escape
    eventually gone "Get More Coins" ||
        fail "on $DESKTOP_NAME after \"<<\" on the tapping screen the keyboard was not on the coin shop (opening $opening)"
done
pass "on $DESKTOP_NAME after \"<<\" on the tapping screen the keyboard is on the coin shop"
kill -TERM "$GAME_PID"
expect_exit 0 "SIGTERM did not end the game on $DESKTOP_NAME"
