#!/usr/bin/env bash
# The game's start-up, memory, idle and frame figures against a bare Qt window
# of the same size and a bare line edit, measured in one run on this machine
# and printed as a table with the game's budgets, each in absolute terms
# against the bare programs of the same run:
#   first paint             at most 8 ms later than the bare window's
#   resident memory         at most 4 MB more than the bare window's
#   session peak            at most 12 MB more than the bare window's resident memory
#   a key to the screen     median at most 0.1 ms more than the bare line edit's,
#                           99th percentile under 4 ms
#   wakeups at rest         0 a second on every screen
#   first paint             ahead of the other typing tutors' (tipp10, klavaro),
#                           each only when it is installed
# A figure over its budget is marked "over"; measure.sh then exits with 1.
#
# Usage: bench/measure.sh BUILD_DIR [-n ROUNDS] [--game PROGRAM] [--idle SECONDS] [--no-session]
#                          [--key-rounds ROUNDS]
#   BUILD_DIR  a Release build with the benchmarks built:
#              cmake --build BUILD_DIR --target zephyrand benchmarks
#   --game     measure another build of the game with this build's tools
#
# Start-up: ROUNDS rounds (default 30, after one unmeasured round that fills
# the font caches), each starting the bare window and the game one after the
# other under a private Xvfb with no window manager; bench/launch_probe times
# the first map and the first paint of each through the X server and reads the
# memory 2 s after the map. Differences are medians of the per-round
# differences. An installed typing tutor (tipp10, klavaro) starts in each
# round too, after the game; one that is not installed is left out.
# Session: the game in the same X server with a window manager and, when
# pulseaudio is installed, a private sound server with a null sink, played by
# xdotool: a whole 90-second Easy game typed key by key, the coin shop (an
# upgrade), 200 taps on the Earth, the alien shop (an alien bought). Its peak
# memory is the kernel's high-water mark of the game's resident set. Idle
# wakeups are the context switches of all the game's threads while nothing
# moves on a screen, per second.
# Key to screen, in the same session: --key-rounds rounds (default 20), each
# starting the bare window with a line edit, the game on a typing game and the
# game on its profile page one after the other; bench/key_probe sends 100 keys
# ("x" and BackSpace in turn, 40 ms apart) through the X server to the field
# with the keyboard and times each to the window's first repaint. The median's
# difference is the median of the per-round differences. A program's median moves
# from one start to the next, and within a start over a few seconds, by more
# than the keys' own spread (on a shared machine, with where its threads and
# the X server's happen to run and what else the machine does): rounds of one
# field ranged from 0.6 to 1.9 times the bare line edit's. More starts, each
# shorter, tell a tenth apart better than fewer longer ones in the same time.
# Then bench_tapping (frames at 50 clicks/s) and bench_typing (the keystroke
# handler) run in the same X session.
set -euo pipefail

usage() {
    sed -n '16,20p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

build=
game=
rounds=30
idle=5
session=yes
key_rounds=20
keys_per_round=100
while [ $# -gt 0 ]; do
    case $1 in
    -n) rounds=$2; shift 2 ;;
    --game) game=$(realpath "$2"); shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --no-session) session=no; shift ;;
    --key-rounds) key_rounds=$2; shift 2 ;;
    -h | --help) usage ;;
    -*) usage ;;
    *) build=$(realpath "$1"); shift ;;
    esac
done
[ -n "$build" ] || usage
game=${game:-$build/app/zephyrand}
bench=$build/bench
for tool in "$game" "$bench/bare_window" "$bench/launch_probe" "$bench/key_probe" "$bench/screen_places" \
    "$bench/bench_tapping" "$bench/bench_typing"; do
    [ -x "$tool" ] || { echo "missing $tool: cmake --build $build --target zephyrand benchmarks" >&2; exit 2; }
done
for command in Xvfb xdotool openbox; do
    command -v "$command" >/dev/null || { echo "missing $command (scripts/install-deps.sh)" >&2; exit 2; }
done

