#!/usr/bin/env bash
# --version, --help and a mistyped option answer on the terminal and end: no display is
# needed (the xcb platform without one would abort), no window opens, and neither the
# settings nor the data folder is touched. Qt's own options still reach the application.
set -euo pipefail
program="$1"
version="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY

out=$(timeout 10 "$program" --version) || fail "--version: exit status $?"
[ "$out" = "Vuvovo $version" ] || fail "--version printed: $out"

out=$(timeout 10 "$program" --help) || fail "--help: exit status $?"
for want in "Usage: vuvovo" "--help" "--version"; do
  grep -q -- "$want" <<<"$out" || fail "--help lacks '$want': $out"
done
grep -q -- "-platform" <<<"$out" && fail "--help lists Qt's own options: $out"

rc=0
err=$(timeout 10 "$program" --frobnicate 2>&1 >/dev/null) || rc=$?
[ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "an unknown option ended with status $rc"
grep -q "frobnicate" <<<"$err" || fail "no error for an unknown option: $err"

[ ! -e "$tmp/config" ] && [ ! -e "$tmp/data" ] || fail "the settings or data folder was touched"

# Qt's own options pass through: a start with -platform offscreen runs until SIGTERM.
"$program" -platform offscreen > "$tmp/out.txt" 2>&1 &
pid=$!
sleep 0.5
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { cat "$tmp/out.txt"; fail "-platform offscreen: exit status $rc"; }
[ -f "$tmp/data/Vuvovo/TEST" ] || fail "-platform offscreen: the program did not run"
