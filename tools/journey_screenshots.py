#!/usr/bin/env python3
"""Pictures of every journey screen, a running shift and a boss battle, in all four languages,
on a short and a tall screen.

    tools/journey_screenshots.py BUILD_DIR OUT_DIR [SCREEN...]

Each picture is a script of tarragon-headless lines (docs/headless-protocol) played by
`tarragon --screenshot` under Xvfb; the frame it leaves is drawn by the real painter. One contact
sheet per screen and size (all four languages side by side) is written next to the pictures.
"""
import json
import os
import subprocess
import sys

LANGS = ["fa", "en", "tr", "ar"]
SIZES = {"short": (720, 1280), "tall": (720, 1560)}
NODE_X = [535, 339, 149, 204, 443, 565, 352, 141, 217, 476]
NODE_Y = [340, 368, 408, 576, 529, 697, 735, 781, 946, 943]


def extra_of(build, w, h):
    out = subprocess.run([os.path.join(build, "tarragon-headless"), "--data",
                          os.path.join(build, "data")],
                         input=json.dumps({"op": "layout", "x": 0, "y": 0, "width": w,
                                           "height": h}) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return int(json.loads(out)["Extra"])


def op(kind, **kw):
    kw["op"] = kind
    return kw


def setv(path, value):
    return op("set", path=path, value=value)


def tap(x, y):
    return op("tap", x=x, y=y)


def frame(dt=0.0, **kw):
    return op("frame", dt=dt, **kw)


def read():
    """The moment a player takes to read the briefing or the results, which ignore earlier presses."""
    return [frame(0.2) for _ in range(4)]


def map_y(y, e):
    return y + e * (y - 240) // 800


def node(n, e):
    j = (n - 1) % 10
    return tap(NODE_X[j], map_y(NODE_Y[j], e))


def campaign(frontier, venues):
    stars = [3, 2, 3, 1, 3, 2, 3, 2, 1, 3] * 6
    stars = [s if i + 1 < frontier else 0 for i, s in enumerate(stars)]
    return [op("today", date=20261229), setv("coins", 2480), setv("book.frontier", frontier), setv("book.venues", venues),
            setv("book.stars", stars), setv("book.bestRuns", [0, 41, 23, 0]),
            setv("book.hired", [True, True, False, True, True, False]),
            setv("book.team", [4, 1, 3]), setv("book.energy", [100, 74, 100, 18, 90, 100]),
            setv("book.stamina", [1, 0, 0, 2, 3, 0]), setv("book.quality", [1, 2, 0, 3, 0, 1, 0, 0]),
            setv("perks", [1, 2, 2, 0, 1]), frame()]


def to_realm(z):
    return [x for _ in range(z) for x in (tap(643, 192), frame())]


def floor_state():
    return [setv("started", True), setv("book.energy", [100, 74, 100, 0, 90, 100]),
            setv("spellDelay", 12.4), setv("streak", 5), setv("flair", 0.8),
            setv("incident", 1), setv("hazard", 6.5),
            setv("mice", [{"x": 250, "y": 620, "phase": 1}, {"x": 520, "y": 760, "phase": 4}]),
            setv("fault", 1), setv("rune", [False, False, True]), setv("pans", [3, -1, 0]),
            setv("cook", [2.0, 0, 0]), setv("duration", [5.0, 0, 0]), setv("hot", [0, 0, 4.2]),
            setv("smoke", [1.0, 0, 0]), frame(0.016), frame()]


def scripts(e):
    base = campaign(8, 1)
    s = {}
    s["map"] = base
    s["modes"] = base + [tap(104, 1307 + e), frame()]
    s["crew"] = base + [tap(275, 1307 + e), frame()]
    s["market"] = base + [tap(446, 1307 + e), frame()]
    s["guide"] = base + [tap(617, 1307 + e), frame()]
    s["language"] = base + [tap(342, 68), frame()]
    s["credits"] = base + [tap(565, 68), frame()]
    s["brief"] = base + [node(7, e), frame()] + read()
    s["floor"] = s["brief"] + [tap(360, 1199 + e), frame()] + floor_state()
    # The two-step burger of a licensed realm opens the preparation dialog over the shift.
    s["prepare"] = s["floor"] + [setv("book.licenses.0", True), frame(),
                                 tap(97, 1200 + 3 * e // 4), frame()]
    s["pause"] = s["brief"] + [tap(360, 1199 + e), frame(), frame(0.016, back=True), frame()]
    s["confirm"] = s["pause"] + [tap(360, 1074 + e // 2), frame()]
    s["results"] = s["brief"] + [tap(360, 1199 + e), frame(), setv("served", 12),
                                 setv("income", 420), setv("burns", 1), op("call", name="Finish"),
                                 frame(0.016), frame()]
    boss = campaign(30, 3) + to_realm(2)
    s["briefBoss"] = boss + [node(30, e), frame()] + read()
    s["battle"] = s["briefBoss"] + [tap(360, 1199 + e), frame(), tap(360, 700), frame(),
                                    setv("queue", [-1, 4, 6]), setv("stock", [0, 0, 0, 0, 0, 0, 1, 0]),
                                    setv("foe", 0.42), setv("curse", 5.2), frame(0.016), frame()]
    s["intro"] = s["briefBoss"] + [tap(360, 1199 + e), frame(0.016), frame()]
    return s


def main():
    build, out, only = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    os.makedirs(out, exist_ok=True)
    exe = os.path.join(build, "tarragon")
    data = os.path.join(build, "data")
    for size, (w, h) in SIZES.items():
        e = extra_of(build, w, h)
        for name, lines in scripts(e).items():
            if only and name not in only:
                continue
            pictures = []
            for li, lang in enumerate(LANGS):
                start = op("start", screen=[w, h], prefs={"tarragon.language": li})
                path = os.path.join(out, f"{name}-{size}-{lang}")
                with open(path + ".jsonl", "w") as f:
                    for line in [start] + lines:
                        f.write(json.dumps(line, ensure_ascii=False) + "\n")
                run = subprocess.run(
                    ["xvfb-run", "-a", exe, "--data", data, "--screenshot", path + ".png",
                     "--size", f"{w}x{h}", "--script", path + ".jsonl", "--frames", "1"],
                    capture_output=True, text=True)
                errors = [l for l in run.stdout.splitlines() if '"error"' in l or "drawError" in l]
                if run.returncode != 0 or errors:
                    print(name, size, lang, run.returncode, errors[:3], run.stderr[-400:])
                os.remove(path + ".jsonl")
                pictures.append(path + ".png")
            subprocess.run(["montage"] + pictures + ["-tile", "4x1", "-geometry", "+8+8",
                                                     os.path.join(out, f"sheet-{name}-{size}.png")],
                           check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