sounds=$(cd "$(dirname "$0")/../assets/sounds" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    local index
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
        kill "${pids[index]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The same surroundings for both programs: a fresh home, no session bus, no
# accessibility bridge, the game's sounds in the working folder.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$work/game"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS PULSE_SERVER
cp "$sounds"/*.wav "$work/game/"
cd "$work/game"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -br -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

field() {
    sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p"
}

# ---- Start-up and memory at rest
echo "Start-up: $rounds rounds of the bare window and the game ..." >&2
"$bench/launch_probe" 2 "$bench/bare_window" >/dev/null 2>&1 || true
"$bench/launch_probe" 2 "$game" >/dev/null 2>&1 || true
# The other typing tutors, each only where it is installed.
peers=()
for peer in tipp10 klavaro; do
    if command -v "$peer" >/dev/null; then
        peers+=("$peer")
        "$bench/launch_probe" 2 "$peer" >/dev/null 2>&1 || true
    fi
done
: >"$work/bare" && : >"$work/game.runs"
for peer in "${peers[@]}"; do : >"$work/$peer.runs"; done
for round in $(seq "$rounds"); do
    "$bench/launch_probe" 2 "$bench/bare_window" >>"$work/bare" 2>/dev/null || echo "failed" >>"$work/bare"
    "$bench/launch_probe" 2 "$game" >>"$work/game.runs" 2>/dev/null || echo "failed" >>"$work/game.runs"
    for peer in "${peers[@]}"; do
        "$bench/launch_probe" 2 "$peer" >>"$work/$peer.runs" 2>/dev/null || echo "failed" >>"$work/$peer.runs"
    done
    echo "  round $round: bare $(tail -n 1 "$work/bare"); game $(tail -n 1 "$work/game.runs")" >&2
done

# value KEY FILE: the median of one figure; difference KEY [FILE]: the median
# of the per-round differences of the game's (or FILE's) figure less the bare
# window's.
value() {
    field "$1" <"$2" | median
}
difference() {
    paste -d ' ' <(field "$1" <"${2:-$work/game.runs}") <(field "$1" <"$work/bare") |
        awk 'NF == 2 { print $1 - $2 }' | median
}

# ---- The scripted session
declare -A wakeups
peak_kb=
session_rss_kb=
sound_server="no sound server"
if [ "$session" = yes ]; then
    echo "Session: a 90-second game, both shops, 200 taps ..." >&2
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    if command -v pulseaudio >/dev/null; then
        pulseaudio --daemonize=no --exit-idle-time=-1 --no-cpu-limit -n --load=module-null-sink \
            --load=module-native-protocol-unix >/dev/null 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.05; done
        sound_server="a PulseAudio server with a null sink"
    fi

    declare -A place
    while read -r name x y; do
        place[$name]="$x $y"
    done < <(QT_QPA_PLATFORM=offscreen "$bench/screen_places" 2>/dev/null)

    "$game" >"$work/session.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    # The kernel's high-water mark can miss a peak of shared memory, so the
    # resident set is also read five times a second.
    while kill -0 "$game_pid" 2>/dev/null; do
        awk '/^VmRSS/ { print $2 }' /proc/"$game_pid"/status 2>/dev/null
        sleep 0.2
    done >"$work/rss" &
    pids+=($!)

    screen_size='522x574'
    active_geometry() {
        xdotool getactivewindow getwindowgeometry 2>/dev/null | sed -n 's/.*Geometry: //p' || true
    }
    # Waits until the window in front is a screen (or, with "box", a message box).
    wait_for_front() {
        local want=$1 geometry
        for _ in $(seq 400); do
            geometry=$(active_geometry)
            if [ "$want" = box ] && [ -n "$geometry" ] && [ "$geometry" != "$screen_size" ]; then return 0; fi
            if [ "$want" = screen ] && [ "$geometry" = "$screen_size" ]; then return 0; fi
            sleep 0.05
        done
        echo "the session lost its way: no $want in front" >&2
        sed 's/^/  game: /' "$work/session.log" >&2
        exit 1
    }
    origin=
    click() {
        local x y
        read -r x y <<<"${place[$1]}"
        xdotool mousemove --sync $((${origin% *} + x + ${2:-0})) $((${origin#* } + y)) click 1
    }
    switches() {
        cat /proc/"$game_pid"/task/*/status 2>/dev/null |
            awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { total += $2 } END { print total + 0 }'
    }
    # Leaves the pointer and the keyboard alone and counts the game's wakeups.
    sample_idle() {
        local before after
        sleep 1
        before=$(switches)
        sleep "$idle"
        after=$(switches)
        wakeups[$1]=$(awk -v d=$((after - before)) -v s="$idle" 'BEGIN { printf "%.1f", d / s }')
        echo "  $1: ${wakeups[$1]} wakeups/s, $(awk '/^VmRSS/ { print $2 " kB resident" }' /proc/"$game_pid"/status)" >&2
    }

    wait_for_front screen
    origin=$(xdotool getactivewindow getwindowgeometry | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    sample_idle "home screen"

    # A whole game on Easy: the start box, then keys until the end box.
    click easy
    wait_for_front box
    sleep 0.5
    xdotool key Return
    wait_for_front screen
    click word_entry
    started=$SECONDS
    keys=(a s d f g h j k l e r t BackSpace BackSpace)
    sampled=no
    while [ "$(active_geometry)" = "$screen_size" ] && [ $((SECONDS - started)) -lt 120 ]; do
        xdotool key --delay 70 "${keys[@]}"
        if [ $sampled = no ] && [ $((SECONDS - started)) -ge 30 ]; then
            sampled=yes
            sample_idle "typing screen, game running"
        fi
    done
    wait_for_front box
    xdotool key Return
    wait_for_front screen
    sample_idle "home screen after the game"

    click profile_tab
    click coin_shop
    wait_for_front screen
    sleep 0.5
    sample_idle "coin shop"
    click upgrade
    sleep 0.5
    click go_tapping
    wait_for_front screen
    sleep 0.5
    for tap in $(seq 200); do
        click earth $((tap % 2 ? -40 : 40))
        sleep 0.03
    done
    sample_idle "tapping screen"
    click tapping_back
    sleep 0.5
    click coin_shop_back
    sleep 0.5
    click alien_shop
    wait_for_front screen
    sleep 0.5
    sample_idle "alien shop"
    click buy_standard_alien
    sleep 1
    click alien_shop_back
    sleep 1
    peak_kb=$( (awk '/^VmHWM/ { print $2 }' /proc/"$game_pid"/status; cat "$work/rss") | sort -n | tail -n 1)
    session_rss_kb=$(awk '/^VmRSS/ { print $2 }' /proc/"$game_pid"/status)
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    grep -q '^2$' <(sed -n 11p Savefile.txt | tr -d '\r') ||
        echo "warning: the coin shop's upgrade was not bought" >&2
    grep -q '^1 owned$' <(sed -n 5p Savefile.txt | tr -d '\r') ||
        echo "warning: the alien was not bought" >&2
fi

# ---- Key to screen, in the same session
if [ "$session" = yes ] && [ "$key_rounds" -gt 0 ]; then
    echo "Key to screen: $key_rounds rounds of the bare line edit, the typing entry and the name field ..." >&2
    at() {
        local x y
        read -r x y <<<"${place[$2]}"
        xdotool mousemove --window "$1" "$x" "$y" click 1
    }
    # Each brings its field to the keyboard in the program's first window.
    bare_line_edit() { :; }
    typing_entry() {
        at "$1" easy
        wait_for_front box
        sleep 0.5
        xdotool key Return
        wait_for_front screen
        sleep 0.5
    }
    name_field() {
        at "$1" profile_tab
        sleep 0.5
        at "$1" name_field
        sleep 0.5
    }
    # time_keys ROUND FIELD PROGRAM...: appends "ROUND FIELD MICROSECONDS" lines.
    time_keys() {
        local round=$1 field=$2 pid window=
        shift 2
        "$@" >"$work/keys.log" 2>&1 &
        pid=$!
        for _ in $(seq 400); do
            window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
            [ -n "$window" ] && break
            sleep 0.05
        done
        sleep 1
        "$field" "$window"
        "$bench/key_probe" "$(xdotool getwindowfocus)" "$keys_per_round" 40 x BackSpace |
            sed "s/^/$round $field /" >>"$work/keys"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    }
    : >"$work/keys"
    for round in $(seq "$key_rounds"); do
        time_keys "$round" bare_line_edit "$bench/bare_window" --line-edit
        time_keys "$round" typing_entry "$game"
        time_keys "$round" name_field "$game"
        echo "  round $round done" >&2
    done
fi

# ---- Frames of fast tapping and the keystroke handler, in the same X session
echo "Frames at 50 clicks/s and the keystroke handler ..." >&2
tapping=$("$bench/bench_tapping" 2>&1 | sed -n 's/^QINFO *: [^ ]* //p' | tail -n 1)
"$bench/bench_typing" 2>&1 | sed -n 's/^QINFO *: [^(]*(\(.*\)) keystroke handler: /\1: /p' >"$work/typing"


mb() {
    awk -v kb="$1" 'BEGIN { if (kb == "" || kb == "nan") print "-"; else printf "%.1f MB", kb / 1024 }'
}
ms() {
    awk -v v="$1" 'BEGIN { if (v == "" || v == "nan") print "-"; else printf "%.*f ms", (v < 10 ? 2 : 1), v }'
}
# signed VALUE UNIT [DIVISOR]: a difference as "+1.2 ms".
signed() {
    awk -v v="$1" -v unit="$2" -v by="${3:-1}" 'BEGIN { if (v == "" || v == "nan") print "-"; else printf "%+.1f %s", v / by, unit }'
}
microseconds() {
    awk -v v="$1" 'BEGIN { if (v == "" || v == "nan") print "-"; else printf "%+.0f µs", v * 1000 }'
}
# within VALUE BUDGET: "yes" when VALUE (a number) is at most BUDGET, "over"
# when above it (and the run then fails), "-" without a figure. It runs in
# the table's command substitutions, so a figure over its budget is noted in
# a file rather than in a variable.
within() {
    if [ -z "$1" ] || [ "$1" = nan ] || [ "$1" = - ]; then echo "-"; return; fi
    if awk -v v="$1" -v b="$2" 'BEGIN { exit !(v <= b) }'; then echo "yes"; else echo over >>"$work/over"; echo "over"; fi
}
bare_rss=$(value rss_kb "$work/bare")

# key_figure FIELD: its median and 99th percentile in ms, and the median of
# the per-round differences of its median less the bare line edit's, in ms.
key_figure() {
    [ -s "$work/keys" ] || { echo "nan nan nan"; return; }
    awk -v field="$1" '
        function sort(a, n,   i, j, t) { for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t } }
        function at(a, n, share) { return a[int((n - 1) * share + 1.5)] }
        $3 == "timeout" { next }
        $2 == field { all[++n] = $3; per[$1, ++count[$1]] = $3 }
        $2 == "bare_line_edit" { bare[$1, ++bareCount[$1]] = $3 }
        END {
            if (n == 0) { print "nan nan nan"; exit }
            sort(all, n)
            rounds = 0
            for (round in count) {
                if (!bareCount[round]) continue
                delete a; for (i = 1; i <= count[round]; i++) a[i] = per[round, i]
                sort(a, count[round]); mine = at(a, count[round], 0.5)
                delete a; for (i = 1; i <= bareCount[round]; i++) a[i] = bare[round, i]
                sort(a, bareCount[round]); floor = at(a, bareCount[round], 0.5)
                differences[++rounds] = mine - floor
            }
            sort(differences, rounds)
            printf "%.3f %.2f %s\n", at(all, n, 0.5) / 1000, at(all, n, 0.99) / 1000, rounds ? sprintf("%.3f", at(differences, rounds, 0.5) / 1000) : "nan"
        }' "$work/keys"
}

