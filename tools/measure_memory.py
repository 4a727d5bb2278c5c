#!/usr/bin/env python3
"""Resident memory of the desktop game over a minute of play, on this machine's software GL.

    tools/measure_memory.py BUILD_DIR [--seconds 60] [--runs 3] [--screen 1080x1920]

Each run starts `tarragon` under its own virtual X display (Mesa's llvmpipe) with a fresh save
folder and TARRAGON_PROFILE=SECONDS, and plays like a first-time player through xdotool clicks:
picks English, enters night 1, then keeps cooking, lifting and serving until the game quits on
its own. The game prints its resident memory (VmRSS) at the first frame and after SECONDS, and
its peak so far (VmHWM); the peak up to the end of the process, its quit included, is taken
from the kernel's account (ru_maxrss) and shown beside it. A run in which the player did not get to serve a guest is reported and not counted.
Prints each run and the median of each figure, in MB (10^6 bytes).
"""
import argparse
import glob
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from measure_startup_finger import floor_band


def profile_figures(log):
    out = {}
    for key, pattern in (("first", r"at the first frame .*VmRSS (\d+) kB"),
                         ("after", r"after \d+ s .*VmRSS (\d+) kB"),
                         ("peak", r"after \d+ s .*VmHWM (\d+) kB")):
        m = re.search(pattern, log)
        if m:
            out[key] = int(m.group(1)) * 1024 / 1e6
    return out


def record(work):
    for f in glob.glob(os.path.join(work, "data", "*", "*", "prefs.json")):
        try:
            prefs = json.load(open(f))
            return prefs, json.loads(prefs.get("tarragon.ember.chronicle10", "{}"))
        except (OSError, ValueError):
            pass
    return {}, {}


class Finger:
    """Clicks canvas points of the game's window, mapped by the game's own portrait layout."""

    def __init__(self, build, display, work, log_path):
        self.build, self.env, self.work, self.log_path = build, dict(os.environ), work, log_path
        self.env["DISPLAY"] = display
        self.stop = threading.Event()

    def xdo(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                              env=self.env).stdout

    def tap(self, x, y, wait=0.15):
        self.xdo("mousemove", "--window", self.win, round(self.fit["Left"] + x * self.fit["Scale"]),
                 round(self.fit["Top"] + y * self.fit["Scale"]))
        self.xdo("click", "1")
        self.stop.wait(wait)

    def until(self, done, x, y, tries=20):
        for _ in range(tries):
            if self.stop.is_set() or done():
                return
            self.tap(x, y, 0.8)

    def run(self):
        while not self.stop.is_set():
            try:
                if "first frame" in open(self.log_path).read():
                    break
            except OSError:
                pass
            self.stop.wait(0.05)
        ids = self.xdo("search", "--sync", "--name", "Tarragon").split()
        if not ids:
            return
        self.win = ids[0]
        geo = dict(l.split("=") for l in self.xdo("getwindowgeometry", "--shell", self.win).split())
        w, h = int(geo["WIDTH"]), int(geo["HEIGHT"])
        layout = subprocess.run(
            [os.path.join(self.build, "tarragon-headless"), "--data",
             os.path.join(self.build, "data")], capture_output=True, text=True,
            input=json.dumps({"op": "layout", "x": 0, "y": 0, "width": w, "height": h}) + "\n")
        self.fit = json.loads(layout.stdout)
        extra = self.fit["Extra"]

        def floor(y):
            return floor_band(y, extra)

        self.until(lambda: record(self.work)[0].get("tarragon.language") == 1, 360, 954)
        for _ in range(10):  # enter night 1 from the map, then start it from the briefing
            if self.stop.is_set() or record(self.work)[1].get("live"):
                break
            self.tap(360, 1167 + extra, 0.8)
            self.tap(360, 1199 + extra, 0.8)
        spots = [(97, 1200), (272, 1200), (88, 990), (226, 990), (190, 450), (534, 573), (177, 693)]
        while not self.stop.is_set():
            for x, y in spots:
                self.tap(x, floor(y))


def one_run(build, seconds, screen):
    work = tempfile.mkdtemp(prefix="tarragon-memory-")
    try:
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen + "x24",
                                 "-nolisten", "tcp"], pass_fds=[write],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        display = ":" + number.decode().strip()
        env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=os.path.join(work, "data"),
                   LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
                   TARRAGON_PROFILE=str(seconds))
        log_path = os.path.join(work, "log")
        finger = Finger(build, display, work, log_path)
        thread = threading.Thread(target=finger.run, daemon=True)
        thread.start()
        with open(log_path, "w") as log:
            game = subprocess.Popen([os.path.join(build, "tarragon")], env=env, stderr=log,
                                    stdout=subprocess.DEVNULL)
            _, status, usage = os.wait4(game.pid, 0)
            game.returncode = status
        finger.stop.set()
        thread.join(5)
        xvfb.terminate()
        xvfb.wait()
        text = open(log_path).read()
        figures = profile_figures(text)
        if os.environ.get("MEASURE_DEBUG"):
            print(text[-800:])
        figures["exit"] = usage.ru_maxrss * 1024 / 1e6
        figures["served"] = record(work)[1].get("served", 0)
        return figures
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build")
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--screen", default="1080x1920", help="the virtual display's size")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    runs = []
    for i in range(args.runs):
        f = one_run(build, args.seconds, args.screen)
        ok = f.get("served", 0) > 0 and all(k in f for k in ("first", "after", "peak"))
        print(f"run {i + 1}: peak {f.get('peak', 0):.1f} MB (up to the quit {f['exit']:.1f}), first frame "
              f"{f.get('first', 0):.1f} MB, after {args.seconds} s {f.get('after', 0):.1f} MB, "
              f"served {f.get('served', 0)}" + ("" if ok else " (not counted: no guest served)"),
              flush=True)
        if ok:
            runs.append(f)
    if not runs:
        print("no run got to serve a guest", file=sys.stderr)
        return 1
    med = {k: statistics.median(r[k] for r in runs) for k in ("peak", "first", "after")}
    print(f"median of {len(runs)}: peak {med['peak']:.1f} MB, first frame {med['first']:.1f} MB, "
          f"after {args.seconds} s of play {med['after']:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
