#!/usr/bin/env bash
# The game's sounds reaching a real sound server: a PulseAudio server of the
# test's own, playing into a sink that goes nowhere. The game hands each sound
# file to the server once and starts it there by name for every keystroke and
# purchase; what it left in the server goes when it ends, or, when it was
# killed, at the next start.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"

# The sounds one game keeps in the server, by their names.
samples_of() {
    pactl list short samples | awk -v game="zephyrand-$1-" 'index($2, game) == 1 { print $2 }'
}
sample_count_is() {
    [ "$(samples_of "$1" | wc -l)" -eq "$2" ]
}
# Each sound started in the server is a new sink input there.
sounds_started() {
    grep -c "'new' on sink-input" "$WORK/events" || true
}
more_sounds_than() {
    [ "$(sounds_started)" -gt "$1" ]
}
# The server's events, from a server started afresh too.
watch_sound_server() {
    pactl subscribe >>"$WORK/events" 2>&1 &
    PIDS+=($!)
}
restart_sound_server() {
    kill "$SOUND_SERVER"
    wait "$SOUND_SERVER" 2>/dev/null || true
    start_sound_server
    SOUND_SERVER=${PIDS[-1]}
    watch_sound_server
}
entry_shows() {
    shows "Typing Easy" role:text "$1"
}
# The game is connected to the server.
game_is_a_client() {
    pactl list clients | grep -q "application.process.id = \"$GAME_PID\""
}

start_x
start_accessibility
start_sound_server
SOUND_SERVER=${PIDS[-1]}
watch_sound_server
with_sounds
with_coins 500
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
first_game=$GAME_PID

# The home screen plays nothing and keeps nothing in the server.
sleep 1
sample_count_is "$first_game" 0 || fail "the home screen loaded sounds: $(samples_of "$first_game")"
start_typing_game Easy
# "type.wav" is ready in the server before the first key.
eventually sample_count_is "$first_game" 1 || fail "the typing screen's sound was not loaded: $(samples_of "$first_game")"
before=$(sounds_started)
type_into_entry a
eventually more_sounds_than "$before" || fail "a keystroke started no sound"
game_is_a_client || fail "the game that plays sounds is no client of the sound server"
# The sound kept is the file's: 16-bit mono at 22050 Hz, as type.wav is.
pactl list samples | grep -q 'Sample Specification: s16le 1ch 22050Hz' ||
    fail "the server holds no sound of type.wav's format"
pass "a keystroke plays its sound through the sound server, loaded before the first key"

# Killed outright, the game cannot take its sounds back; the next game does,
# as soon as it first wants a sound.
kill -9 "$first_game"
wait "$first_game" 2>/dev/null || true
sample_count_is "$first_game" 1 || fail "a killed game's sound was not where it left it"
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
open_alien_shop
eventually sample_count_is "$first_game" 0 || fail "the killed game's sounds were left in the server"
eventually sample_count_is "$GAME_PID" 1 || fail "the alien shop's sound was not loaded: $(samples_of "$GAME_PID")"
pass "the sounds a killed game left in the server go at the next start"

before=$(sounds_started)
buy_alien "Standard Alien"
eventually more_sounds_than "$before" || fail "buying an alien started no sound"
pass "a purchase plays its sound through the sound server"

leave "Get More Aliens"
quit_game
sample_count_is "$GAME_PID" 0 || fail "the game left its sounds in the server: $(samples_of "$GAME_PID")"
pass "a game that ends takes its sounds out of the server"

# The server restarts under a running game, which it no longer knows: the
# next keystroke connects again, hands over the typing sound and plays it.
# Digits are typed: no dealt string holds one, so the entry keeps them all.
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
start_typing_game Easy
eventually sample_count_is "$GAME_PID" 1 || fail "the typing screen's sound was not loaded: $(samples_of "$GAME_PID")"
type_into_entry 1
restart_sound_server
sample_count_is "$GAME_PID" 0 || fail "the restarted server still knows the game's sounds"
before=$(sounds_started)
type_keys 2
eventually sample_count_is "$GAME_PID" 1 || fail "the game did not hand its sound to the restarted server"
eventually more_sounds_than "$before" || fail "a keystroke after the restart started no sound"
pass "sounds come back after the sound server restarts"

# A server that stops answering (stopped outright) holds neither a keystroke
# nor the game's end. The game asks it to take its sound back without
# waiting for the answer; the server does so once it runs again.
kill -STOP "$SOUND_SERVER"
type_keys 3
eventually entry_shows 123 || fail "with the sound server stopped, the entry shows \"$(shown_text "Typing Easy" role:text)\""
started=$(date +%s%N)
quit_game
took_ms=$((($(date +%s%N) - started) / 1000000))
kill -CONT "$SOUND_SERVER"
eventually sample_count_is "$GAME_PID" 0 || fail "the game's sound stayed in the server: $(samples_of "$GAME_PID")"
pass "a stopped sound server holds neither the keys nor the game's end (it ended in $took_ms ms)"

# With the sounds switched off in the game's settings the game never talks
# to the server: no sound kept there, none started by a keystroke. A missing
# "type.wav" still stops the keystroke with "File not found".
printf '[General]\nSounds=false\n' >"$FOLDER/Settings.ini"
start_game
wait_for_screen_count 1
HOME_WINDOW=$(screen_window)
before=$(sounds_started)
start_typing_game Easy
type_keys a
expect_shown "Typing Easy" role:text a
sleep 1
sample_count_is "$GAME_PID" 0 || fail "with the sounds off the game loaded sounds: $(samples_of "$GAME_PID")"
[ "$(sounds_started)" -eq "$before" ] || fail "with the sounds off a keystroke started a sound"
! game_is_a_client || fail "with the sounds off the game connected to the sound server"
pass "with the sounds off a keystroke sends nothing to the sound server"

rm "$FOLDER/type.wav"
xdotool type b
error_box=$(wait_for_box Error)
eventually screen_text window "File not found." || fail "the error box does not say \"File not found.\""
press_ok "$error_box"
! game_is_a_client || fail "with the sounds off the game connected to the sound server"
pass "with the sounds off a missing type.wav still stops a keystroke with \"File not found\""

cp "$SOUNDS/type.wav" "$FOLDER/"
leave "Typing Easy"
wait_for_screen_count 1
quit_game
