#!/usr/bin/env bash
# A calculator killed with SIGKILL loses nothing: what was typed a second before is on disk.
set -euo pipefail
driver="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen

cat > "$tmp/first.txt" <<'SCRIPT'
open FormRechner
mode KalkMode RPN
mode WinkelF GRAD
key 4
key 2
key Enter
key 7
wait 60000
SCRIPT
"$driver" "$tmp/first.txt" > "$tmp/first.out" 2>/dev/null &
pid=$!
# Wait for the coalesced save (at most a second after the last key), then kill hard.
for _ in $(seq 1 100); do
  if [ -f "$tmp/data/Vuvovo/TEST" ] && grep -q '"7"' "$tmp/data/Vuvovo/TEST" 2>/dev/null; then break; fi
  sleep 0.1
done
sleep 0.2
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

printf 'open FormRechner\nstack 2\nsettings\n' > "$tmp/second.txt"
out=$("$driver" "$tmp/second.txt" 2>/dev/null)
echo "$out"
grep -qx '"      "|"7"|""|""|""|""|" "' <<<"$out"
grep -qx '"  1: "|"                    42"|""|""|""|""|" "' <<<"$out"
grep -qx 'KalkMode=RPN' <<<"$out"
grep -qx 'WinkelF=GRAD' <<<"$out"
