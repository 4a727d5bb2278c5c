#!/usr/bin/env python3
"""Draws every picture in docs/ again from the current build: the four-language sheets of
docs/screens/ and the halved floor pictures of docs/floor/, each picture the file name asks for.

    tools/docs_pictures.py [BUILD_DIR]      (default build/release; `make docs` builds it first)

Each picture is a tarragon-headless script played by `tarragon --screenshot` under Xvfb (the
scripts are those of tools/journey_screenshots.py and tools/floor_shots.py); sheets and halved
pictures are put together by rsvg-convert. Needs xvfb-run and rsvg-convert (tools/packages.txt).
"""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

import floor_shots  # noqa: E402
import journey_screenshots as journey  # noqa: E402

MARGIN = 8


def shoot(build, lines, w, h, out):
    """Plays the script and writes the frame it leaves; False (and why) when it failed."""
    script = out + ".jsonl"
    with open(script, "w") as f:
        for line in lines:
            f.write(json.dumps(line, ensure_ascii=False) + "\n")
    run = subprocess.run(
        ["xvfb-run", "-a", "-s", "-screen 0 1600x2400x24", os.path.join(build, "tarragon"),
         "--data", os.path.join(build, "data"), "--screenshot", out, "--size", f"{w}x{h}",
         "--script", script, "--frames", "1"], capture_output=True, text=True)
    os.remove(script)
    errors = [l for l in run.stdout.splitlines() if '"error"' in l or "drawError" in l]
    if run.returncode != 0 or errors or not os.path.exists(out):
        print(out, run.returncode, errors[:3], run.stderr[-300:], file=sys.stderr)
        return False
    return True


def compose(pictures, w, h, out):
    """Pictures of w x h side by side at half size, each with a margin, as one PNG."""
    cw, ch = w // 2, h // 2
    width = len(pictures) * (cw + 2 * MARGIN)
    height = ch + 2 * MARGIN
    folder = os.path.dirname(pictures[0])
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" '
             f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" height="{height}">',
             f'<rect width="{width}" height="{height}" fill="#ffffff"/>']
    for i, p in enumerate(pictures):
        x = i * (cw + 2 * MARGIN) + (MARGIN if len(pictures) > 1 else 0)
        y = MARGIN if len(pictures) > 1 else 0
        parts.append(f'<image x="{x}" y="{y}" width="{cw}" height="{ch}" '
                     f'xlink:href="{os.path.basename(p)}"/>')
    parts.append("</svg>")
    if len(pictures) == 1:
        parts[0] = (f'<svg xmlns="http://www.w3.org/2000/svg" '
                    f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{cw}" height="{ch}">')
        parts[1] = ""
    svg = os.path.join(folder, "compose.svg")
    with open(svg, "w") as f:
        f.write("\n".join(parts))
    subprocess.run(["rsvg-convert", "-o", out, svg], check=True)


def screens(build, work):
    """docs/screens/journey-NAME-SIZE.png: NAME in the four languages at SIZE."""
    failed = 0
    folder = os.path.join(ROOT, "docs", "screens")
    for file in sorted(os.listdir(folder)):
        m = re.fullmatch(r"journey-(\w+)-(short|tall)\.png", file)
        if not m:
            continue
        name, size = m.groups()
        w, h = journey.SIZES[size]
        lines = journey.scripts(journey.extra_of(build, w, h)).get(name)
        if lines is None:
            print(f"docs/screens/{file}: no script named {name}", file=sys.stderr)
            failed += 1
            continue
        pictures = []
        for li, lang in enumerate(journey.LANGS):
            start = journey.op("start", screen=[w, h], prefs={"tarragon.language": li})
            path = os.path.join(work, f"{name}-{size}-{lang}.png")
            if not shoot(build, [start] + lines, w, h, path):
                failed += 1
            pictures.append(path)
        if all(os.path.exists(p) for p in pictures):
            compose(pictures, w, h, os.path.join(folder, file))
            print("docs/screens/" + file)
    return failed


def floor(build, work):
    """docs/floor/SCENE-LANG-WxH.png: the floor scene, halved."""
    failed = 0
    folder = os.path.join(ROOT, "docs", "floor")
    codes = {code: lang for lang, code in floor_shots.LANGS.items()}
    for file in sorted(os.listdir(folder)):
        m = re.fullmatch(r"(\w+)-(fa|en|tr|ar)-(\d+)x(\d+)\.png", file)
        if not m:
            continue
        name, code, w, h = m.group(1), m.group(2), int(m.group(3)), int(m.group(4))
        e = floor_shots.extra(w, h)
        scene = dict(floor_shots.scenes(e, codes[code])).get(name)
        if scene is None:
            print(f"docs/floor/{file}: no scene named {name}", file=sys.stderr)
            failed += 1
            continue
        path = os.path.join(work, file)
        if shoot(build, floor_shots.enter(codes[code], w, h, e) + scene, w, h, path):
            compose([path], w, h, os.path.join(folder, file))
            print("docs/floor/" + file)
        else:
            failed += 1
    return failed


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release")
    for tool in ("tarragon", "tarragon-headless"):
        if not os.path.exists(os.path.join(build, tool)):
            print(f"{build}/{tool} is missing: build it first (make docs does)", file=sys.stderr)
            return 2
    with tempfile.TemporaryDirectory() as work:
        failed = screens(build, work) + floor(build, work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
