#!/usr/bin/env bash
# What the desktop program answers on the command line, with no display at all: --help
# and --version, and one line instead of an abort when the window has nowhere to go.
#
# Usage: command_line_test.sh BRELVOX
set -uo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with no display and no platform chosen, in an environment with the
# NAME=VALUE settings that come first; sets status, out and err.
run_without_display() {
    local settings=()
    while [[ $# -gt 0 && $1 == *=* ]]; do
        settings+=("$1")
        shift
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" "${settings[@]}" \
        timeout 30 "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run_without_display --version
[ "$status" -eq 0 ] || fail "--version ended with status $status: $err"
[[ "$out" =~ ^brelvox\ [0-9]+\.[0-9]+(\.[0-9]+)*$ ]] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote to standard error: $err"

for help in --help -h; do
    run_without_display "$help"
    [ "$status" -eq 0 ] || fail "$help ended with status $status: $err"
    [ "$(head -n 1 "$work/out")" = "Brelvox: Analysis of WAIS-III Index Scores" ] ||
        fail "$help does not open with the title: $out"
    grep -qx 'Usage: brelvox \[FILE\]' "$work/out" || fail "$help shows no usage: $out"
    [ -z "$err" ] || fail "$help wrote to standard error: $err"
done

# Without a display: no platform named, one named that needs a display, and a display
# named that no server answers.
expected="brelvox: no display could be opened for the window (see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)"
for setting in "" "QT_QPA_PLATFORM=xcb" "DISPLAY=:97"; do
    run_without_display $setting
    [ "$status" -eq 1 ] || fail "without a display ($setting) the status is $status"
    [ "$err" = "$expected" ] || fail "without a display ($setting) standard error holds: $err"
    [ ! -s "$work/out" ] || fail "without a display ($setting) something was printed"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
