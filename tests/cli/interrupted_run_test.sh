#!/usr/bin/env bash
# A batch run ended by a signal while its new table and reports wait under temporary files
# to be put in place: both earlier files stay as they were and no temporary file is left
# beside them, whether the system gives the new content an unnamed file or, without /proc
# (as in some containers), a named one.
#
# The tool is the test build that stops at a named step (tests/cli/HeldRunStep.cpp), so the
# signal meets every run at the same point, however fast or busy the machine.
#
# Usage: interrupted_run_test.sh BRELVOX-REPORT-HELD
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

{
    echo "id,VC,PO,WM,PS"
    for i in $(seq 500); do echo "case$i,110,95,100,80"; done
} >"$work/cases.csv"

# The run tells of its step, and the run's wrapper of its end, through one FIFO, open here
# for reading and writing so that no open of it waits for the other side.
mkfifo "$work/told"
exec 3<>"$work/told"

# The next line told, within a minute; a run that hangs fails here rather than at CTest's
# time limit.
next_told() {
    read -r -t 60 -u 3 told_what told_value || fail "$1: nothing was told within 60 s: $(cat "$work/err")"
}

# Whether the process holds a file open in the output folder besides the batch file: the
# unnamed temporary file.
holds_unnamed_file() {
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
    {
        status=0
        BRELVOX_HOLD_AT=batch-outputs-ready BRELVOX_HOLD_FIFO="$work/told" \
            "$@" --batch "$work/cases.csv" --csv "$work/out/results.csv" \
            --reports "$work/out/reports.txt" 2>"$work/err" || status=$?
        echo "ended $status" >&3
    } 2>/dev/null &
    local wrapper=$!
    next_told "$description"
    [ "$told_what" = batch-outputs-ready ] ||
        fail "$description: the run ended (status $told_value) before its outputs were ready: $(cat "$work/err")"
    tool_pid=$told_value
    local files
    files=$(ls -A "$work/out" | sort | tr '\n' ' ')
    case $description in
    unnamed*)
        holds_unnamed_file "$tool_pid" || fail "$description: the run holds no file in the output folder"
        [ "$files" = "reports.txt results.csv " ] ||
            fail "$description: temporary files have names: $files"
        ;;
    named*)
        [ "$files" != "reports.txt results.csv " ] ||
            fail "$description: no temporary file to remove"
        ;;
    esac
    kill -"$signal" "$tool_pid"
    kill -CONT "$tool_pid"
    next_told "$description, $signal"
    wait "$wrapper"
    tool_pid=
    [ "$told_what" = ended ] || fail "$description, $signal: told $told_what"
    [ "$told_value" -eq $((128 + $(kill -l "$signal"))) ] ||
        fail "$description: $signal did not end the run (status $told_value): $(cat "$work/err")"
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
