#!/usr/bin/env bash
# At the scales players set on a 1920 × 1080 screen, every row of the shops
# can be reached: the window is made to fit the screen, and what no longer
# fits in it scrolls, so the last alien can still be bought.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
source "$(dirname "$0")/desktops.sh"

start_x_server 1920x1080
openbox --sm-disable >/dev/null 2>&1 &
PIDS+=($!)
eventually openbox_ready || fail "the window manager did not start"
start_accessibility
with_sounds

# The element's centre lies inside its screen's window (screen_text refuses
# one scrolled out of sight).
in_sight() {
    screen_text centre "$1" "$2"
}

for scale in 1.25 1.5 2; do
    with_coins 5000
    QT_SCALE_FACTOR=$scale start_game
    # Scaled, the windows are no longer 522 × 574 pixels of the screen.
    eventually screen_text window Profile || fail "at scale $scale the game showed no home screen"
    HOME_WINDOW=$(windows_named Zephyrand | head -n 1)
    # Scaled, the pointer's pixels are not the ones a screen reader is told:
    # the player's way here is the keyboard, and a screen reader's presses.
    eventually screen_text press Profile "tab:Profile" || fail "at scale $scale no Profile tab"
    eventually screen_text press Profile "button:Get more aliens" || fail "at scale $scale no \"Get more aliens\""
    eventually screen_text window "Get More Aliens" || fail "at scale $scale the alien shop did not open"
    # The player tabs to the last row's button; the page scrolls it into sight.
    for _ in $(seq 12); do
        screen_text focused "Get More Aliens" "button:Buy Mutant Giant Alien" && break
        xdotool key Tab
        sleep 0.1
    done
    screen_text focused "Get More Aliens" "button:Buy Mutant Giant Alien" ||
        fail "at scale $scale Tab never reached the last alien's button"
    eventually in_sight "Get More Aliens" "button:Buy Mutant Giant Alien" ||
        fail "at scale $scale the last alien's button is out of sight with the keyboard on it"
    xdotool key space
    expect_shown "Get More Aliens" "after:1000 coins" "1 owned"
    # The whole row is in sight, down to its owned count at its foot.
    in_sight "Get More Aliens" "after:1000 coins" ||
        fail "at scale $scale the last alien's owned count is out of sight"
    pass "at scale $scale the last alien can be reached and bought"
    close_window "$HOME_WINDOW"
    expect_exit 0 "closing the home screen did not end the game at scale $scale"
done
