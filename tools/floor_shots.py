#!/usr/bin/env python3
"""Pictures of the dining room and its floor pages, drawn by the real renderer.

Writes one tarragon-headless script per scene, language and screen size and has
`tarragon --screenshot` draw the frame each script leaves. Run it under a display, for example:

    xvfb-run -a -s "-screen 0 1600x2400x24" tools/floor_shots.py BUILD_DIR OUT_DIR

Scenes: night 1 before the first dish, a busy shift, the widest room zoomed out and in, and
every floor page (shop, catalogue, wings, challenge, difficulty, arranging).
"""
import json
import os
import subprocess
import sys

SIZES = [(1080, 2400), (1600, 2000)]
LANGS = {0: "fa", 1: "en", 2: "tr", 3: "ar"}


def extra(w, h):
    scale = min(w / 720, h / 1400)
    return max(0, int(h / scale - 1400 + 1e-4))


def enter(lang, w, h, e):
    return [
        {"op": "start", "screen": [w, h], "prefs": {"tarragon.language": lang}},
        {"op": "frame", "dt": 0},
        {"op": "tap", "x": 360, "y": 1167 + e},  # the map's "enter night 1"
        *[{"op": "frame", "dt": 0.2} for _ in range(4)],  # the briefing waits before it takes a press
        {"op": "tap", "x": 360, "y": 1199 + e},  # the briefing's start
        {"op": "frame", "dt": 0.05},
    ]


def seat_arrays(pairs, count):
    layout, px, py = [0] * 38, [0.0] * 38, [0.0] * 38
    for i, (x, y, level) in enumerate(pairs[:count]):
        layout[i], px[i], py[i] = level, x, y
        layout[i + 15], px[i + 15], py[i + 15] = level + 10, x - 75, y - 38
    return layout, px, py


def sets(values):
    return [{"op": "set", "path": k, "value": v} for k, v in values.items()]


def busy(e):
    pairs = [(265, 580, 1), (610, 703, 1), (252, 823, 2), (470, 520, 1), (560, 885, 1), (420, 705, 1)]
    layout, px, py = seat_arrays(pairs, 6)
    layout[31], px[31], py[31] = 4, 110, 900  # a music box by the wall
    orders = [0, 1, 0, 1, 0, 1] + [-1] * 9
    lines = [{"op": "tap", "x": 96, "y": 1200 + e}]  # the first dish starts the clock
    lines += sets({
        "capacity": 6, "layout": layout, "px": px, "py": py, "orders": orders,
        "bonusDish": [0, 0, 0, 1, 0, 0] + [0] * 9, "arrivals": [0.0] * 15,
        "wait": [25, 8, 20, 14, 30, 22] + [0] * 9, "maxWait": [30] * 15,
        "heads": [0, 1, 2, 3, 4, 1] + [0] * 9, "special": [0, 3, 0, 0, 7, 0] + [0] * 9,
        "perks": [2, 0, 2, 0, 1], "book.hired": [True, True, False, False, False, False],
        "book.team": [0, 1], "stock": [2, 2, 0, 0, 0, 0, 0, 0], "coins": 180,
        "staff": [0.05, 0.3],
    })
    # Both waiters are on their way when the picture is taken.
    lines += [{"op": "frame", "dt": 0.1} for _ in range(8)]
    lines += sets({
        "pans": [0, 1, -1], "cook": [1.2, 0, 0], "duration": [2.7, 4, 0], "hot": [0, 2.5, 0],
        "dirty": [0, 0, 1], "smoke": [0, 1.5, 0], "incident": 1, "warning": 4, "nextEvent": 40,
    })
    lines.append({"op": "frame", "dt": 0.0})
    return lines


def wide(e, zoomed):
    pairs = []
    for row, y in enumerate([760, 1030, 1300]):
        for col, x in enumerate([-150, 110, 370, 630, 890]):
            pairs.append((x, y, 2 if (row + col) % 4 == 0 else 1))
    layout, px, py = seat_arrays(pairs, 15)
    lines = sets({
        "wing": 3, "capacity": 15, "layout": layout, "px": px, "py": py,
        "orders": [d % 2 for d in range(15)], "arrivals": [0.0] * 15,
        "wait": [10 + d for d in range(15)], "maxWait": [30] * 15,
        "heads": [d % 5 for d in range(15)],
    })
    lines.append({"op": "frame", "dt": 0.0})
    if zoomed:
        lines.append({"op": "tap", "x": 661, "y": 182 + e / 2})
    return lines


def page(e, which, lang):
    strip = {"expand": 100, "difficulty": 300, "challenge": 560}
    lines = sets({"coins": 260})
    if which == "shop":
        lines.append({"op": "tap", "x": 290, "y": 1340 + e})
    elif which in ("furniture", "place"):
        lines.append({"op": "tap", "x": 100, "y": 1340 + e})
        if which == "place":
            # The first card: the right one in Persian and Arabic, the left one otherwise.
            lines.append({"op": "tap", "x": 514 if lang in (0, 3) else 206, "y": 454 + e / 2})
    else:
        lines.append({"op": "tap", "x": strip[which], "y": 180 + e / 2})
    return lines


def scenes(e, lang):
    yield "night1", []
    yield "busy", busy(e)
    yield "wide", wide(e, False)
    yield "widezoom", wide(e, True)
    for p in ["shop", "furniture", "expand", "challenge", "difficulty", "place"]:
        yield p, page(e, p, lang)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    game = os.path.join(build, "tarragon")
    data = os.path.join(build, "data")
    failed = 0
    for w, h in SIZES:
        e = extra(w, h)
        for lang, code in LANGS.items():
            for name, lines in scenes(e, lang):
                base = os.path.join(out, f"{name}-{code}-{w}x{h}")
                with open(base + ".jsonl", "w") as f:
                    for line in enter(lang, w, h, e) + lines:
                        f.write(json.dumps(line, ensure_ascii=False) + "\n")
                r = subprocess.run([game, "--data", data, "--screenshot", base + ".png",
                                    "--size", f"{w}x{h}", "--script", base + ".jsonl"],
                                   capture_output=True, text=True)
                errors = [l for l in r.stdout.splitlines() if '"error"' in l]
                if r.returncode != 0 or errors:
                    failed += 1
                    print(base, r.returncode, errors[:3], r.stderr[-300:])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
