#!/usr/bin/env bash
# SIGTERM runs the normal shutdown: the program ends cleanly with its files written, also
# when the signal comes while a start-up message box is open.
set -euo pipefail
program="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
stack="$tmp/data/Vuvovo/TEST"

# Starts the program, sends SIGTERM after a while and waits at most five seconds for its end.
run_and_term() {
  "$program" > "$tmp/out.txt" 2>&1 &
  local pid=$! rc=0
  sleep "$1"
  kill -TERM "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"; echo "$2: still running five seconds after SIGTERM"; cat "$tmp/out.txt"; exit 1
  fi
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { echo "$2: exit status $rc after SIGTERM"; cat "$tmp/out.txt"; exit 1; }
}

run_and_term 0.4 "plain start"
[ -f "$stack" ] || { echo "no stack file written"; exit 1; }
grep -q '^KalkMode=ALG' "$tmp/config/Vuvovo/Vuvovo.ini" || { echo "settings not written"; cat "$tmp/config/Vuvovo/Vuvovo.ini"; exit 1; }
[ "$(wc -l < "$stack")" -eq 350 ]

# A damaged stack file: its box is open when the signal comes; the stack is written again.
printf 'not a stack\n\x01\x02\n' > "$stack"
run_and_term 1 "damaged stack file"
[ "$(wc -l < "$stack")" -eq 350 ] || { echo "damaged stack file: not written back"; exit 1; }

# A stack file that cannot be read or written: the shutdown says the work was not saved, and
# not that the calculator runs on.
rm -f "$stack"; mkdir "$stack"
run_and_term 1 "unreadable stack file"
grep -q "could not be saved" "$tmp/out.txt" || { echo "no save failure reported"; cat "$tmp/out.txt"; exit 1; }
if grep -q "keeps running" "$tmp/out.txt"; then echo "shutdown says the calculator keeps running"; cat "$tmp/out.txt"; exit 1; fi
