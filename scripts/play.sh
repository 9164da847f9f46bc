#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the player's game
# folder, which holds the sounds and the save file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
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
