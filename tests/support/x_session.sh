# Shell helpers for the tests that drive the real desktop program in a private X server.
# Source this file; the sourcing script kills "$x_server" when it ends.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a display it picks itself and exports DISPLAY once the server takes
# clients; its log goes into FOLDER. By default the server resets when its last client
# leaves and drops a client that connects meanwhile: the probe below is such a last
# client, and the window manager or the program the next to connect.
start_x_server() { # folder
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
    x_server=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    [ -s "$1/display" ] || fail "Xvfb did not start: $(cat "$1/xvfb.log")"
    export DISPLAY=":$(cat "$1/display")"
    # The display's number comes a moment before the server takes clients.
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb does not answer on $DISPLAY"
}

# A window that closes while xdotool walks the window tree ends the search with an X error,
# so the search is tried again until the deadline rather than waited on once.
find_window() { # name pattern
    local found
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.1
    done
    return 1
}

support_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Waits until FILE holds something (filled) or is gone, as the program leaves it; fails
# after SECONDS. Wakes at each change in the file's folder, not on a clock.
wait_for_file() { # filled|gone file seconds
    /usr/bin/python3 "$support_folder/wait_for_file.py" "$@"
}

# Keys typed before the program has taken the keyboard would be lost.
wait_for_focus() { # window
    for _ in $(seq 600); do
        [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 never got the keyboard"
}

# Types the four scores into the score fields, the cursor waiting in the first; it ends in
# the Processing Speed field.
type_scores() { # VC PO WM PS
    xdotool type --delay 30 "$1"
    for score in "$2" "$3" "$4"; do
        xdotool key Tab
        xdotool type --delay 30 "$score"
    done
}

# A folder of its own for one run of the program: "$work", with the program copied to
# "$work/bin/brelvox" (its state files lie beside it) and a home in "$work/home". When the
# sourcing script ends, the program ("$brelvox_pid" once started), a window manager
# ("$window_manager", when the script starts one) and the X server are ended and the
# folder is removed.
make_program_folder() { # program
    work=$(mktemp -d)
    x_server=
    brelvox_pid=
    trap end_program_folder EXIT
    mkdir -p "$work/bin" "$work/home"
    cp "$1" "$work/bin/brelvox"
}

end_program_folder() {
    [ -n "$brelvox_pid" ] && kill "$brelvox_pid" 2>/dev/null || true
    [ -n "${window_manager:-}" ] && kill "$window_manager" 2>/dev/null || true
    [ -n "$x_server" ] && kill "$x_server" 2>/dev/null || true
    rm -rf "$work"
}

# Answers the open save dialog with PATH and waits until the file holds something.
save_in_dialog() { # path
    local dialog
    dialog=$(find_window '^Save As$') || fail "no save dialog opened"
    wait_for_focus "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
    wait_for_file filled "$1" 60 || fail "nothing was saved to $1"
}
