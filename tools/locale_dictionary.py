#!/usr/bin/env python3
"""Builds and checks the "Dictionary" resource (assets/data/Dictionary.txt).

  tools/locale_dictionary.py draft FILE...   prints dictionary rows from draft files
  tools/locale_dictionary.py check [FILE]    checks a dictionary (default: the shipped one)
  tools/locale_dictionary.py missing         lists Persian literals of the game's code without a row

A draft line is key¦Persian¦English¦Turkish¦Arabic; "=" as the Persian cell repeats the key, lines
starting with "#" become comments. Keys and Persian cells get their zero-width non-joiners
restored (tools/locale_zwnj.py), and Arabic cells get the Arabic yeh and kaf in place of the
Persian ones, so that a draft may be typed on a Persian keyboard."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from locale_zwnj import restore  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHIPPED = os.path.join(ROOT, "assets", "data", "Dictionary.txt")
ARABIC_LETTER = re.compile("[\u0600-\u065f\u066a-\u06ef\u06fa-\u06ff]")
PERSIAN_ONLY = re.compile("[\u067e\u0686\u0698\u06af\u06a9\u06cc\u06f0-\u06f9]")


def draft(paths):
    out = ["# Tarragon dictionary: key, Persian, English, Turkish, Arabic (tab-separated).",
           "# Lines with another number of tabs, like these, are ignored by the game."]
    for path in paths:
        for n, line in enumerate(open(path, encoding="utf-8").read().split("\n"), 1):
            if not line.strip():
                continue
            if line.startswith("#"):
                out.append(line)
                continue
            cells = line.split("\u00a6")
            if len(cells) != 5:
                sys.exit(f"{path}:{n}: {len(cells)} cells")
            key = cells[0] if cells[0].startswith("@") else restore(cells[0])
            fa = key if cells[1] == "=" else restore(cells[1])
            ar = cells[4]
            if not (fa == cells[2] == cells[3] == cells[4]):  # names kept in their own script
                ar = ar.replace("\u06cc", "\u064a").replace("\u06a9", "\u0643")
            out.append("\t".join([key, fa, cells[2], cells[3], ar]))
    return "\n".join(out) + "\n"


def check(path):
    problems = []
    seen = {}
    for n, line in enumerate(open(path, encoding="utf-8").read().replace("\r", "").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 5:
            problems.append(f"{n}: {len(cells)} cells")
            continue
        key = cells[0]
        if key in seen:
            problems.append(f"{n}: duplicate of line {seen[key]}: {key!r}")
        seen[key] = n
        if any(c == "" for c in cells):
            problems.append(f"{n}: empty cell: {key!r}")
        same = cells[1] == cells[2] == cells[3] == cells[4]
        if not same:
            for lang, cell in (("English", cells[2]), ("Turkish", cells[3])):
                if ARABIC_LETTER.search(cell):
                    problems.append(f"{n}: Arabic script in {lang}: {key!r}")
            if PERSIAN_ONLY.search(cells[4]):
                problems.append(f"{n}: Persian letter or digit in Arabic: {key!r}")
    for p in problems:
        print(p)
    print(f"{len(seen)} rows, {len(problems)} problems")
    return 1 if problems else 0


def missing():
    rows = set()
    for line in open(SHIPPED, encoding="utf-8").read().split("\n"):
        cells = line.split("\t")
        if len(cells) == 5:
            rows.add(cells[0])
    literal = re.compile(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+')
    part = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    count = 0
    for top in ("app", "model", "content", "screens"):
        for base, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                src = open(path, encoding="utf-8", errors="replace").read()
                src = re.sub(r"//[^\n]*", "", src)
                for m in literal.finditer(src):
                    text = "".join(part.findall(m.group(0)))
                    text = re.sub(r"\\u([0-9a-fA-F]{4})", lambda u: chr(int(u.group(1), 16)), text)
                    if ARABIC_LETTER.search(text) and text not in rows:
                        line = src.count("\n", 0, m.start()) + 1
                        print(f"{os.path.relpath(path, ROOT)}:{line}: {text!r}")
                        count += 1
    return 1 if count else 0


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "draft":
        sys.stdout.write(draft(sys.argv[2:]))
    elif len(sys.argv) >= 2 and sys.argv[1] == "missing":
        sys.exit(missing())
    elif len(sys.argv) >= 2 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2] if len(sys.argv) > 2 else SHIPPED))
    else:
        sys.exit(__doc__)
