#!/usr/bin/env bash
# Runs a command in a private Xvfb X server of its own (1280 x 1024, no window manager) and
# ends the server after it. Unlike xvfb-run -a, which takes the first display number without
# a lock file and so can pick the same one as a server starting beside it, the server
# chooses its display itself.
#
# Usage: in_x_server.sh COMMAND...
set -euo pipefail
source "$(dirname "$0")/x_session.sh"

folder=$(mktemp -d)
x_server=
trap '[ -n "$x_server" ] && kill "$x_server" 2>/dev/null; rm -rf "$folder"' EXIT
start_x_server "$folder"
status=0
"$@" || status=$?
exit "$status"
