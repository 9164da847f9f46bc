#!/usr/bin/env bash
# The game as a player installs it: `cmake --install` into a scratch root, the
# desktop's own checks of what was installed, the installed program answering
# --help and --version, and playing in the player's game folder.
# Usage: e2e_install.sh path/to/zephyrand path/to/build-folder
source "$(dirname "$0")/xsession.sh"
BUILD=${2:?usage: $0 path/to/zephyrand path/to/build-folder}
ID=com.quenmarrow.Zephyrand
ROOT="$WORK/root"
SHARE="$ROOT/usr/share"

DESTDIR="$ROOT" "${CMAKE:-cmake}" --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }
GAME="$ROOT/usr/games/zephyrand"
SOUNDS_INSTALLED="$SHARE/games/zephyrand"

# Prints the width and height of a PNG file, read from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

installed=(
    "$GAME" "$ROOT/usr/lib/games/zephyrand/libzephyrand_sound.so"
    "$SOUNDS_INSTALLED/buy.wav" "$SOUNDS_INSTALLED/type.wav" "$SOUNDS_INSTALLED/word_correct.wav"
    "$SHARE/applications/$ID.desktop" "$SHARE/metainfo/$ID.metainfo.xml"
    "$SHARE/icons/hicolor/scalable/apps/$ID.svg" "$SHARE/man/man6/zephyrand.6.gz"
    "$SHARE/man/de/man6/zephyrand.6.gz" "$SHARE/man/fr/man6/zephyrand.6.gz"
    "$SHARE/doc/zephyrand/copyright" "$SHARE/doc/zephyrand/changelog.gz"
)
for file in "${installed[@]}"; do
    [ -f "$file" ] || fail "${file#"$ROOT"} was not installed"
done
for size in 48 128 256; do
    icon="$SHARE/icons/hicolor/${size}x${size}/apps/$ID.png"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(png_size "$icon")"
done
desktop-file-validate "$SHARE/applications/$ID.desktop" || fail "the desktop entry is not valid"
grep -qx "Icon=$ID" "$SHARE/applications/$ID.desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=zephyrand" "$SHARE/applications/$ID.desktop" || fail "the desktop entry starts another program"
appstreamcli validate --no-net "$SHARE/metainfo/$ID.metainfo.xml" || fail "the metainfo is not valid"
grep -q '<release version="1.0.1" date="' "$SHARE/metainfo/$ID.metainfo.xml" || fail "the metainfo lacks release 1.0.1"
zcat "$SHARE/man/man6/zephyrand.6.gz" | grep -q '^\.TH ZEPHYRAND 6 ' || fail "the manual page is not in section 6"
# The German and French pages name the game in their language, and the
# desktop entry and the metainfo carry its summary in both.
zcat "$SHARE/man/de/man6/zephyrand.6.gz" | grep -qx '\.SH BEZEICHNUNG' || fail "the German manual page has no name section"
zcat "$SHARE/man/fr/man6/zephyrand.6.gz" | grep -qx '\.SH NOM' || fail "the French manual page has no name section"
for language in de fr; do
    grep -q "^Comment\[$language\]=" "$SHARE/applications/$ID.desktop" || fail "the desktop entry has no $language summary"
    grep -q "<summary xml:lang=\"$language\">" "$SHARE/metainfo/$ID.metainfo.xml" || fail "the metainfo has no $language summary"
done
zcat "$SHARE/man/man6/zephyrand.6.gz" | grep -qx '\.I /usr/share/games/zephyrand' ||
    fail "the manual page does not tell where the sounds are installed"
# The package's own papers: the changelog leads with this release.
[ "$(zcat "$SHARE/doc/zephyrand/changelog.gz" | head -n 1)" = "zephyrand (1.0.1) unstable; urgency=medium" ] ||
    fail "the changelog begins: $(zcat "$SHARE/doc/zephyrand/changelog.gz" | head -n 1)"
head -n 1 "$SHARE/doc/zephyrand/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
pass "the installed files are where the desktop looks for them, and valid"

# A player with an empty home, in an empty folder.
PLAYER_HOME="$WORK/home"
FOLDER="$WORK/elsewhere"
mkdir -p "$PLAYER_HOME" "$FOLDER"
export HOME="$PLAYER_HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME

nothing_written() {
    [ -z "$(find "$PLAYER_HOME" "$FOLDER" -mindepth 1 -print -quit)" ]
}

# Answered on standard output with no display, and nothing written.
answer=$(cd "$FOLDER" && env -u DISPLAY -u QT_QPA_PLATFORM "$GAME" --version) || fail "--version did not end with code 0"
[ "$answer" = "Zephyrand 1.0.1" ] || fail "--version printed \"$answer\""
answer=$(cd "$FOLDER" && env -u DISPLAY -u QT_QPA_PLATFORM "$GAME" --help) || fail "--help did not end with code 0"
grep -q '^Usage: .*zephyrand \[options\]$' <<<"$answer" || fail "--help printed no usage: $answer"
grep -q -- '--game-folder <folder>' <<<"$answer" || fail "--help does not tell of --game-folder"
nothing_written || fail "--help or --version wrote $(find "$PLAYER_HOME" "$FOLDER" -mindepth 1 | head -n 1)"
pass "--help and --version answer with no display and write nothing"

