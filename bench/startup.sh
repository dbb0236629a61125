#!/usr/bin/env bash
# Start-up time and peak memory of the calculator against SpeedCrunch, side by side under one
# Xvfb server: the time from the start until the program's first window is mapped, the
# median of ten alternating starts, once with fresh settings and data folders and once with
# used ones; and the peak resident memory. By hand, never a test:
#   bench/startup.sh [--xdotool] [PATH-TO-vuvovo]   (default build-bench/vuvovo, built if missing)
# The map is seen by bench/mapwatch.c, which sleeps until the X server reports it; --xdotool
# polls with xdotool instead (a new xdotool process every few milliseconds, which takes CPU
# from the program being measured on a small machine). SpeedCrunch (Debian package
# speedcrunch), Xvfb, openbox, xdotool and the X11 headers are installed for the measurement
# only.
set -euo pipefail
cd "$(dirname "$0")/.."
poll=0
if [ "${1:-}" = --xdotool ]; then
  poll=1
  shift
fi
program="${1:-build-bench/vuvovo}"
missing=()
for p in speedcrunch xvfb xdotool openbox gcc libx11-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -x "$program" ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVUVOVO_BENCH=ON > /dev/null
  cmake --build build-bench --target vuvovo > /dev/null
fi

display=:93
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb $wm $watcher 2>/dev/null; rm -rf "$work"' EXIT
wm="" watcher=""
export DISPLAY=$display
unset QT_QPA_PLATFORM
sleep 1
openbox > /dev/null 2>&1 &
wm=$!
sleep 1
cc -O2 bench/mapwatch.c -lX11 -o "$work/mapwatch"
mkfifo "$work/maps"
"$work/mapwatch" > "$work/maps" 2> /dev/null &
watcher=$!
exec 3< "$work/maps"
read -r _ready <&3

now_ms() { date +%s%3N; }

# One start: milliseconds until a window of the process is mapped, then its peak memory (kB)
# a second later. $1 = fresh|used, $2 = the program.
one_start() {
  local state=$1 cmd=$2 home="$work/home-$(basename "$2")"
  if [ "$state" = fresh ]; then rm -rf "$home"; fi
  mkdir -p "$home"
  local t0 pid t1 hwm
  t0=$(now_ms)
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" "$cmd" > /dev/null 2>&1 &
  pid=$!
  if [ "$poll" = 1 ]; then
    until xdotool search --onlyvisible --pid "$pid" > /dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "$cmd ended before showing a window" >&2; return 1; }
      sleep 0.002
    done
    t1=$(now_ms)
  else
    # The first window this process maps; maps of earlier starts' later windows are skipped.
    local p
    while true; do
      read -r -t 30 p t1 <&3 || { echo "$cmd showed no window" >&2; return 1; }
      [ "$p" = "$pid" ] && break
    done
  fi
  sleep 1
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$((t1 - t0)) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}'; }

speedcrunch=$(command -v speedcrunch)
for state in fresh used; do
  : > "$work/v.txt"
  : > "$work/s.txt"
  # A used folder has been through one start already.
  if [ "$state" = used ]; then
    one_start fresh "$program" > /dev/null
    one_start fresh "$speedcrunch" > /dev/null
  fi
  for i in $(seq 10); do
    one_start "$state" "$program" >> "$work/v.txt"
    one_start "$state" "$speedcrunch" >> "$work/s.txt"
  done
  vt=$(cut -d' ' -f1 "$work/v.txt" | median)
  st=$(cut -d' ' -f1 "$work/s.txt" | median)
  vm=$(cut -d' ' -f2 "$work/v.txt" | sort -n | tail -1)
  sm=$(cut -d' ' -f2 "$work/s.txt" | sort -n | tail -1)
  awk -v s="$state" -v vt="$vt" -v st="$st" -v vm="$vm" -v sm="$sm" 'BEGIN {
    printf "%-5s start-up: vuvovo %d ms, speedcrunch %d ms (%.2fx); peak memory: vuvovo %.0f MB, speedcrunch %.0f MB (%.2fx)\n",
           s, vt, st, vt / st, vm / 1024, sm / 1024, vm / sm }'
done
