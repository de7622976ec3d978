#!/usr/bin/env bash
# Runs the desktop program in a private X server with a battery of five Indices written by
# hand, as `brelvox FILE` opens it from a file manager: types five scores, Tabs to Compute
# and presses Enter, waits for the base rates, and saves the report through the save
# dialog. The report must be the command-line tool's for the same battery and case, and
# the scores must lie in the battery's own file beside the WAIS-III's, which stays unwritten.
#
# Usage: battery_e2e_test.sh BRELVOX BRELVOX_REPORT BATTERY_FILE
set -euo pipefail

program=$1
report_tool=$2
battery=$3
source "$(dirname "$0")/../support/x_session.sh"

make_program_folder "$program"
start_x_server "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/home"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

"$work/bin/brelvox" "$battery" 2>"$work/brelvox.log" &
brelvox_pid=$!
worksheet=$(find_window '^Brelvox\.EXE: Analysis of Five-Index test battery Index Scores$') ||
    fail "the worksheet did not open; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | head -5); log: $(cat "$work/brelvox.log")"
wait_for_focus "$worksheet"

# Five score fields; from the fifth, Tab passes the two radio groups and the notes.
xdotool type --delay 30 100
for score in 95 110 90 105; do
    xdotool key Tab
    xdotool type --delay 30 "$score"
done
xdotool key Tab Tab Tab Tab Return

find_window '^Results viewer: ' >/dev/null ||
    fail "Enter on Compute did not show the results viewer: $(cat "$work/brelvox.log")"

printf '100 95 110 90 105    ' >"$work/expected_scores"
cmp "$work/expected_scores" "$work/bin/battery_scores.txt" || fail "the battery's scores file differs"
[ "$(stat -c %a "$work/bin/battery_scores.txt")" = 600 ] ||
    fail "the scores file, which holds a person's scores, is open to others"
[ -f "$work/bin/battery.brelvox.toml" ] || fail "the battery in use is not kept for the next start"
[ ! -e "$work/bin/wais3_index.txt" ] || fail "a battery's scores reached the WAIS-III's file"

# From Return to Worksheet, which has the focus, back to Save Output.
xdotool key shift+Tab shift+Tab Return
save_in_dialog "$work/saved.txt"

"$report_tool" --battery "$battery" --criterion 4 --basis mean --output "$work/expected.txt" \
    100 95 110 90 105
cmp "$work/expected.txt" "$work/saved.txt" ||
    fail "the saved report differs: $(diff "$work/expected.txt" "$work/saved.txt" | head -20)"
echo "PASS"
