#!/usr/bin/env bash
# Runs the desktop program as a screen reader meets it: in a private X server and D-Bus
# session with the accessibility bus, where accessibility_check.py reads the program's
# AT-SPI tree and drives it from the keyboard. Gives up after a few minutes at most.
#
# Usage: accessibility_test.sh BRELVOX
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
x_server=
cleanup() {
    [ -n "$x_server" ] && kill "$x_server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The state file lies beside the executable, so the program runs from a folder of its own.
mkdir -p "$work/bin" "$work/home"
chmod 700 "$work/home"
cp "$program" "$work/bin/brelvox"

# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
start_x_server "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/home"
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR

# Debian's python3 is the one that has the AT-SPI bindings.
status=0
timeout --kill-after=10 240 dbus-run-session -- \
    /usr/bin/python3 "$here/accessibility_check.py" "$work/bin/brelvox" || status=$?
if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "FAIL: the check did not finish within 240 s" >&2
    echo "--- the program's output:" >&2
    cat "$work/bin/brelvox.log" >&2 2>/dev/null || true
    exit 1
fi
