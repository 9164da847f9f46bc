#!/usr/bin/env bash
# Installs what building and playing need, builds the game and starts it in
# the player's game folder, which holds the sounds and the save file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Whether something listens on this machine's socket of that path, or of
# that abstract name.
listening() {
    awk -v want="$1" '$4 == "00010000" && ($8 == want || $8 == "@" want) { found = 1 } END { exit !found }' \
        /proc/net/unix 2>/dev/null
}

# The question the game asks as it starts, asked before anything is
# installed or built: does an X server answer where DISPLAY points, or a
# Wayland compositor where WAYLAND_DISPLAY does? Prints why not.
why_no_display() {
    local display=${DISPLAY-} compositor=${WAYLAND_DISPLAY-} number host socket
    [ -z "${QT_QPA_PLATFORM-}" ] || return 0
    if [ -n "$display" ]; then
        host=${display%:*}
        number=${display##*:}
        number=${number%%.*}
        host=${host#*/}
        if [ -n "$host" ] && [ "$host" != unix ]; then
            return 0 # another machine's X server: the game asks it itself
        fi
        listening "/tmp/.X11-unix/X$number" && return 0
    fi
    # A Wayland session that names no compositor has its first one.
    if [ -z "$compositor" ] && [ "${XDG_SESSION_TYPE-}" = wayland ]; then
        listening "${XDG_RUNTIME_DIR-}/wayland-0" && return 0
    fi
    if [ -n "$compositor" ]; then
        socket=$compositor
        [ "${socket#/}" != "$socket" ] || socket="${XDG_RUNTIME_DIR-}/$compositor"
        listening "$socket" && return 0
    fi
    if [ -z "$display" ] && [ -z "$compositor" ]; then
        echo "neither DISPLAY nor WAYLAND_DISPLAY is set"
        return 0
    fi
    local x="DISPLAY is not set" wayland="WAYLAND_DISPLAY is not set"
    [ -z "$display" ] || x="DISPLAY=$display does not answer"
    [ -z "$compositor" ] || wayland="WAYLAND_DISPLAY=$compositor does not answer"
    echo "$x; $wayland"
}

if reason=$(why_no_display) && [ -n "$reason" ]; then
    echo "Zephyrand needs a graphical desktop: no display could be opened ($reason)" >&2
    echo "To play in a virtual X server instead (package xvfb), as README.md shows under \"Playing on a machine without a display\":" >&2
    echo "  xvfb-run -a -s \"-screen 0 1024x768x24\" scripts/play.sh" >&2
    exit 1
fi

"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build/release" --target zephyrand -j "$(nproc)"

# The game's own rules: a relative XDG_DATA_HOME counts as unset, and the
# folders made are the player's alone.
case "${XDG_DATA_HOME:-}" in
/*) data=$XDG_DATA_HOME ;;
*) data=$HOME/.local/share ;;
esac
folder="$data/zephyrand"
(umask 077 && mkdir -p "$folder")
for sound in type.wav word_correct.wav buy.wav; do
    [ -e "$folder/$sound" ] || cp "$root/assets/sounds/$sound" "$folder/"
done
cd "$folder"
exec "$root/build/release/app/zephyrand"
