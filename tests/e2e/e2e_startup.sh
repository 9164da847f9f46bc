#!/usr/bin/env bash
# Starting the real game in a fresh folder: the default save file, and the
# start-ups that cannot finish.
source "$(dirname "$0")/xsession.sh"
start_x

# A first start writes the default file and shows the home screen.
with_sounds
start_game
wait_for_screen_count 1
home=$(screen_window)
is_default_savefile "$FOLDER/Savefile.txt" || fail "the default save file differs"
close_window "$home"
expect_exit 0 "closing the home screen did not end the game cleanly"
pass "a first start writes the default save file"

# Every name in the game folder with its kind, size, time and link, and the
# bytes of every regular file.
folder_state() {
    find "$FOLDER" -printf '%P %y %s %T@ %l\n' | sort
    find "$FOLDER" -type f -exec md5sum {} + | sort
}

save_file_with_level() {
    printf '%s\r\n' Ann 5 0 x '0 owned' '0 owned' '0 owned' '0 owned' FALSE x 1 "$1" x FALSE FALSE >"$FOLDER/Savefile.txt"
}

# A save file the game cannot take stops the start at once: the error box
# names the reason, the file and the folder, OK ends the game with exit code 1
# within a second, and nothing in the folder changes.
bad_save_files=(
    "level lots|save_file_with_level lots|'lots' is not a valid integer value"
    "level 0|save_file_with_level 0|'0' is not a valid tapping power level"
    "level -1|save_file_with_level -1|'-1' is not a valid tapping power level"
    "level \$FFFFFFFF|save_file_with_level '\$FFFFFFFF'|'\$FFFFFFFF' is not a valid tapping power level"
    "named pipe|mkfifo \"\$FOLDER/Savefile.txt\"|Cannot read Savefile.txt: it is not a regular file"
    "folder|mkdir \"\$FOLDER/Savefile.txt\"|Cannot write Savefile.txt"
    "link to /dev/zero|ln -s /dev/zero \"\$FOLDER/Savefile.txt\"|Cannot read Savefile.txt: it is not a regular file"
)
for row in "${bad_save_files[@]}"; do
    IFS='|' read -r name make reason <<<"$row"
    rm -rf "$FOLDER/Savefile.txt"
    eval "$make"
    before=$(folder_state)
    start_game
    box=$(wait_for_box "Application Error")
    pressed=$(date +%s%N)
    press_ok "$box"
    expect_exit 1 "$name: the start did not end with exit code 1"
    (( ($(date +%s%N) - pressed) / 1000000 <= 1000 )) || fail "$name: the game took over a second to end"
    grep -qF -- "$reason" "$WORK/game.log" || fail "$name: the reason was not told"
    grep -qxF "File: Savefile.txt" "$WORK/game.log" || fail "$name: the file was not named"
    grep -qxF "Folder searched: $FOLDER" "$WORK/game.log" || fail "$name: the folder was not named"
    [ "$(folder_state)" = "$before" ] || fail "$name: the game folder was changed"
    pass "a save file with $name stops the start and leaves the folder alone"
done

# Without its shop sound the game does not start.
rm "$FOLDER/buy.wav"
rm "$FOLDER/Savefile.txt"
start_game
box=$(wait_for_box "Application Error")
press_ok "$box"
expect_exit 1 "a missing buy.wav did not end the start with exit code 1"
grep -q "File not found" "$WORK/game.log" || fail "the reason was not told"
grep -qxF "File: buy.wav" "$WORK/game.log" || fail "the sound was not named"
grep -qxF "Folder searched: $FOLDER" "$WORK/game.log" || fail "the folder was not named"
pass "a missing sound stops the start"

# A command line the game does not understand is told on standard error and
# ends the program with exit code 1 before anything needs a display: the same
# with no display at all as on the desktop, and nothing in the folder changes.
# The toolkit's own options, with their values, are no such thing.
with_sounds
rm -f "$FOLDER/Savefile.txt"
bad_command_lines=(
    "--bogus|Zephyrand: Unknown option 'bogus'."
    "-bogus|Zephyrand: Unknown option 'bogus'."
    "-platform xcb -style=Fusion -reverse --bogus|Zephyrand: Unknown option 'bogus'."
    "-qwindowtitle --bogus -bogus|Zephyrand: Unknown option 'bogus'."
    "-style|Zephyrand: Unknown option 'style'."
    "--game-folder|Zephyrand: Missing value after '--game-folder'."
)
for row in "${bad_command_lines[@]}"; do
    IFS='|' read -r options message <<<"$row"
    for display in none "$DISPLAY"; do
        before=$(folder_state)
        code=0
        (cd "$FOLDER" && if [ "$display" = none ]; then
            exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$GAME" $options
        else
            exec timeout 10 "$GAME" $options
        fi) >"$WORK/out.log" 2>"$WORK/err.log" || code=$?
        [ "$code" -eq 1 ] || fail "$options (display $display): exit code $code, expected 1; stderr: $(cat "$WORK/err.log")"
        [ "$(cat "$WORK/err.log")" = "$message" ] ||
            fail "$options (display $display): standard error says: $(cat "$WORK/err.log")"
        [ ! -s "$WORK/out.log" ] || fail "$options (display $display): standard output says: $(cat "$WORK/out.log")"
        [ "$(folder_state)" = "$before" ] || fail "$options (display $display): the game folder was changed"
    done
    pass "\"$options\" is told and ends with exit code 1, with no display and with one"
done

# --help-all lists the toolkit's options too, with no display as with one.
for display in none "$DISPLAY"; do
    code=0
    if [ "$display" = none ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$GAME" --help-all
    else
        timeout 10 "$GAME" --help-all
    fi >"$WORK/out.log" 2>"$WORK/err.log" || code=$?
    [ "$code" -eq 0 ] || fail "--help-all (display $display): exit code $code; stderr: $(cat "$WORK/err.log")"
    grep -q -- '--game-folder <folder>' "$WORK/out.log" || fail "--help-all (display $display) does not tell of --game-folder"
    grep -q -- '--platform <platformName' "$WORK/out.log" || fail "--help-all (display $display) does not tell of -platform"
done
pass "--help-all answers with no display and with one"

# The toolkit still takes its own options: the X11 instance name and a style.
start_game -name zephyrand-test -style Fusion
wait_for_screen_count 1
window_class=$(xprop -id "$(screen_window)" WM_CLASS)
[ "$window_class" = 'WM_CLASS(STRING) = "zephyrand-test", "Zephyrand"' ] ||
    fail "-name did not reach the window: $window_class"
close_window "$(screen_window)"
expect_exit 0 "closing the home screen after toolkit options did not end the game cleanly"
pass "the toolkit's own options are taken"
