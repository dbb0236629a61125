#!/usr/bin/env bash
# An installed copy is complete and stands on its own: installed into a fresh prefix, its
# desktop entry and AppStream data validate, its icons are there, and the program starts
# from the prefix with the shipped data of the prefix, then ends cleanly on SIGTERM.
set -euo pipefail
build="$1"
id="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "$*"; exit 1; }
[ -x "$prefix/bin/vuvovo" ] || fail "no program in bin/"
for f in Constant.dat EQNSolve.txt Help/en/index.html Help/de/index.html; do
  [ -f "$prefix/share/vuvovo/$f" ] || fail "share/vuvovo/$f missing"
done
ls "$prefix/share/vuvovo/Skins/"*.bmp > /dev/null || fail "no skins installed"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "icon $png missing"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no SVG icon"

# Started from the prefix, with a fresh data folder: the shipped constants come from
# share/vuvovo (the source tree is never read by an installed program). A name changed in the
# installed copy tells the two apart.
sed -i '1s|"c (m/s)"|"c (m/s) installed"|' "$prefix/share/vuvovo/Constant.dat"
grep -q 'installed' "$prefix/share/vuvovo/Constant.dat" || fail "could not mark the constants"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
"$prefix/bin/vuvovo" > "$tmp/out.txt" 2>&1 &
pid=$!
sleep 0.5
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { cat "$tmp/out.txt"; fail "exit status $rc after SIGTERM"; }
[ -f "$tmp/data/Vuvovo/TEST" ] || fail "no stack file written"
cmp -s "$tmp/data/Vuvovo/Constant.dat" "$prefix/share/vuvovo/Constant.dat" ||
  fail "the constants were not taken from share/vuvovo"
echo "installed and validated"
