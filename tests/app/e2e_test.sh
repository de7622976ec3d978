#!/usr/bin/env bash
# Runs the desktop program in a private X server, under a window manager that honours the
# windows' hints (metacity), as a user would: types four scores, picks a criterion and a
# basis, writes notes, Tabs to Compute and presses Enter, saves the report through the save
# dialog and exits. The state file and the saved report must match what the program's
# rules and the command-line tool give for the same case; the window manager must offer
# the title-bar actions the windows ask for, and the exit question must open centred.
#
# Usage: e2e_test.sh BRELVOX BRELVOX_REPORT
set -euo pipefail

program=$1
report_tool=$2
source "$(dirname "$0")/../support/x_session.sh"

make_program_folder "$program"
window_manager=

start_x_server "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/home"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

metacity --sm-disable >"$work/metacity.log" 2>&1 &
window_manager=$!
window_manager_runs() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}
# A busy machine can take many seconds to start it.
for _ in $(seq 300); do
    window_manager_runs && break
    kill -0 "$window_manager" 2>/dev/null || break
    sleep 0.1
done
if ! window_manager_runs; then
    kill -0 "$window_manager" 2>/dev/null && state="still starting after 30 s" ||
        { wait "$window_manager" && state="ended" || state="ended with status $?"; }
    window_manager=
    fail "metacity did not start ($state): $(cat "$work/metacity.log")"
fi

# The title-bar actions the window manager offers for a window.
allowed_actions() { # window
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS
}

expect_no_actions() { # window what action...
    local window=$1 what=$2 action
    shift 2
    local actions
    actions=$(allowed_actions "$window")
    for action in "$@"; do
        case "$actions" in
        *"_NET_WM_ACTION_$action"*) fail "the $what can be told to $action: $actions" ;;
        esac
    done
}

"$work/bin/brelvox" 2>"$work/brelvox.log" &
brelvox_pid=$!
worksheet=$(find_window '^Brelvox\.EXE: Analysis of WAIS-III Index Scores$') ||
    fail "the worksheet did not open"
wait_for_focus "$worksheet"
expect_no_actions "$worksheet" worksheet MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
case "$(allowed_actions "$worksheet")" in
*_NET_WM_ACTION_MINIMIZE*_NET_WM_ACTION_CLOSE*) ;;
*) fail "the worksheet cannot be minimised and closed: $(allowed_actions "$worksheet")" ;;
esac
[[ "$(xprop -id "$worksheet" _NET_WM_ICON)" == *"Icon ("* ]] || fail "the worksheet has no icon"

# The cursor waits in the Verbal Comprehension field; the rest is reached with Tab and the
# arrow keys: the criterion down to 2%, the basis up to pairwise, then two lines of notes.
type_scores 95 102.5 87 110
xdotool key Tab Down Tab Up Tab
xdotool type --delay 30 'Seen twice'
xdotool key Return
xdotool type --delay 30 'Second visit'
xdotool key Tab Return

viewer=$(find_window '^Results viewer: Brelvox\.EXE: Analysis of WAIS-III Index Scores$') ||
    fail "Enter on Compute did not show the results viewer: $(cat "$work/brelvox.log")"
expect_no_actions "$viewer" viewer MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE RESIZE

printf '95 102.5 87 110     ' >"$work/expected_state"
cmp "$work/expected_state" "$work/bin/wais3_index.txt" || fail "the state file differs"
[ "$(stat -c %a "$work/bin/wais3_index.txt")" = 600 ] ||
    fail "the state file, which holds a person's scores, is open to others"

# The viewer's buttons sit at fixed places in the 554 pixels below its menu bar.
eval "$(xdotool getwindowgeometry --shell "$viewer")"
client_top=$((HEIGHT - 554))
xdotool mousemove --window "$viewer" $((28 + 80)) $((client_top + 488 + 18)) click 1
save_in_dialog "$work/saved.txt"

printf 'Seen twice\nSecond visit\n' >"$work/notes.txt"
"$report_tool" --criterion 5 --basis pairwise --notes "$work/notes.txt" \
    --output "$work/expected.txt" 95 102.5 87 110
cmp "$work/expected.txt" "$work/saved.txt" ||
    fail "the saved report differs: $(diff "$work/expected.txt" "$work/saved.txt" | head -20)"

# Exit asks first; Return answers Yes and the program ends.
xdotool mousemove --window "$viewer" $((603 + 80)) $((client_top + 488 + 18)) click 1
confirm=$(find_window '^Confirm$') || fail "Exit did not ask for confirmation"
wait_for_focus "$confirm"
# Centred on the 1280 x 1024 screen with its frame, title bar included. The window manager
# may still be framing and placing it for a moment after it takes the keyboard.
centred() {
    eval "$(xwininfo -id "$confirm" | awk '/Absolute upper-left X/ { print "box_x=" $NF }
        /Absolute upper-left Y/ { print "box_y=" $NF } /Width:/ { print "box_width=" $NF }
        /Height:/ { print "box_height=" $NF }')"
    read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$confirm" _NET_FRAME_EXTENTS |
        sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
    [ -n "$frame_top" ] || return 1
    off_x=$(((box_x - frame_left) * 2 + frame_left + box_width + frame_right - 1280))
    off_y=$(((box_y - frame_top) * 2 + frame_top + box_height + frame_bottom - 1024))
    [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
}
for _ in $(seq 300); do
    centred && break
    sleep 0.1
done
[ -n "$frame_top" ] || fail "the window manager gave the exit question no frame"
centred ||
    fail "the exit question is off the centre by $((off_x / 2)), $((off_y / 2)) pixels" \
        "(its client area at $box_x,$box_y, ${box_width}x$box_height; frame left, right, top," \
        "bottom $frame_left $frame_right $frame_top $frame_bottom)"
xdotool key Return
status=0
timeout 20 tail --pid="$brelvox_pid" -f /dev/null || fail "the program did not end after Yes"
wait "$brelvox_pid" || status=$?
brelvox_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
