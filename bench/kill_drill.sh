#!/usr/bin/env bash
# Kill drill: the real game in a private X session, its player name typed
# without a pause (every keystroke a save), killed with SIGKILL at a random
# moment of the typing, again and again. After each kill the save file must be
# whole (not missing, empty, cut short or made of two saves), its name one
# that the player had typed so far and the rest as it was; the next start must
# show that name and leave no temporary file in the game folder.
# Usage: bench/kill_drill.sh [kills]   (30 unless told, about 3 s each)
source "$(dirname "$0")/drill_session.sh"
kills=${1:-30}

# What the kill left: "STATUS NAME" with STATUS ok, missing, empty, short,
# mixed (not one save's bytes) or untyped (a whole file whose name is no
# beginning of what was typed).
savefile_after_kill() {
    /usr/bin/python3 - "$FOLDER/Savefile.txt" "$1" "$WORK/rest" <<'PY'
import sys
path, typed, rest = sys.argv[1], sys.argv[2].encode(), open(sys.argv[3], "rb").read()
try:
    data = open(path, "rb").read()
except FileNotFoundError:
    print("missing "); sys.exit()
name = data.split(b"\r\n", 1)[0]
whole = name + b"\r\n" + rest
if not data:
    status = "empty"
elif data == whole and b"\n" not in name and b"\r" not in name:
    status = "ok" if typed.startswith(name) else "untyped"
elif whole.startswith(data):
    status = "short"
else:
    status = "mixed"
print(status, name.decode("cp1252"))
PY
}

start_x
start_accessibility
with_sounds
with_coins 1234
tail -c +3 "$FOLDER/Savefile.txt" >"$WORK/rest" # all but the empty name's line end
expected=
for ((round = 0; round <= kills; round++)); do
    start_game
    if ! eventually shows_screens 1; then
        count "failed starts"
        kill_game
        break
    fi
    HOME_WINDOW=$(screen_window)
    count starts
    # The start loaded what the kill left and cleared up after it.
    count "left after the next start" "$(others_in_folder)"
    open_tab Profile
    if [ "$round" -gt 0 ]; then
        shown=$(shown_text Profile role:text)
        if [ "$shown" = "$expected" ]; then count "names shown as saved"; else
            count "names shown wrong"
            echo "start $round: the name shown is \"$shown\", the file held \"$expected\"" >&2
        fi
    fi
    [ "$round" -lt "$kills" ] || break

    # A fresh name, typed from an empty field, so that any name in the file
    # tells which keystroke saved it.
    type_into Profile role:text ""
    xdotool key --clearmodifiers ctrl+a BackSpace
    eventually line_is 1 "" || fail "clearing the name was not saved"
    typed="Round $round $(random_letters 60)"
    xdotool type --delay 5 "$typed" &
    typist=$!
    sleep_between 30 450
    kill_game
    # The typist types on into nowhere: stopped between a key's press and its
    # release, it would leave that key held down, and the next round's first
    # press of it would be lost.
    wait "$typist" || true
    count kills
    count "left by the kills" "$(others_in_folder)"
    result=$(savefile_after_kill "$typed")
    status=${result%% *} expected=${result#* }
    count "$status"
    [ "$status" = ok ] || echo "kill $((round + 1)): the save file is $status, its name \"$expected\", typed \"$typed\"" >&2
    count "letters in the files" "$(( ${#expected} ))"
done
[ "$(counted kills)" -eq "$kills" ] && game_running && quit_game

echo "kill drill: $(counted kills) kills while the name was typed, $(counted starts) starts, $(counted 'failed starts') failed"
echo "  whole files $(counted ok), missing $(counted missing), empty $(counted empty), short $(counted short)," \
    "mixed $(counted mixed), a name never typed $(counted untyped); $(counted 'letters in the files') letters saved"
echo "  next start showed the saved name $(counted 'names shown as saved'), another $(counted 'names shown wrong')"
echo "  temporary files left by the kills $(counted 'left by the kills'), left after the next start $(counted 'left after the next start')"
[ "$(counted ok)" -eq "$kills" ] && [ "$(counted 'names shown as saved')" -eq "$kills" ] &&
    [ "$(counted 'left after the next start')" -eq 0 ] && [ "$(counted 'failed starts')" -eq 0 ]
