#!/usr/bin/env bash
# What a player hears from Orca, the screen reader Debian ships, with its
# speech off and each utterance written to its debug file ("SPEECH OUTPUT"):
# every string dealt is spelt once, each capital called so; a purchase tells
# the new totals; a refused purchase its message.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
# Under the sanitizers, whole stacks: the one allocation Qt's accessibility
# bridge keeps for a listening screen reader is known by its caller
# (tests/lsan.supp).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# Orca, with preferences of its own in the test's folder, once it listens.
# Orca writes its debug file in blocks of some kilobytes, so the last thing
# it said could wait there unseen; here it writes each line as it comes.
# Orca allows one of itself per user: it looks for another process named
# "orca" of the user, and ends it when told to replace it. Among its own
# processes this one meets none, and it keeps its interpreter's name rather
# than naming itself "orca", so that the player's own screen reader, or
# another test's, neither refuses to start beside it nor ends it. Where it
# cannot have processes of its own, one already running is left alone and
# the test is skipped.
start_orca() {
    if ! own_processes_possible && pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "SKIP: another Orca of this user runs, and no process namespace can be made here to start one beside it"
        exit 77
    fi
    ORCA_LOG="$WORK/orca.log"
    mkdir -p "$WORK/orca-settings"
    HOME="$WORK" "${OWN_PROCESSES[@]}" /usr/bin/python3 -c '
import builtins, runpy, sys, types
keeps_its_name = types.ModuleType("setproctitle")
keeps_its_name.setproctitle = lambda name: None
sys.modules["setproctitle"] = keeps_its_name
log = sys.argv[-1].split("=", 1)[1]
open_in_blocks = builtins.open
def open_by_lines(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return open_in_blocks(file, mode, *args, **kwargs)
builtins.open = open_by_lines
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
' --disable speech --user-prefs "$WORK/orca-settings" --debug-file="$ORCA_LOG" \
        >"$WORK/orca.out" 2>&1 &
    PIDS+=($!)
    await "Orca to start its registry (\"ORCA: Starting ATSPI registry\" in its debug file)" "$WORK/orca.out" \
        grep -q "ORCA: Starting ATSPI registry" "$ORCA_LOG"
}

# Everything Orca said, one utterance a line.
utterances() {
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" "$ORCA_LOG"
}

# How many times Orca said exactly that.
times_said() {
    utterances | grep -cxF -- "$1" || true
}

# Waits until Orca has said that, as a player waits to hear it, and checks
# it was said that many times in all (once unless told). Orca can fall some
# seconds behind on a busy machine.
expect_said() {
    local utterance=$1 why=$2 times=${3:-1} deadline=$((SECONDS + 30))
    until [ "$(times_said "$utterance")" -ge "$times" ]; do
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "Orca did not say \"$utterance\" ($why); it said:$(printf '\n  %s' "$(utterances | tail -n 12)")"
        sleep 0.05
    done
    [ "$(times_said "$utterance")" -eq "$times" ] ||
        fail "Orca said \"$utterance\" $(times_said "$utterance") times, expected $times ($why)"
}

# Presses a button as a player who does not see the screen does: Tab until
# it has the keyboard, then Space. (Orca, behind with its events, takes a
# click's release for the box the click opened, and so never reads it.)
press_from_keyboard() {
    local screen=$1 button=$2 tabs
    for ((tabs = 0; tabs < 12; tabs++)); do
        screen_text focused "$screen" "$button" 2>/dev/null && break
        xdotool key --clearmodifiers Tab
        sleep 0.1
    done
    screen_text focused "$screen" "$button" || fail "Tab never brought the keyboard to \"$button\""
    xdotool key --clearmodifiers space
}

start_x
start_accessibility
start_orca
with_sounds
# 150 coins, capital letters on.
printf '%s\r\n' "" 150 0 "//Types of aliens amount:" "0 owned" "0 owned" "0 owned" "0 owned" TRUE \
    "//Coins per tap, Tapping Power Level:" 1 1 "//Facebook Like, Twitter Follow:" FALSE FALSE \
    >"$FOLDER/Savefile.txt"
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
expect_said "Zephyrand – Home." "the home screen's window"

# The first string is heard as the entry gets the keyboard back from the
# start box; each next one as it is dealt. Until a string with a capital has
# come, strings keep coming.
start_typing_game Easy
word=$(text_once_shown "Typing Easy" "about:Word to type")
coins=$(shown_text "Typing Easy" "after:Coins:")
expect_said "$(spelt "$word") text." "the entry, with the first string"
capitals=0
declare -A times_dealt
for ((dealt = 1; dealt <= 3 || (capitals == 0 && dealt <= 10); dealt++)); do
    type_keys "$word"
    coins=$((coins + 2))
    expect_shown "Typing Easy" "after:Coins:" "$coins"
    word=$(text_once_shown "Typing Easy" "about:Word to type")
    [[ $word == *[A-Z]* ]] && capitals=$((capitals + 1))
    times_dealt[$word]=$((${times_dealt[$word]:-0} + 1))
    expect_said "$(spelt "$word")." "string $((dealt + 1)) dealt" "${times_dealt[$word]}"
done
[ "$capitals" -gt 0 ] || fail "no string with a capital came"
pass "each string dealt is spelt once, capitals called so"

# Each wrong letter is told once as it is typed, with the letter it was
# typed for (no digit is ever dealt); mending them tells nothing.
first_slip="1 for $(spelt "${word:0:1}")."
second_slip="2 for $(spelt "${word:1:1}")."
type_keys 1
expect_said "$first_slip" "the first wrong letter"
type_keys 2
expect_said "$second_slip" "the second wrong letter"
xdotool key BackSpace BackSpace
expect_shown "Typing Easy" role:text ""
[ "$(times_said "$first_slip")" -eq 1 ] && [ "$(times_said "$second_slip")" -eq 1 ] ||
    fail "a wrong letter was told more than once, or mending them was told"
pass "each wrong letter is told once, as typed for the letter wanted"
leave "Typing Easy"

open_alien_shop
buy_alien "Standard Alien"
expect_said "Total Coins: 50, Total Aliens: 1." "the totals after buying a Standard Alien"

# The shop opened anew tells no old news; Orca reads what comes after in order.
leave "Get More Aliens"
open_alien_shop
press_from_keyboard "Get More Aliens" "button:Buy Mutant Giant Alien"
box=$(wait_for_box Zephyrand)
expect_said "You do not have enough coins to buy this alien." "the box refusing a Mutant Giant Alien"
press_ok "$box"
[ "$(times_said "Total Coins: 50, Total Aliens: 1.")" -eq 1 ] || fail "the shop opened anew told the old totals again"
pass "a refused purchase tells its message; a shop opened anew tells no old news"
leave "Get More Aliens"

open_coin_shop
upgrade_tapping_power
expect_said "Total Coins: 48, Total Aliens: 1." "the totals after upgrading the tapping power"
pass "a purchase tells the new totals, in either shop"
leave "Get More Coins"
quit_game
