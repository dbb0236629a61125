#!/usr/bin/env bash
# The side-by-side anchor for the 3D plotter: gnuplot drawing the same 200 x 200 saddle into an
# 800 x 600 PNG, whole runs timed. gnuplot is installed here only, never for the product.
set -euo pipefail
if ! command -v gnuplot >/dev/null; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y gnuplot-nox >/dev/null
fi
out=$(mktemp -d)
script='set terminal png size 800,600; set output "'$out'/s.png"; set samples 200,200; set isosamples 200,200; set xrange [-6:6]; set yrange [-6:6]; splot x**2-y**2'
for i in 1 2 3 4 5; do
    /usr/bin/time -f "gnuplot whole run: %e s" gnuplot -e "$script"
done
/usr/bin/time -f "gnuplot start-up only: %e s" gnuplot -e 'exit'
rm -rf "$out"
