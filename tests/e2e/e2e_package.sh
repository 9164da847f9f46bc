#!/usr/bin/env bash
# The Debian package as CPack builds it from the build folder: its fields, its
# files, and that every library and font the unpacked game loads while it is
# played comes from a package it depends on, directly or through those
# packages' own dependencies, as `apt install ./zephyrand_*.deb` would bring.
# Usage: e2e_package.sh path/to/zephyrand path/to/build-folder
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
BUILD=${2:?usage: $0 path/to/zephyrand path/to/build-folder}
ID=com.quenmarrow.Zephyrand

(cd "$WORK" && "${CPACK:-cpack}" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package") >"$WORK/cpack.log" 2>&1 ||
    { cat "$WORK/cpack.log" >&2; fail "cpack could not build the package"; }
DEB="$WORK/package/zephyrand_1.0.1_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || fail "no package $(basename "$DEB"); made: $(ls "$WORK/package")"

field() {
    dpkg-deb -f "$DEB" "$1"
}

expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is \"$(field "$1")\", expected \"$2\""
}

expect_field Package zephyrand
expect_field Version 1.0.1
expect_field Section games
[[ "$(field Maintainer)" =~ ^Quenmarrow\ \<.+@.+\>$ ]] || fail "Maintainer is \"$(field Maintainer)\""
# The names of the packages in a field, without versions.
packages_in() {
    field "$1" | tr ',' '\n' | sed 's/([^)]*)//; s/ //g' | grep . | sort -u
}

mapfile -t depends < <(packages_in Depends)
for package in libqt6widgets6 libqt6svg6 libpulse0 fonts-urw-base35; do
    printf '%s\n' "${depends[@]}" | grep -qx "$package" || fail "the package does not depend on $package"
done
pass "the package is zephyrand 1.0.1 in games, and depends on Qt 6, the sound server's client and the fonts"

expected_files="./usr/games/zephyrand
./usr/lib/games/zephyrand/libzephyrand_sound.so
./usr/share/applications/$ID.desktop
./usr/share/doc/zephyrand/changelog.gz
./usr/share/doc/zephyrand/copyright
./usr/share/games/zephyrand/buy.wav
./usr/share/games/zephyrand/type.wav
./usr/share/games/zephyrand/word_correct.wav
./usr/share/icons/hicolor/128x128/apps/$ID.png
./usr/share/icons/hicolor/256x256/apps/$ID.png
./usr/share/icons/hicolor/48x48/apps/$ID.png
./usr/share/icons/hicolor/scalable/apps/$ID.svg
./usr/share/man/de/man6/zephyrand.6.gz
./usr/share/man/fr/man6/zephyrand.6.gz
./usr/share/man/man6/zephyrand.6.gz
./usr/share/metainfo/$ID.metainfo.xml"
files=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected_files" ] || fail "the package holds other files:
$(diff <(echo "$expected_files") <(echo "$files"))"
pass "the package holds the program, its sound module, its sounds, desktop entry, metainfo, icons, manual pages (English, German, French), copyright and changelog"

# Debian's own check of a package finds no error and nothing to warn of; a
# note it makes is one the README gives the reason for.
lintian --display-info --fail-on error,warning "$DEB" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package:
$(cat "$WORK/lintian.log")"
README="$(dirname "$0")/../../README.md"
for tag in $(awk '$1 == "I:" { print $3 }' "$WORK/lintian.log" | sort -u); do
    grep -qF -- "\`$tag\`" "$README" || fail "lintian notes $tag, and the README does not tell why"
done
pass "lintian finds no error and no warning in the package"

# The unpacked game, played by a player with an empty home: a typing game
# started and a key typed, so that the sound module is loaded too.
dpkg-deb -x "$DEB" "$WORK/unpacked"
GAME="$WORK/unpacked/usr/games/zephyrand"
export HOME="$WORK/home"
mkdir "$HOME"
unset XDG_DATA_HOME
start_playing
start_typing_game Easy
type_into_entry a
expect_shown "Typing Easy" role:text a

# The sound module is loaded on the thread of sounds as the typing screen
# shows; the game plays silently here, with no sound server, but loads it.
module="$WORK/unpacked/usr/lib/games/zephyrand/libzephyrand_sound.so"
eventually grep -qF "$module" "/proc/$GAME_PID/maps" || fail "the game had not loaded its sound module"
mapfile -t loaded < <(awk '$6 ~ /\.so(\.|$)|^\/usr\/share\/fonts\// { print $6 }' "/proc/$GAME_PID/maps" |
    grep -v "^$WORK/" | sort -u)
printf '%s\n' "${loaded[@]}" | grep -q '/libpulse\.so' || fail "the game had not loaded the sound server's client"
printf '%s\n' "${loaded[@]}" | grep -q '/platforms/libqxcb\.so' || fail "the game had not loaded the X11 plugin"

# What apt brings with the package: what it depends on and recommends, with
# everything those depend on in turn.
brought=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${depends[@]}" $(packages_in Recommends) | grep -v '^ ' | sort -u)
# Who holds each file; a merged /usr holds /lib's files as well.
owners=$({ dpkg -S "${loaded[@]}"; dpkg -S "${loaded[@]#/usr}"; } 2>/dev/null || true)
for file in "${loaded[@]}"; do
    package=$(awk -F ': ' -v file="$file" -v merged="${file#/usr}" '
        $2 == file || $2 == merged { sub(/[:,].*/, "", $1); print $1; exit }' <<<"$owners")
    [ -n "$package" ] || fail "the game loaded $file, which no package holds"
    grep -qx "$package" <<<"$brought" || fail "the game loaded $file from $package, which the package does not bring"
done
quit_game
pass "every library and font the played game loaded comes with the package's dependencies"
