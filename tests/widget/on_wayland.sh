#!/usr/bin/env bash
# Runs a widget suite natively on a Wayland desktop of its own (weston, no
# display needed). Usage: on_wayland.sh SUITE [ARGUMENTS...]
source "$(dirname "$0")/../e2e/xsession.sh"
source "$(dirname "$0")/../e2e/weston.sh"
start_weston
shift
export QT_QPA_PLATFORM=wayland
"$GAME" "$@"
