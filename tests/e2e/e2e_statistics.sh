#!/usr/bin/env bash
# The typing figures of a real game: shown while it runs and once it is over,
# kept in the history through a kill -9 right after the game's end, and shown
# on the home screen's Statistics tab, all read as a screen reader reads them.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"

HISTORY="$FOLDER/TypingHistory.txt"

# Writes history lines as the game writes them, each with its checksum;
# "game SECONDS LETTERS RIGHT STRINGS" for an Easy game without capitals.
history_lines() {
    /usr/bin/python3 - "$@" <<'PY'
import sys, zlib
for game in sys.argv[1:]:
    seconds, letters, right, strings = game.split()
    line = f"game 1765800000 Easy 0 {seconds} {letters} {right} {strings} -"
    sys.stdout.write(f"{line} *{zlib.crc32(line.encode()):08x}\r\n")
PY
}

# Prints "LETTERS RIGHT STRINGS" of each whole game line whose checksum holds.
kept_games() {
    /usr/bin/python3 - "$HISTORY" <<'PY'
import sys, zlib
for line in open(sys.argv[1], encoding="latin-1").read().splitlines():
    content, mark, crc = line.rpartition(" *")
    fields = content.split(" ")
    if mark and fields[0] == "game" and f"{zlib.crc32(content.encode('latin-1')):08x}" == crc:
        print(fields[5], fields[6], fields[7])
PY
}

# Two slow games played before, and a line a crash damaged between them.
{
    history_lines "90 7 6 2"
    printf 'game 1765800001 Easy 0 90 4\r\n'
    history_lines "90 3 3 1"
} >"$HISTORY"

# The game is played on a clock three times as fast: 30 seconds, time
# enough for its three strings.
with_clock_times 3
start_playing
open_tab Statistics
expect_shown Statistics "about:Games played" "Games played: 2"
# Each figure is read out with what it is, not as a bare number.
expect_shown Statistics "about:Best speed on Easy" "Best speed on Easy: 4 a minute"
expect_shown Statistics "about:Best accuracy on Easy" "Best accuracy on Easy: 100%"
expect_shown Statistics "about:Games on Hard" "Games on Hard: 0"
grep -q "TypingHistory.txt, line 2 skipped" "$WORK/game.log" || fail "the damaged line was not told on standard error"
pass "the Statistics tab shows the games kept, the damaged line skipped and told"

# Three strings typed right, with two wrong letters mended on the way: a digit
# is never in a dealt string.
start_typing_game Easy
right=0
for wrong in 1 9 ""; do
    word=$(text_once_shown "Typing Easy" "about:Word to type")
    if [ -n "$wrong" ]; then
        type_keys "$wrong"
        expect_shown "Typing Easy" role:text "$wrong"
        xdotool key BackSpace
        expect_shown "Typing Easy" role:text ""
    fi
    type_keys "$word"
    right=$((right + ${#word}))
    expect_shown "Typing Easy" role:text ""
done
pass "three strings typed with two wrong letters mended on the way"

accuracy=$(((right * 100 + (right + 2) / 2) / (right + 2)))
expect_shown "Typing Easy" "about:Accuracy" "Accuracy: $accuracy%"
pass "the running accuracy counts the two wrong letters"

speed=$(((right * 60 + 45) / 90))
words=$(((right * 12 + 45) / 90))
announcement="Congratulations! You earned 8 coins."
deadline=$((SECONDS + 100))
until shows "$announcement" "$announcement" "$announcement"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game's end was not announced"
    sleep 0.5
done
expect_shown "Typing Easy" "about:This game" "This game: $speed characters a minute ($words words), $accuracy% right, 3 strings."
expect_shown "Typing Easy" "about:Against your best" "A new best speed on Easy!"
pass "the game's figures are shown under the end box, a new best told"

# A crash right after the end: every game before and this one are kept.
kill -KILL "$GAME_PID"
wait "$GAME_PID" || true
[ "$(kept_games)" = "$(printf '%s\n' "7 6 2" "3 3 1" "$((right + 2)) $right 3")" ] ||
    fail "the history after kill -9 holds: $(kept_games | tr '\n' ';')"
pass "a kill -9 after the game's end keeps every game"

start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
open_tab Statistics
expect_shown Statistics "about:Games played" "Games played: 3"
expect_shown Statistics "about:Best speed on Easy" "Best speed on Easy: $speed a minute"
expect_shown Statistics "about:Games on Easy" "Games on Easy: 3"
quit_game
pass "the next start shows the game on the Statistics tab"