# Started anywhere, the installed game plays in the player's game folder.
start_x
start_game
wait_for_screen_count 1
game_folder="$PLAYER_HOME/.local/share/zephyrand"
for sound in buy.wav type.wav word_correct.wav; do
    cmp -s "$game_folder/$sound" "$SOUNDS_INSTALLED/$sound" || fail "$sound was not copied into the game folder"
done
is_default_savefile "$game_folder/Savefile.txt" || fail "no default save file in the game folder"
[ -z "$(ls -A "$FOLDER")" ] || fail "the game wrote into the folder it was started in: $(ls -A "$FOLDER")"
# The folders the game made are the player's alone; the home keeps its own.
home_mode=$(stat -c %a "$PLAYER_HOME")
for made in .local .local/share .local/share/zephyrand; do
    [ "$(stat -c %a "$PLAYER_HOME/$made")" = 700 ] ||
        fail "$made was made with mode $(stat -c %a "$PLAYER_HOME/$made")"
done
# The desktop matches the window to its menu entry by the window's class.
window_class=$(xprop -id "$(screen_window)" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
grep -qx "StartupWMClass=$window_class" "$SHARE/applications/$ID.desktop" ||
    fail "the window's class \"$window_class\" is not the desktop entry's"
# Its windows carry the game's icon in the sizes window managers ask for.
LC_ALL=C.UTF-8 xprop -id "$(screen_window)" _NET_WM_ICON >"$WORK/icon"
icons=$(grep -o 'Icon ([0-9]* x [0-9]*)' "$WORK/icon" | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] ||
    fail "the window's icons are: $icons"
# xprop draws them in shades (in a UTF-8 locale): a blank or garbled icon has
# no solid parts.
grep -q '▓' "$WORK/icon" || fail "the window's icon shows nothing"
close_window "$(screen_window)"
expect_exit 0 "closing the home screen did not end the installed game cleanly"
[ "$(stat -c %a "$PLAYER_HOME")" = "$home_mode" ] || fail "the home folder's mode was changed"
pass "the installed game makes the player's game folder and plays there"

# A relative XDG_DATA_HOME is no data folder: the game plays in the home's.
sed -i "2s/.*/1500\r/" "$game_folder/Savefile.txt"
XDG_DATA_HOME=relative start_game
wait_for_screen_count 1
close_window "$(screen_window)"
expect_exit 0 "closing the home screen did not end the game cleanly"
[ -z "$(ls -A "$FOLDER")" ] || fail "the game played in the relative XDG_DATA_HOME: $(ls -A "$FOLDER")"
[ "$(sed -n 2p "$game_folder/Savefile.txt" | tr -d '\r')" = 1500 ] || fail "the game did not play in the player's game folder"
pass "a relative XDG_DATA_HOME is ignored"

# --game-folder plays in another folder, made as needed.
asked="$WORK/asked/deeper"
start_game --game-folder "$asked"
wait_for_screen_count 1
[ "$(ls "$asked" | tr '\n' ' ')" = "Savefile.txt buy.wav type.wav word_correct.wav " ] ||
    fail "the asked folder holds: $(ls "$asked")"
close_window "$(screen_window)"
expect_exit 0 "closing the home screen did not end the game cleanly"
[ "$(stat -c %a "$WORK/asked")" = 700 ] || fail "the asked folder's parent was made with mode $(stat -c %a "$WORK/asked")"
pass "--game-folder plays in the folder asked for"

# A folder named with bytes that are not text is the folder played in.
asked="$WORK/caf"$'\xe9'
start_game --game-folder "$asked"
wait_for_screen_count 1
[ "$(ls "$asked" | tr '\n' ' ')" = "Savefile.txt buy.wav type.wav word_correct.wav " ] ||
    fail "the folder named by bytes holds: $(ls "$asked")"
close_window "$(screen_window)"
expect_exit 0 "closing the home screen did not end the game cleanly"
[ "$(find "$WORK" -maxdepth 1 -name 'caf*' | wc -l)" = 1 ] || fail "the game played in another folder: $(ls "$WORK")"
pass "--game-folder takes the folder's name as its bytes"

# A folder that cannot be made stops the start with the error box.
touch "$WORK/blocker"
start_game --game-folder "$WORK/blocker/game"
press_ok "$(wait_for_box "Application Error")"
expect_exit 1 "a folder that cannot be made did not end the start with exit code 1"
grep -q "File error: Cannot create folder $WORK/blocker/game: Not a directory." "$WORK/game.log" ||
    fail "the reason was not told"
pass "a game folder that cannot be made stops the start"
