# What a player does on the game's screens: reads what a screen shows and
# clicks and types where the screen shows it, both found through the
# accessibility bus. Source it after xsession.sh and begin with start_playing.
#
# A screen is named by something only it shows: "Profile" (a tab of the home
# screen), "Typing Easy", "Get More Aliens", "Get More Coins", "Earth".
# Elements are named as screen_text.py describes.

SCREEN_TEXT="$(dirname "${BASH_SOURCE[0]}")/screen_text.py"

# Starts the game in a fresh X session, with its screens readable, and waits
# for the home screen.
start_playing() {
    start_x
    start_accessibility
    with_sounds
    start_game
    wait_for_screen_count 1
    HOME_WINDOW=$(screen_window)
}

# Closes the home screen, which ends the game.
quit_game() {
    close_window "$HOME_WINDOW"
    expect_exit 0 "closing the home screen did not end the game cleanly"
}

# Reads the screens as screen_text.py describes. Queries go to the reader of
# the accessibility session (start_accessibility starts it); listening for
# names over a while ("renames", often in the background) and reading without
# that reader start a reader of their own, in the Debian Python, which has the
# accessibility modules.
screen_text() {
    if [ -z "${READER_PID-}" ] || [ "${1-}" = renames ]; then
        /usr/bin/python3 "$SCREEN_TEXT" "$@"
        return
    fi
    local lock queries answers status=0
    # One asker at a time: a query sent from the background waits its turn.
    exec {lock}>>"$WORK/reader.lock"
    flock "$lock"
    exec {queries}<>"$READER_QUERIES" {answers}<>"$READER_ANSWERS"
    ask_screen_reader "$queries" "$answers" "$@" || status=$?
    exec {lock}>&- {queries}>&- {answers}<&-
    return "$status"
}

# Sends one query and prints its answer once it has all of it, so that an
# asker that stops reading (a closed pipe) leaves nothing behind. Lines before
# the answer's own first line are what earlier askers left unread.
ask_screen_reader() {
    local queries=$1 answers=$2 id="$BASHPID.$RANDOM" waited=0 line status out err
    local -a printed=() complaints=()
    shift 2
    printf '%s\0' "$id" "$#" "$@" >&"$queries"
    while :; do
        if IFS= read -r -t 1 line <&"$answers"; then
            [[ $line == "$id "* ]] && break
        elif ! screen_reader_running; then
            echo "the screen reader has ended:" >&2
            cat "$WORK/reader.log" >&2
            return 2
        elif ((++waited >= 60)); then
            echo "the screen reader did not answer within a minute" >&2
            return 2
        fi
    done
    read -r _ status out err <<<"$line"
    for ((; out > 0; out--)); do IFS= read -r line <&"$answers" && printed+=("$line"); done
    for ((; err > 0; err--)); do IFS= read -r line <&"$answers" && complaints+=("$line"); done
    [ "${#printed[@]}" -eq 0 ] || printf '%s\n' "${printed[@]}"
    [ "${#complaints[@]}" -eq 0 ] || printf '%s\n' "${complaints[@]}" >&2
    return "$status"
}

# A reader that has ended stays a zombie until the test's shell waits for it.
screen_reader_running() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$READER_PID/stat" && [ "$state" != Z ]
}

shown_text() {
    screen_text text "$1" "$2" 2>/dev/null || true
}

shows() {
    [ "$(shown_text "$1" "$2")" = "$3" ]
}

expect_shown() {
    local screen=$1 element=$2 want=$3
    eventually shows "$screen" "$element" "$want" ||
        fail "\"$element\" on the screen with \"$screen\" shows \"$(shown_text "$screen" "$element")\", expected \"$want\""
}

# Prints the text of an element once it shows some.
text_once_shown() {
    eventually has_text "$1" "$2" || fail "\"$2\" on the screen with \"$1\" shows nothing"
    shown_text "$1" "$2"
}

has_text() {
    [ -n "$(shown_text "$1" "$2")" ]
}

# Prints "x y", the centre of an element, once its screen shows it.
place_of() {
    eventually screen_text centre "$1" "$2" || fail "\"$2\" is not shown on the screen with \"$1\""
    screen_text centre "$1" "$2"
}

