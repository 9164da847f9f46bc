#!/usr/bin/env bash
# A screen hidden under another gives back its image while covered, and shows
# itself whole again, with what changed meanwhile, once it is uncovered.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"

# Saves what the X server shows of a window.
snapshot() {
    xwd -silent -id "$1" >"$2"
}
# How much of the second snapshot (in per cent of its pixels) is as in the first.
percent_alike() {
    python3 - "$1" "$2" <<'PYTHON'
import struct, sys
def pixels(path):
    data = open(path, 'rb').read()
    header_size, = struct.unpack('>I', data[:4])
    width, height = struct.unpack('>II', data[16:24])
    bytes_per_line, = struct.unpack('>I', data[48:52])
    return data[-bytes_per_line * height:], width, height, bytes_per_line
a, width, height, line = pixels(sys.argv[1])
b = pixels(sys.argv[2])[0]
same = sum(a[y * line + 4 * x:y * line + 4 * x + 4] == b[y * line + 4 * x:y * line + 4 * x + 4]
           for y in range(height) for x in range(width))
print(same * 100 // (width * height))
PYTHON
}

with_coins 500
start_playing
open_tab Profile
xdotool mousemove 0 0
sleep 0.5
snapshot "$HOME_WINDOW" "$WORK/before.xwd"

# Covered by the alien shop and uncovered again, with nothing changed.
open_alien_shop
sleep 1
leave "Get More Aliens"
xdotool mousemove 0 0
sleep 0.5
snapshot "$HOME_WINDOW" "$WORK/uncovered.xwd"
alike=$(percent_alike "$WORK/before.xwd" "$WORK/uncovered.xwd")
[ "$alike" -ge 99 ] || fail "the uncovered home screen is only $alike% as before"
pass "an uncovered screen shows itself whole again"

# An alien bought in the shop changes the home screen's totals while the
# shop covers it.
open_alien_shop
sleep 1
buy_alien "Standard Alien"
expect_shown "Get More Aliens" "after:Total Coins:" 400
leave "Get More Aliens"
xdotool mousemove 0 0
expect_shown Profile "after:Total Coins:" 400
sleep 0.5
snapshot "$HOME_WINDOW" "$WORK/after.xwd"
alike=$(percent_alike "$WORK/before.xwd" "$WORK/after.xwd")
# Only the two totals differ; a screen that showed an image it no longer had
# would be black or torn.
[ "$alike" -ge 95 ] || fail "the uncovered home screen is only $alike% as before"
[ "$alike" -lt 100 ] || fail "the uncovered home screen still shows the old totals"
pass "an uncovered screen shows the totals that changed while it was covered"
quit_game
