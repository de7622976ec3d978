#!/usr/bin/env bash
# A batch run ended by a signal while it writes its table and reports: both earlier files
# stay as they were and no temporary file is left beside them, whether the system gives
# the new content an unnamed file or, without /proc (as in some containers), a named one.
#
# Usage: interrupted_run_test.sh BRELVOX-REPORT
set -euo pipefail
# Job control: without it the shell starts background runs with SIGINT ignored.
set -m
tool=$1

work=$(mktemp -d)
tool_pid=
cleanup() {
    [ -n "$tool_pid" ] && kill -KILL "$tool_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Enough cases that the reports take seconds to write.
{
    echo "id,VC,PO,WM,PS"
    for i in $(seq 15000); do echo "case$i,110,95,100,80"; done
} >"$work/cases.csv"

# Whether the process holds a file open in the output folder besides the batch file: the
# temporary file, while the new content is written.
writing() {
    local fd target
    for fd in /proc/"$1"/fd/*; do
        target=$(readlink "$fd" 2>/dev/null) || continue
        case $target in
        "$work/out/"*) return 0 ;;
        esac
    done
    return 1
}

run_and_end() { # SIGNAL DESCRIPTION COMMAND...
    local signal=$1 description=$2
    shift 2
    rm -rf "$work/out"
    mkdir "$work/out"
    printf 'earlier table\r\n' >"$work/out/results.csv"
    printf 'earlier reports\r\n' >"$work/out/reports.txt"
    "$@" --batch "$work/cases.csv" --csv "$work/out/results.csv" \
        --reports "$work/out/reports.txt" 2>"$work/err" &
    tool_pid=$!
    # Reading the whole file first can take seconds on a busy machine. Once seen writing,
    # the run is not asked again: between one temporary file and the next it holds none.
    local started=false
    for _ in $(seq 6000); do
        if writing "$tool_pid"; then
            started=true
            break
        fi
        # A run that has ended stays a zombie until it is waited for.
        local state=Z
        read -r _ _ state _ <"/proc/$tool_pid/stat" 2>/dev/null || true
        [ "$state" != Z ] || fail "$description: the run ended first: $(cat "$work/err")"
        sleep 0.01
    done
    $started ||
        fail "$description: the run never started writing: $(ls -A "$work/out") $(cat "$work/err")"
    # Held still while the signal is sent, the run cannot finish its writing first, however
    # fast the machine; it meets the signal as it goes on.
    kill -STOP "$tool_pid"
    kill -"$signal" "$tool_pid"
    kill -CONT "$tool_pid"
    local status=0
    wait "$tool_pid" || status=$?
    # Job control may report the stop too; the run's end comes after it.
    while [ "$status" -eq $((128 + $(kill -l STOP))) ]; do
        status=0
        wait "$tool_pid" || status=$?
    done
    tool_pid=
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] ||
        fail "$description: $signal did not end the run (status $status): $(cat "$work/err")"
    [ "$(cat "$work/out/results.csv")" = $'earlier table\r' ] ||
        fail "$description, $signal: the table was replaced"
    [ "$(cat "$work/out/reports.txt")" = $'earlier reports\r' ] ||
        fail "$description, $signal: the reports were replaced"
    [ "$(ls -A "$work/out" | sort | tr '\n' ' ')" = "reports.txt results.csv " ] ||
        fail "$description, $signal: files left behind: $(ls -A "$work/out")"
}

for signal in TERM INT HUP; do
    run_and_end "$signal" "unnamed temporary files" "$tool"
done

# A private view of the file system without /proc, where the temporary files have names
# from the start. Only root may make one.
if unshare -m --propagation private true 2>/dev/null; then
    without_proc=(unshare -m --propagation private
        sh -c 'mount -t tmpfs none /proc && exec "$0" "$@"' "$tool")
    for signal in TERM INT HUP PIPE; do
        run_and_end "$signal" "named temporary files" "${without_proc[@]}"
    done
else
    echo "named temporary files not checked: no private mount namespace here"
fi
echo "PASS"
