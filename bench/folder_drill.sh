#!/usr/bin/env bash
# Folder drill: where the real game plays when its folder is named in odd
# ways. Each start must write its save file in the one folder it should and
# make nothing anywhere else:
#  - --game-folder with bytes that are not UTF-8: that folder, byte for byte;
#  - installed, with HOME unset: the game folder under the home that the
#    password database gives (for the drill an empty file system of its
#    own, with the rest of the system read-only, where the system lets the
#    drill do so: root can);
#  - installed, with a relative XDG_DATA_HOME: that is ignored, and the game
#    plays in ~/.local/share/zephyrand.
# Usage: bench/folder_drill.sh   (a few seconds; needs no display)
source "$(dirname "$0")/drill_session.sh"
export QT_QPA_PLATFORM=offscreen

# The game as installed: its sounds in ../share/games/zephyrand beside it.
installed="$WORK/installed"
mkdir -p "$installed/games" "$installed/share/games/zephyrand"
cp "$GAME" "$installed/games/zephyrand"
cp "$SOUNDS"/*.wav "$installed/share/games/zephyrand/"

# Runs the game from a folder with the arguments given until its save file
# shows in the folder it should play in; ends it with SIGTERM. Prints "ok",
# or what went wrong.
plays_in() {
    local want=$1 from=$2 game
    shift 2
    (cd "$from" && exec "$@") >"$WORK/game.log" 2>&1 &
    game=$!
    for _ in $(seq 200); do
        [ -f "$want/Savefile.txt" ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    if [ -f "$want/Savefile.txt" ]; then echo ok; else echo "no save file in $want: $(tr '\n' ' ' <"$WORK/game.log")"; fi
}

# Everything under a folder, to see what a start made there.
contents() {
    find "$1" -mindepth 1 ! -path "$installed/*" ! -path "$WORK/runtime*" | LC_ALL=C sort
}

# Compares what a start left with what it should have made.
made_only() {
    local what=$1 result=$2 others
    others=$(comm -13 <(printf '%s\n' "$3") <(printf '%s\n' "$4") | grep -v -e '^$' -e "^$5" || true)
    count cases
    if [ "$result" = ok ] && [ -z "$others" ]; then
        count "played where they should and nowhere else"
        return
    fi
    [ "$result" = ok ] || echo "$what: $result" >&2
    [ -z "$others" ] || echo "$what: the game made $(head -n 3 <<<"$others" | tr '\n' ' ')" >&2
}

# --game-folder with bytes that are not UTF-8.
touch "$WORK/game.log"
odd=$(printf '%s/caf\xe9-\xff\xfe' "$WORK")
mkdir -p "$WORK/elsewhere"
before=$(contents "$WORK")
result=$(plays_in "$odd" "$WORK/elsewhere" "$installed/games/zephyrand" --game-folder "$odd")
made_only "--game-folder with bytes that are not UTF-8" "$result" "$before" "$(contents "$WORK")" "$odd"

# A relative XDG_DATA_HOME.
home="$WORK/home"
mkdir -p "$home"
before=$(contents "$WORK")
result=$(HOME=$home XDG_DATA_HOME=relative/data plays_in "$home/.local/share/zephyrand" "$WORK/elsewhere" \
    "$installed/games/zephyrand")
made_only "a relative XDG_DATA_HOME" "$result" "$before" "$(contents "$WORK")" "$home/.local"

# HOME unset: the home of the password database. The game sees it as an
# empty file system of its own, and everything else read-only but the
# drill's folder, so that a game that looks elsewhere makes nothing there.
real_home=$(getent passwd "$(id -u)" | cut -d: -f6)
if unshare -m mount -t tmpfs drill "$real_home" 2>/dev/null; then
    export -f plays_in
    export WORK
    result=$(unshare -m bash -c '
        mount -t tmpfs drill "$1" && mount --bind "$WORK" "$WORK" && mount -o remount,bind,ro / || exit 3
        unset HOME XDG_DATA_HOME
        plays_in "$1/.local/share/zephyrand" "$2" "$3" >"$WORK/home-result"
        find "$1" -mindepth 1 | LC_ALL=C sort >"$WORK/home-made"' drill "$real_home" "$WORK/elsewhere" "$installed/games/zephyrand" &&
        cat "$WORK/home-result") || result="the drill could not hide $real_home"
    made_only "HOME unset" "$result" "" "$(cat "$WORK/home-made" 2>/dev/null)" "$real_home/.local"
else
    count "cases skipped"
    echo "HOME unset: skipped, the system does not let the drill hide $real_home under a file system of its own" >&2
fi

echo "folder drill: $(counted cases) starts in odd folders ($(counted 'cases skipped') skipped):" \
    "$(counted 'played where they should and nowhere else') played where they should and made nothing elsewhere"
[ "$(counted 'played where they should and nowhere else')" -eq "$(counted cases)" ]