# Presses the controls of a screen one after the other, as a screen reader
# does: where there is no pointer or keyboard to send clicks and keys with (a
# compositor without input devices), or where the keys must not be the test's.
press() {
    local screen=$1 element
    shift
    for element in "$@"; do
        eventually screen_text press "$screen" "$element" || fail "could not press \"$element\" on the screen with \"$screen\""
    done
}

# A pointer already in place is not moved: a move waited for (--sync) would
# wait for a motion that never comes, as when one screen's Back is clicked
# and the screen below has its Back at the same place.
click_at() {
    if [ "$(xdotool getmouselocation | cut -d ' ' -f 1-2)" = "x:$1 y:$2" ]; then
        xdotool click 1
    else
        xdotool mousemove --sync "$1" "$2" click 1
    fi
}

click_on() {
    local place
    place=$(place_of "$1" "$2")
    # shellcheck disable=SC2086 # "x y" are two arguments
    click_at $place
}

# Clicks into an entry and types there once it has the keyboard.
type_into() {
    local screen=$1 entry=$2 text=$3
    click_on "$screen" "$entry"
    eventually screen_text focused "$screen" "$entry" || fail "clicking into \"$entry\" did not give it the keyboard"
    xdotool type --delay 40 "$text"
}

leave() {
    click_on "$1" Back
}

open_tab() {
    click_on Profile "tab:$1"
}

open_alien_shop() {
    open_tab Profile
    click_on Profile "button:Get more aliens"
}

open_coin_shop() {
    open_tab Profile
    click_on Profile "button:Get more coins"
}

# Clicks a difficulty and starts its game by pressing OK in the start box.
start_typing_game() {
    open_tab Home
    click_on Home "$1"
    press_ok "$(wait_for_box Zephyrand)"
}

# Starts an Easy game from the keyboard: Tab until its button has the
# keyboard, then the key given (space or Return), and Return in the start box.
start_typing_game_from_keyboard() {
    local key=$1 tabs
    open_tab Home
    for ((tabs = 0; tabs < 12; tabs++)); do
        screen_text focused Home Easy 2>/dev/null && break
        xdotool key --clearmodifiers Tab
        sleep 0.1
    done
    screen_text focused Home Easy || fail "Tab never brought the keyboard to \"Easy\""
    xdotool key --clearmodifiers "$key"
    press_ok "$(wait_for_box Zephyrand)"
}

# Waits out a typing game played to its end and prints the text of its end
# box, which names the box on the screen; fails after 100 seconds.
wait_for_end_box() {
    local coins announcement deadline=$((SECONDS + 100))
    coins=$(shown_text "Typing Easy" "after:Coins:")
    announcement="Congratulations! You earned $coins coins."
    until shows "$announcement" "$announcement" "$announcement"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.5
    done
    echo "$announcement"
}

# The player clicks into the entry and types.
type_into_entry() {
    type_into "Typing Easy" role:text "$1"
}

# The letters as the game spells them for a screen reader's listener:
# "LUFu" is "capital L, capital U, capital F, u".
spelt() {
    local letters=$1 index letter spoken=()
    for ((index = 0; index < ${#letters}; index++)); do
        letter=${letters:index:1}
        [[ $letter == [A-Z] ]] && letter="capital $letter"
        spoken+=("$letter")
    done
    local IFS=$'\t'
    sed 's/\t/, /g' <<<"${spoken[*]}"
}

# The player types at once: the entry has the keyboard from the start.
type_keys() {
    eventually screen_text focused "Typing Easy" role:text || fail "the entry does not have the keyboard"
    xdotool type --delay 40 "$1"
}

buy_alien() {
    click_on "Get More Aliens" "button:Buy $1"
}

go_tapping() {
    click_on "Get More Coins" "button:Earn by tapping Earth"
}

upgrade_tapping_power() {
    click_on "Get More Coins" "button:Upgrade tapping power"
}

# Taps the Earth that many times and sees each tap earn its coins. Each tap
# lands away from the last: a press that far from the one before is never
# taken as a double click, however quick.
tap_earth() {
    local taps=$1 coins_per_tap=$2 x y tap coins
    read -r x y <<<"$(place_of Earth Earth)"
    coins=$(shown_text Earth "about:Coins of this visit")
    for ((tap = 0; tap < taps; tap++)); do
        click_at $((x - 50 + 25 * (tap % 5))) "$y"
        coins=$((coins + coins_per_tap))
        expect_shown Earth "about:Coins of this visit" "$coins"
    done
}