paint_later=$(difference paint_ms)
rss_more=$(difference rss_kb)
echo
echo "$(basename "$game") against a bare Qt window of 522 × 574 and a bare line edit, $rounds interleaved rounds under Xvfb"
echo "(medians; differences are medians of the per-round differences)"
echo
echo "| figure | bare | $(basename "$game") | difference | budget | within |"
echo "|---|---|---|---|---|---|"
echo "| first paint after launch | $(ms "$(value paint_ms "$work/bare")") | $(ms "$(value paint_ms "$work/game.runs")") | $(signed "$paint_later" ms) | at most 8 ms later | $(within "$paint_later" 8) |"
echo "| window mapped | $(ms "$(value map_ms "$work/bare")") | $(ms "$(value map_ms "$work/game.runs")") | $(signed "$(difference map_ms)" ms) | | |"
echo "| CPU used up to the map | $(ms "$(value cpu_ms "$work/bare")") | $(ms "$(value cpu_ms "$work/game.runs")") | $(signed "$(difference cpu_ms)" ms) | | |"
echo "| resident memory 2 s after the map | $(mb "$bare_rss") | $(mb "$(value rss_kb "$work/game.runs")") | $(signed "$rss_more" MB 1024) | at most 4 MB more | $(within "$(awk -v d="$rss_more" 'BEGIN { print d / 1024 }')" 4) |"
echo "| private anonymous memory 2 s after the map | $(mb "$(value anon_kb "$work/bare")") | $(mb "$(value anon_kb "$work/game.runs")") | $(signed "$(difference anon_kb)" MB 1024) | | |"
for peer in tipp10 klavaro; do
    if [ -s "$work/$peer.runs" ]; then
        ahead=$(paste -d ' ' <(field paint_ms <"$work/game.runs") <(field paint_ms <"$work/$peer.runs") |
            awk 'NF == 2 { print $1 - $2 }' | median)
        echo "| first paint after launch, against $peer | $(ms "$(value paint_ms "$work/$peer.runs")") | $(ms "$(value paint_ms "$work/game.runs")") | $(signed "$ahead" ms) | ahead of $peer's | $(within "$ahead" 0) |"
    else
        echo "| first paint after launch, against $peer | not installed: not compared | | | ahead of $peer's | - |"
    fi
