#!/usr/bin/env python3
"""Pieces of the web page the build writes (cmake/web.cmake).

  web_site.py icons --art HEAD.svg --rsvg rsvg-convert --out DIR
      the home-screen icons: the picture centred on the game's night colour (192 and 512 pixels,
      and a maskable 512 with the picture inside the safe circle)
  web_site.py soft --png PICTURE.png --cwebp cwebp --out PICTURE.soft.webp
      a copy at half the size each way, which the first screen draws until the picture itself
      has come (a quarter of the pixels to decode and send to the GPU before the first frame)
  web_site.py index --site DIR --worker sw.js
      files.json (every file with its size, whether the first screen waits for it, and for a
      half-size copy the picture it stands in for) and the offline worker with the build's name
      and the files to keep, each with the SHA-256 of its bytes
"""
import argparse
import hashlib
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

NIGHT = "#0d1616"

# What the first screen draws: the two atlases, the fonts, the texts and the first realm's sky.
# The other skies, the rooms and the song come while the game runs.
FIRST = [
    r"tarragon\.js", r"tarragon\.wasm",
    r"data/Art/(atlas|extras)\.webp", r"data/Art/sky0\.webp", r"data/Art/[^/]+\.txt",
    r"data/[^/]+\.(ttf|txt)",
]
# The page itself, fetched by the browser before the loader runs; never listed as data.
PAGE = {"index.html", "page.js", "pictures.js", "manifest.webmanifest", "files.json", "sw.js"}


def icons(args):
    with open(args.art, encoding="utf-8") as f:
        art = f.read()
    m = re.search(r"<svg\b[^>]*>", art)
    if not m:
        sys.exit("web_site.py: no <svg> element in " + args.art)
    view = re.search(r'viewBox="([^"]+)"', m.group(0))
    if not view:
        sys.exit("web_site.py: the picture has no viewBox")
    inner = art[m.end():art.rindex("</svg>")]
    os.makedirs(args.out, exist_ok=True)
    for name, size, share, radius in (("icon-192", 192, 0.74, 0.18), ("icon-512", 512, 0.74, 0.18),
                                      ("icon-maskable-512", 512, 0.56, 0.0)):
        box = size * share
        at = (size - box) / 2
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">'
               f'<rect width="{size}" height="{size}" rx="{size * radius}" fill="{NIGHT}"/>'
               f'<svg x="{at}" y="{at}" width="{box}" height="{box}" viewBox="{view.group(1)}" '
               f'preserveAspectRatio="xMidYMid meet">{inner}</svg></svg>')
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as t:
            t.write(svg)
        try:
            subprocess.run([args.rsvg, "-w", str(size), "-h", str(size), "-o",
                            os.path.join(args.out, name + ".png"), t.name], check=True)
        finally:
            os.unlink(t.name)


def soft(args):
    with open(args.png, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        sys.exit("web_site.py: not a PNG: " + args.png)
    width, height = struct.unpack(">II", head[16:24])
    # The drawing layer places a picture by its proportions alone: they must stay exact.
    if width % 2 or height % 2:
        sys.exit(f"web_site.py: {args.png} is {width}x{height}; a half-size copy needs even sides")
    subprocess.run([args.cwebp, "-quiet", "-lossless", "-z", "9", "-resize", str(width // 2),
                    str(height // 2), args.png, "-o", args.out], check=True)


def index(args):
    site = args.site
    entries = []
    digest = hashlib.sha256()
    for root, _, names in os.walk(site):
        for n in names:
            path = os.path.relpath(os.path.join(root, n), site).replace(os.sep, "/")
            if path in ("files.json", "sw.js"):
                continue
            entries.append(path)
    entries.sort()
    files = []
    sums = {}
    for path in entries:
        with open(os.path.join(site, path), "rb") as f:
            body = f.read()
        sums[path] = hashlib.sha256(body)
        digest.update(path.encode() + b"\0" + sums[path].digest())
        entry = {"path": path, "size": len(body), "first": any(re.fullmatch(p, path) for p in FIRST)}
        files.append(entry)
    # A picture with a half-size copy: the first screen waits for the copy, the picture follows.
    by_path = {e["path"]: e for e in files}
    for e in files:
        if e["path"].endswith(".soft.webp"):
            sharp = e["path"][: -len(".soft.webp")] + ".webp"
            if sharp not in by_path:
                sys.exit("web_site.py: " + e["path"] + " stands in for no picture")
            e["first"] = True
            e["sharp"] = sharp
            by_path[sharp]["first"] = False
    with open(args.worker, encoding="utf-8") as f:
        worker = f.read()
    if "index.html" not in sums:
        sys.exit("web_site.py: no index.html in " + site)
    # The worker's own code is part of the build too: a new worker alone must get a cache of its
    # own, or a failed install would drop the cache the running worker serves from.
    code = hashlib.sha256(worker.encode("utf-8"))
    digest.update(b"sw.js\0" + code.digest())
    build = digest.hexdigest()[:16]
    listing = json.dumps({"build": build, "files": [x for x in files if x["path"] not in PAGE]},
                         separators=(",", ":")).encode()
    # What the worker keeps, each file with the SHA-256 of its bytes: the page's address ("./",
    # index.html), the list, and every file the digest above covers.
    keep = {"./": sums["index.html"].hexdigest(), "files.json": hashlib.sha256(listing).hexdigest()}
    keep.update((path, sums[path].hexdigest()) for path in entries)
    worker = (worker.replace("@BUILD@", build).replace("@CODE@", code.hexdigest())
              .replace("@FILES@", json.dumps(keep, indent=0)))
    with open(os.path.join(site, "files.json"), "wb") as f:
        f.write(listing)
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    sub = parser.add_subparsers(dest="what", required=True)
    i = sub.add_parser("icons")
    i.add_argument("--art", required=True)
    i.add_argument("--rsvg", default="rsvg-convert")
    i.add_argument("--out", required=True)
    h = sub.add_parser("soft")
    h.add_argument("--png", required=True)
    h.add_argument("--cwebp", default="cwebp")
    h.add_argument("--out", required=True)
    x = sub.add_parser("index")
    x.add_argument("--site", required=True)
    x.add_argument("--worker", required=True)
    args = parser.parse_args()
    {"icons": icons, "soft": soft, "index": index}[args.what](args)


if __name__ == "__main__":
    main()
