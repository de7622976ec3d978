#!/usr/bin/env bash
# The desktop program as installed, run by an ordinary user from a read-only prefix (the
# unpacked package), in a private X server, from the keyboard alone: Tab to Compute and
# Enter computes and keeps the scores in the user's state folder, created for that user
# alone; the next start restores them; Clear Data deletes them there. Then, where a private
# mount namespace can be made, root runs the program from the folder it is installed into
# (ROOT/usr/bin seen as /usr/bin): its scores go to root's own state folder, though root may
# write where programs live, and nothing is written beside the program.
#
# Usage: installed_run_test.sh ROOT   (the program is ROOT/usr/bin/brelvox, built for /usr)
set -euo pipefail
root=$1
source "$(dirname "$0")/../support/x_session.sh"

work=$(mktemp -d)
x_server=
brelvox_pid=
cleanup() {
    [ -n "$brelvox_pid" ] && kill "$brelvox_pid" 2>/dev/null || true
    [ -n "$x_server" ] && kill "$x_server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

chmod -R a-w "$root"
chmod 755 "$work"
home="$work/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    # Root may write into any folder: the program runs as the unprivileged user nobody.
    chown -R 65534:65534 "$home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_user[@]}" test -x "$root/usr/bin/brelvox" ||
    fail "the user cannot reach $root/usr/bin/brelvox"

start_x_server "$work"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb
unset XDG_STATE_HOME XDG_CONFIG_HOME QT_QPA_PLATFORMTHEME
state_folder="$home/.local/state/brelvox"
expected_state='95 102.5 87 110     '

start_program() {
    "${as_user[@]}" "$root/usr/bin/brelvox" 2>>"$work/brelvox.log" &
    brelvox_pid=$!
    worksheet=$(find_window '^Brelvox\.EXE: Analysis of WAIS-III Index Scores$') ||
        fail "the worksheet did not open: $(cat "$work/brelvox.log")"
    wait_for_focus "$worksheet"
}

show_viewer() { # what failed when it does not show
    viewer=$(find_window '^Results viewer: Brelvox\.EXE: Analysis of WAIS-III Index Scores$') ||
        fail "$1: $(cat "$work/brelvox.log")"
    wait_for_focus "$viewer"
}

start_program
type_scores 95 102.5 87 110
# From the Processing Speed field past the two groups of choices and the notes to Compute.
xdotool key Tab Tab Tab Tab Return
show_viewer "Compute did not show the results viewer"
[ "$(cat "$state_folder/wais3_index.txt" 2>/dev/null)" = "$expected_state" ] ||
    fail "the scores are not in $state_folder: $(ls -la "$home" "$state_folder" 2>&1)"
[ "$(stat -c %a "$state_folder")" = 700 ] || fail "the state folder is open to others"

# Exit lies one Tab after Return to Worksheet, which has the focus; Enter answers Yes.
xdotool key Tab Return
confirm=$(find_window '^Confirm$') || fail "Exit did not ask for confirmation"
wait_for_focus "$confirm"
xdotool key Return
timeout 20 tail --pid="$brelvox_pid" -f /dev/null || fail "the program did not end after Yes"
brelvox_pid=

# Restored, the scores put the cursor in the Processing Speed field, four Tabs from Compute:
# without them Compute would warn instead of showing the viewer.
start_program
xdotool key Tab Tab Tab Tab Return
show_viewer "the restored scores did not compute"
[ "$(cat "$state_folder/wais3_index.txt")" = "$expected_state" ] ||
    fail "the state file changed"

# Return to Worksheet; from the Processing Speed field Clear Data is five Tabs on.
xdotool key Return
wait_for_focus "$worksheet"
xdotool key Tab Tab Tab Tab Tab Return
wait_for_file gone "$state_folder/wais3_index.txt" 10 || fail "Clear Data left the state file"
kill "$brelvox_pid"
wait "$brelvox_pid" 2>/dev/null || true
brelvox_pid=

if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
    echo "PASS (the installed program run by root is not checked: no private mount namespace)"
    exit 0
fi
root_home="$work/root-home"
mkdir -m 700 "$root_home"
export HOME="$root_home"
programs_before=$(ls -A "$root/usr/bin")
# The namespace's /usr/bin is the package's: the program finds itself installed there
# (start_program's path to it is left unused).
as_user=(unshare -m --propagation private
    sh -c 'mount --bind "$0/usr/bin" /usr/bin && exec /usr/bin/brelvox' "$root")
start_program
type_scores 95 102.5 87 110
xdotool key Tab Tab Tab Tab Return
show_viewer "Compute by root did not show the results viewer"
[ "$(cat "$root_home/.local/state/brelvox/wais3_index.txt" 2>/dev/null)" = "$expected_state" ] ||
    fail "root's scores are not in root's state folder: $(ls -la "$root/usr/bin" 2>&1)"
[ "$(ls -A "$root/usr/bin")" = "$programs_before" ] ||
    fail "root's run wrote beside the installed program: $(ls -A "$root/usr/bin")"
echo "PASS"
