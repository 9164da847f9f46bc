#!/usr/bin/env bash
# On a GNOME desktop the game takes GNOME's look through GTK, and screen
# readers still see one game: GTK shows them no second, empty application
# under the game's process. Programs the game starts (the web browser) are
# told of screen readers as ever.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
GTK_THEME_PLUGIN=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
if [ -z "$GTK_THEME_PLUGIN" ]; then
    echo "SKIP: the toolkit's GTK look (qt6-gtk-platformtheme) is not installed"
    exit 77
fi

start_x
start_accessibility
with_sounds
with_coins 0

# The desktop's web browser, as the game finds it: it notes what it was told.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\${NO_AT_BRIDGE-unset} \$1" >"$WORK/opened"
OPENER
chmod +x "$WORK/bin/xdg-open"

PATH="$WORK/bin:$PATH" XDG_CURRENT_DESKTOP=GNOME start_game
eventually screen_text window Profile || fail "the game showed no home screen"
grep -q libqgtk3 "/proc/$GAME_PID/maps" || fail "on GNOME the game did not take GTK's look"

# The applications a screen reader lists for the game's process.
applications_of_game() {
    /usr/bin/python3 - "$GAME_PID" <<'LIST'
import sys
import pyatspi
for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.get_process_id() == int(sys.argv[1]):
        print(application.get_toolkit_name(), application.name)
LIST
}
applications=$(applications_of_game)
[ "$applications" = "Qt Zephyrand" ] ||
    fail "a screen reader lists for the game: $(tr '\n' ';' <<<"$applications")"
pass "on GNOME's look a screen reader lists the game once"

eventually screen_text press Profile "tab:Profile" || fail "no Profile tab"
eventually screen_text press Profile "button:Get more coins" || fail "no \"Get more coins\""
eventually screen_text press "Get More Coins" "button:Like us on Facebook" || fail "no Facebook offer"
eventually test -s "$WORK/opened" || fail "the game handed no address to the desktop"
read -r told address <"$WORK/opened"
[ "$told" = unset ] || fail "the web browser was started with NO_AT_BRIDGE=$told"
pass "the web browser the game starts ($address) is told of screen readers as ever"
