# Sourced by the tests that run the real program. start_private_display starts an Xvfb X
# server of 1280 x 1024 on a free display, sets x_server to its process id for the caller
# to end, and exports DISPLAY once the server takes clients. It needs $work, a folder for
# its files, and a fail function that reports and exits.
start_private_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    x_server=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
    # The display's number comes a moment before the server takes clients.
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb does not answer on $DISPLAY"
}
