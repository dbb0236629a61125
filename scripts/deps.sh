#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only the missing ones.
set -euo pipefail
# qt6-translations-l10n: Qt's own German (qtbase_de.qm) for the standard dialogs and buttons.
# clang-format: the formatting check of scripts/test (Debian 12's is version 14).
# libboost-dev: exact rationals (header-only) for the loan window's money arithmetic;
# python3: its decimal module cross-checks the loan schedule.
# python3-periodictable: the test that checks the shipped element data (test-only).
# qt6-svg-dev: the build paints the SVG theme icon. desktop-file-utils and appstream: the
# tests validate the installed desktop entry and AppStream data (no network: --no-net).
# dpkg-dev and file: cpack's Debian package reads the program's dependencies with
# dpkg-shlibdeps (the test install_package builds it).
PKGS=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
      qt6-l10n-tools qt6-translations-l10n desktop-file-utils appstream libmuparser-dev
      libgtest-dev libbenchmark-dev fonts-dejavu-core locales xvfb xauth clang-format git
      libboost-dev python3 python3-periodictable dpkg-dev file)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
