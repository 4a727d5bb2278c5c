#!/usr/bin/env bash
# Regenerates assets/data/VuzaVizuz.ogg from tools/base_song/compose.cpp.
# Needs g++ and oggenc (Debian vorbis-tools); the game itself only decodes the result.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/compose" tools/base_song/compose.cpp
"$work/compose" "$work/VuzaVizuz.wav"
oggenc -Q -q 4 --resample 22050 -o assets/data/VuzaVizuz.ogg "$work/VuzaVizuz.wav"
ls -l assets/data/VuzaVizuz.ogg
