#!/usr/bin/env bash
# The Debian package of this build: cpack makes it, and it holds the program, its data, the
# desktop entry, the AppStream data, the icons and the documents Debian asks for, with
# control fields taken from the project and dependencies read off the program.
set -euo pipefail
build="$1"
id="$2"
version="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" > "$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/vuvovo_"$version"_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { ls "$tmp"; fail "no vuvovo_${version}_ARCH.deb"; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$tmp/files"
for f in /usr/bin/vuvovo /usr/share/vuvovo/Constant.dat /usr/share/vuvovo/EQNSolve.txt \
         /usr/share/vuvovo/Help/en/index.html /usr/share/vuvovo/Help/de/index.html \
         "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
         "/usr/share/icons/hicolor/256x256/apps/$id.png" \
         "/usr/share/icons/hicolor/scalable/apps/$id.svg" /usr/share/man/man1/vuvovo.1.gz \
         /usr/share/doc/vuvovo/copyright /usr/share/doc/vuvovo/changelog.gz; do
  grep -qx -- "$f" "$tmp/files" || fail "the package lacks $f"
done
grep -q '^/usr/share/vuvovo/Skins/.*\.bmp$' "$tmp/files" || fail "the package has no skins"
# Nothing outside /usr, nothing of the build tree.
outside=$(grep -v '^/usr\(/\|$\)' "$tmp/files" | grep -v '^/$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
! grep -q 'build-test\|CMakeFiles' "$tmp/files" || fail "build files in the package"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vuvovo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
# Read whole first: a reader that stops early would end dpkg-deb with SIGPIPE.
description=$(field Description)
[[ "${description%%$'\n'*}" == *calculator* ]] || fail "Description: $description"
depends=$(field Depends)
for dep in libqt6widgets6 libmuparser libc6 fonts-dejavu-core; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done
# The program in the package is stripped and still answers.
file_out=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/vuvovo > "$tmp/vuvovo"; chmod +x "$tmp/vuvovo"; "$tmp/vuvovo" --version)
[ "$file_out" = "Vuvovo $version" ] || fail "the packaged program says: $file_out"
