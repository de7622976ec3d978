#!/usr/bin/env bash
# The worksheet, the window that opens first, needs no image-format plug-in: Qt loads one
# only for a picture, and then loads all of them. Starts the program in a private X
# server with Qt's plug-in log on, lets it end once its window is painted, and fails if
# any image-format plug-in was loaded by then.
#
# Usage: first_window_plugins_test.sh BRELVOX
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/brelvox"

QT_QPA_PLATFORM=xcb QT_DEBUG_PLUGINS=1 BRELVOX_QUIT_AFTER_SHOW=1 HOME="$work" \
    timeout 60 "$(dirname "$0")/../support/in_x_server.sh" "$work/brelvox" \
    >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "FAIL: the program did not start" >&2; exit 1; }
grep -q 'platforms/libqxcb.so" loaded library' "$work/log" ||
    { echo "FAIL: no plug-in log to read" >&2; exit 1; }
if grep 'imageformats/.*" loaded library' "$work/log"; then
    echo "FAIL: the first window loaded image-format plug-ins" >&2
    exit 1
fi
echo "PASS"
