#!/usr/bin/env bash
# Runs a widget suite in an X server of its own, through the toolkit's X
# platform, so that it meets the X server's own keyboard map (which the suite
# may change: no other program sees this server). Usage: on_xserver.sh SUITE
# [ARGUMENTS...]
source "$(dirname "$0")/../e2e/xsession.sh"
start_x
shift
export QT_QPA_PLATFORM=xcb
"$GAME" "$@"
