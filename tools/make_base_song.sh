#!/usr/bin/env bash
# Regenerates assets/data/VuzaVizuz.ogg from tools/base_song/compose.cpp.
# Needs g++ and oggenc (Debian vorbis-tools, not needed by the build: the Ogg is committed); the
# game itself only decodes the result. The composer renders the procedural tunes to match their
# loudness, so it is built with music/score.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -I. -o "$work/compose" tools/base_song/compose.cpp music/score.cpp
"$work/compose" "$work/VuzaVizuz.wav"
oggenc -Q -q 4 --resample 22050 -o assets/data/VuzaVizuz.ogg "$work/VuzaVizuz.wav"
ls -l assets/data/VuzaVizuz.ogg
