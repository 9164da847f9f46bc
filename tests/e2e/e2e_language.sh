#!/usr/bin/env bash
# The game speaks the desktop's language, as a screen reader reads it: under
# a German desktop its tabs, buttons, captions, window names and boxes are
# German and its counts the game's own; under LANG=C every text is the game's
# English.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_x
start_accessibility
with_sounds

# Starts the game under the desktop locale given, with nothing else choosing.
start_in() {
    unset LC_ALL LC_MESSAGES LANGUAGE
    LANG=$1 start_game
    wait_for_screen_count 1
    HOME_WINDOW=$(screen_window)
}

# The control lines ("ROLE<tab>NAME") of the screen with that landmark.
controls_of() {
    eventually screen_text controls "$1" || fail "no screen shows \"$1\""
    screen_text controls "$1"
}

expect_controls() {
    local screen=$1 controls
    shift
    controls=$(controls_of "$screen")
    for control in "$@"; do
        grep -qxF "$control" <<<"$controls" || fail "the screen with \"$screen\" has no \"$control\"; it has:
$controls"
    done
}

expect_window() {
    [ "$(screen_text window "$1")" = "$2" ] ||
        fail "the window with \"$1\" is called \"$(screen_text window "$1")\", expected \"$2\""
}

# The command line's answers speak the desktop's language too.
help_in() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" "$GAME" "$2"
}
for option in --help --help-all; do
    help_in de_DE.UTF-8 "$option" | grep -qxF "Ein Tippspiel: Tippe die gezeigten Buchstabenfolgen, verdiene Münzen und gib sie für Aliens aus." ||
        fail "$option does not describe the game in German"
    help_in de_DE.UTF-8 "$option" | grep -q '^Aufruf: ' || fail "$option's usage line is not German"
    help_in fr_FR.UTF-8 "$option" | grep -q "^Un jeu de frappe" || fail "$option does not describe the game in French"
    help_in C "$option" | grep -qxF "A typing game: type the letter strings shown to earn coins, and spend them on aliens." ||
        fail "$option does not describe the game in English under LANG=C"
done
pass "--help and --help-all answer in German, French, and under LANG=C in English"

start_in de_DE.UTF-8
expect_controls Profil "$(printf 'page tab\tStart')" "$(printf 'page tab\tProfil')" "$(printf 'page tab\tInfo')"
expect_window Profil "Zephyrand – Start"
click_on Profil tab:Start
expect_controls Profil "$(printf 'push button\tLeicht')" "$(printf 'push button\tMittel')" "$(printf 'push button\tSchwer')"
[ -n "$(shown_text Profil "Wörter mit 3 bis 4 Buchstaben.")" ] || fail "the length of Easy's words is not told in German"
click_on Profil tab:Profil
[ "$(screen_text name Profil role:text)" = "Spielername:" ] || fail "the name field is not labelled \"Spielername:\""
expect_controls Profil "$(printf 'push button\tMehr Münzen holen')" "$(printf 'check box\tTöne')"
english=$(controls_of Profil | cut -f 2 | grep -xE 'Home|Profile|About|Easy|Get more coins|Sounds' || true)
[ -z "$english" ] || fail "the German home screen still shows: $english"
pass "under a German desktop the home screen's tabs, buttons, captions and window are German"

click_on Profil tab:Start
click_on Profil Leicht
start_text="Wenn du [OK] drückst, geht das Spiel los! Viel Glück!"
eventually screen_text controls "$start_text" || fail "the start box does not say \"$start_text\""
press_ok "$(wait_for_box Zephyrand)"
eventually screen_text controls "Tippen: Leicht" || fail "the typing screen is not titled \"Tippen: Leicht\""
expect_window "Tippen: Leicht" "Zephyrand – Tippen"
expect_controls "Tippen: Leicht" "$(printf 'push button\tZurück')" "$(printf 'push button\tHilfe')"
# The counts are the game's own numbers, after their German captions.
expect_shown "Tippen: Leicht" "after:Münzen:" 2
pass "the typing game starts with a German box, title, controls and captions, its counts untouched"
quit_game

start_in C
expect_controls Profile "$(printf 'page tab\tHome')" "$(printf 'page tab\tProfile')" "$(printf 'page tab\tAbout')"
expect_window Profile "Zephyrand – Home"
click_on Profile tab:Home
expect_controls Profile "$(printf 'push button\tEasy')" "$(printf 'push button\tMedium')" "$(printf 'push button\tHard')"
[ -n "$(shown_text Profile "Words 3 to 4 letters long.")" ] || fail "the length of Easy's words is not told in English"
click_on Profile tab:Profile
[ "$(screen_text name Profile role:text)" = "Player Name:" ] || fail "the name field is not labelled \"Player Name:\""
expect_controls Profile "$(printf 'push button\tGet more coins')" "$(printf 'check box\tSounds')"
click_on Profile tab:Home
click_on Profile Easy
eventually screen_text controls "When you press [OK] the game will start! Good Luck!" || fail "the start box is not in English"
press_ok "$(wait_for_box Zephyrand)"
expect_window "Typing Easy" "Zephyrand – Typing"
expect_shown "Typing Easy" "after:Coins:" 2
pass "under LANG=C every text is the game's English"
quit_game
