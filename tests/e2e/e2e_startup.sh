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
