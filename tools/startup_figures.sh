#!/bin/sh
# Launch-to-first-frame figures of the desktop game on this machine, as the README gives them.
#
#   tools/startup_figures.sh BUILD_DIR [RUNS] [CALLGRIND]
#
# Under one virtual X display (Mesa's software GL, llvmpipe), starts `tarragon` RUNS times (7 by
# default) on all cores and on two (`taskset -c 0,1`), alternately as a first launch (a fresh
# save folder and an empty shader cache: the driver compiles every shader) and as a later one
# (the folder and the cache of the launches before), and prints the median of TARRAGON_PROFILE's
# "first frame ... after process start" with the load average. With CALLGRIND=1 it also counts
# the instructions up to the first frame under callgrind (empty shader cache): the main thread,
# and all threads together (the picture decoders and the rasteriser's threads).
set -eu
BUILD=$(cd "${1:?usage: tools/startup_figures.sh BUILD_DIR [RUNS] [CALLGRIND]}" && pwd)
RUNS=${2:-7}
CALLGRIND=${3:-0}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export BUILD RUNS CALLGRIND WORK LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1080x1920x24" sh -c '
  median() { sort -n | awk "{ v[NR] = \$1 } END { if (NR) print v[int((NR + 1) / 2)] }"; }
  first() {  # CPUS DIR: the save folder and the shader cache of the launch
    XDG_DATA_HOME="$2/data" MESA_SHADER_CACHE_DIR="$2/mesa" TARRAGON_PROFILE=1 \
      taskset -c "$1" "$BUILD/tarragon" 2>&1 | sed -n "s/.*first frame \([0-9.]*\) ms after.*/\1/p"
  }
  for cpus in "0-$(($(nproc) - 1))" 0,1; do
    : > "$WORK/cold"; : > "$WORK/warm"
    load=$(cut -d" " -f1 /proc/loadavg)
    first "$cpus" "$WORK/warmed" > /dev/null
    for i in $(seq "$RUNS"); do
      first "$cpus" "$WORK/cold$i" >> "$WORK/cold"
      first "$cpus" "$WORK/warmed" >> "$WORK/warm"
      rm -rf "$WORK/cold$i"
    done
    echo "cores $cpus (load $load): first launch $(median < "$WORK/cold") ms," \
         "later launches $(median < "$WORK/warm") ms (medians of $RUNS)"
    rm -rf "$WORK/warmed"
  done
  if [ "$CALLGRIND" = 1 ]; then
    for split in yes no; do
      rm -rf "$WORK/data" "$WORK/mesa" "$WORK/cg"; mkdir -p "$WORK/cg"
      XDG_DATA_HOME="$WORK/data" MESA_SHADER_CACHE_DIR="$WORK/mesa" TARRAGON_PROFILE=1 \
        valgrind --tool=callgrind --separate-threads=$split \
        --dump-before="tarragon::GlSurface::ForgetAhead()" \
        --callgrind-out-file="$WORK/cg/out" "$BUILD/tarragon" > /dev/null 2>&1 || true
      file=$(ls "$WORK"/cg/out.1-01 "$WORK"/cg/out.1 2>/dev/null | head -1)
      total=$(sed -n "s/^summary: //p" "$file")
      [ $split = yes ] && echo "instructions to the first frame, main thread: $total" \
                       || echo "instructions to the first frame, all threads: $total"
    done
  fi
'