done
if [ "$session" = yes ]; then
    peak_more=$(awk -v p="$peak_kb" -v b="$bare_rss" 'BEGIN { if (p == "" || b == "nan") print "nan"; else print p - b }')
    echo "| peak resident memory of the session (bare: the bare window's resident memory) | $(mb "$bare_rss") | $(mb "$peak_kb") | $(signed "$peak_more" MB 1024) | at most 12 MB more | $(within "$(awk -v d="$peak_more" 'BEGIN { print d / 1024 }')" 12) |"
    echo "| resident memory at the end of the session | | $(mb "$session_rss_kb") | | | |"
    for screen in "home screen" "home screen after the game" "coin shop" "tapping screen" "alien shop"; do
        echo "| wakeups per second at rest: $screen | | ${wakeups[$screen]:--} | | 0 | $(within "${wakeups[$screen]:--}" 0) |"
    done
    echo "| wakeups per second, typing screen with the game running (its clock and the cursor; not at rest) | | ${wakeups["typing screen, game running"]:--} | | | |"
fi
if [ "$session" = yes ] && [ "$key_rounds" -gt 0 ]; then
    read -r bare_key_median bare_key_p99 _ <<<"$(key_figure bare_line_edit)"
    for field in typing_entry name_field; do
        read -r key_median key_p99 key_more <<<"$(key_figure "$field")"
        echo "| key to screen, ${field//_/ }: median (bare: a line edit) | $(ms "$bare_key_median") | $(ms "$key_median") | $(microseconds "$key_more") | at most 0.1 ms more | $(within "$key_more" 0.1) |"
        echo "| key to screen, ${field//_/ }: 99th percentile | $(ms "$bare_key_p99") | $(ms "$key_p99") | | under 4 ms | $(within "$key_p99" 3.999) |"
    done
fi
echo "| pulse frames, tapping at 50 clicks/s | | ${tapping:--} | | | |"
while read -r line; do
    echo "| keystroke handler: ${line%%:*} | | ${line#*: } | | | |"
done <"$work/typing"
echo
echo "Session sounds: $sound_server. Bare window: $bench/bare_window. Load: $(cut -d ' ' -f 1-3 /proc/loadavg)."
[ ! -s "$work/over" ]
