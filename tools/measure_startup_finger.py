#!/usr/bin/env python3
"""The finger of tools/measure_startup.sh: plays the desktop game through xdotool clicks.

    measure_startup_finger.py BUILD_DIR GAME_LOG

Waits for the game's first frame (its profile line in GAME_LOG), finds the window, maps canvas
units to window pixels with the game's own portrait layout (tarragon-headless `layout`), then
picks English, enters night 1 and keeps tapping dish cards, stoves and guests until killed.
"""
import json
import os
import subprocess
import sys
import time


def floor_band(y, extra):
    """A floor point's canvas y: the kitchen bar and the room sit in bands of the taller canvas."""
    if y >= 1294:
        return y + extra
    if y >= 1115:
        return y + extra * 3 / 4
    return y + extra / 2


def xdo(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def main():
    build, log = sys.argv[1], sys.argv[2]
    while True:
        try:
            if "first frame" in open(log).read():
                break
        except OSError:
            pass
        time.sleep(0.05)
    win = xdo("search", "--sync", "--name", "Tarragon").split()[0]
    geo = dict(l.split("=") for l in xdo("getwindowgeometry", "--shell", win).split())
    x0, y0, w, h = (int(geo[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    out = subprocess.run([os.path.join(build, "tarragon-headless"), "--data",
                          os.path.join(build, "data")], capture_output=True, text=True,
                         input=json.dumps({"op": "layout", "x": 0, "y": 0, "width": w,
                                           "height": h}) + "\n").stdout
    fit = json.loads(out)
    extra = fit["Extra"]

    def tap(cx, cy, wait=0.15):
        xdo("mousemove", "--window", win, round(fit["Left"] + cx * fit["Scale"]),
            round(fit["Top"] + cy * fit["Scale"]))
        xdo("click", "1")
        time.sleep(wait)

    def floor(y):
        return floor_band(y, extra)

    tap(360, 954, 0.6)           # English
    tap(360, 1167 + extra, 0.6)  # enter night 1 (the map's band)
    tap(360, 1199 + extra, 0.6)  # start
    spots = [(97, 1200), (272, 1200), (88, 990), (226, 990), (190, 450), (534, 573), (177, 693)]
    while True:
        for x, y in spots:
            tap(x, floor(y))


if __name__ == "__main__":
    main()
