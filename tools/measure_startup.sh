#!/bin/sh
# Start-up time and resident memory of the desktop game on this machine.
#
#   tools/measure_startup.sh BUILD_DIR [SECONDS]
#
# Runs `tarragon` under a virtual X display (Mesa's software GL) with a fresh preference folder
# and TARRAGON_PROFILE=SECONDS (60 by default): the game prints the time from process start to its
# first presented frame and its resident memory then and after SECONDS. Meanwhile xdotool plays
# like a first-time player: picks English, enters night 1 and keeps cooking, lifting and serving.
# The launch time is also taken here, just before exec, as a cross-check of the kernel's figure.
set -eu
BUILD=$(cd "${1:?usage: tools/measure_startup.sh BUILD_DIR [SECONDS]}" && pwd)
SECONDS_OF_PLAY=${2:-60}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME="$WORK/data" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
export TARRAGON_PROFILE="$SECONDS_OF_PLAY" BUILD HERE WORK
xvfb-run -a -s "-screen 0 1080x1920x24" sh -c '
  python3 "$HERE/measure_startup_finger.py" "$BUILD" "$WORK/log" &
  finger=$!
  launch=$(date +%s%N)
  "$BUILD/tarragon" 2>"$WORK/log" || true
  kill $finger 2>/dev/null || true
  wait $finger 2>/dev/null || true
  first=$(sed -n "s/.*realtime \([0-9]*\) ns.*/\1/p" "$WORK/log")
  grep "tarragon profile" "$WORK/log"
  python3 -c "
import glob, json
for f in glob.glob(\"$WORK/data/*/*/prefs.json\"):
    r = json.loads(json.load(open(f))[\"tarragon.ember.chronicle10\"])
    print(\"played: night\", r[\"night\"], \"served\", r[\"served\"], \"income\", r[\"income\"],
          \"shift started\", r[\"started\"])
"
  if [ -n "$first" ]; then
    echo "launch to first frame (wall clock): $(( (first - launch) / 1000000 )) ms"
  fi
'
