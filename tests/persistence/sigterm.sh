#!/usr/bin/env bash
# SIGTERM runs the normal shutdown: the program ends cleanly with its files written.
set -euo pipefail
program="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
"$program" > /dev/null 2>&1 &
pid=$!
sleep 0.4
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "exit status $rc after SIGTERM"; exit 1; }
[ -f "$tmp/data/Vuvovo/TEST" ] || { echo "no stack file written"; exit 1; }
grep -q '^KalkMode=ALG' "$tmp/config/Vuvovo/Vuvovo.ini" || { echo "settings not written"; cat "$tmp/config/Vuvovo/Vuvovo.ini"; exit 1; }
[ "$(wc -l < "$tmp/data/Vuvovo/TEST")" -eq 350 ]
