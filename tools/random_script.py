#!/usr/bin/env python3
"""A bounded run of random script lines through tarragon-headless.

Writes LINES generated lines (random ops, out-of-range and wrong-type arguments, deep values,
lines that are not JSON) and feeds them to the program. Fails when the program crashes, hangs,
prints a sanitizer report, or does not answer each line with one JSON object. The seed is printed,
so a failure is reproduced with --seed.

  random_script.py --headless build/asan/tarragon-headless --source . [--seed N] [--lines N]
"""
import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

# The operations of the record that `call` knows; a few more names that it does not.
CALLS = """Cook Instant CollectPan CleanPan Sauce Moon Serve ReadySeat InProgress IsHot PanFor
CountReady Complete Complex Demand Buy Cost Hire Toggle Train Drink Improve BuyVenue BuyLicense Pet
Active HasChef Waiters Enter SetMode Finish Collect GoalFor Goal LossCap Won SalesGoal Bonus Quest
Prize DailyPrize Today Infinite Own Quote Expansion Inside Near Fits Clear Furnish Move UpgradeSeat
Expand Forecast CatchMouse Repair Spell EventOn BurnDelay Say Hand Races Ordered Triple Magic Valid
CampaignValid ImportLegacy Seats MaxSeats Width Bottom Dishes Stoves Crowd Dawn Spend Secret""".split()

OPS = ["new", "load", "save", "get", "set", "call", "tick", "today", "display", "shape", "tone",
       "score", "layout", "mapY", "floorY", "start", "frame", "tap", "page", "links", "draws",
       "sounds", "music", "prefs", "store", "pause", "quit", "nothing"]
# Relative frequency: the record and the running game most, the slow renderers rarely.
WEIGHTS = {"set": 30, "call": 40, "get": 8, "tick": 12, "frame": 12, "tap": 10, "score": 0.05,
           "tone": 0.3, "start": 1.5, "new": 1, "load": 2, "quit": 0.5, "draws": 0.5}

EDGE_INTS = [0, 1, -1, 2, 3, 5, 7, 14, 15, 37, 59, 60, 61, 100, 255, 1000, 65535, 2**31 - 1,
             -2**31, 2**31, 2**32, 2**53, 2**63 - 1, -2**63, 2**64 - 1]
EDGE_FLOATS = [0.0, -0.0, 0.05, 0.1, 0.5, 1.5, -0.1, 3.5, 99.9, 3600.0, 1e6, 1e9, 3.4e38, -3.4e38,
               1e39, -1e39, 1e300, -1e300, 5e-324]


def fields(source):
    """Every saved field name, read from the record's field lists."""
    with open(os.path.join(source, "model", "record_json.cpp"), encoding="utf-8") as f:
        text = f.read()
    cafe = re.search(r"TARRAGON_CAFE_FIELDS\(X\)(.*?)\n\n", text, re.S)
    book = re.search(r"TARRAGON_PROGRESS_FIELDS\(X\)(.*?)\n\n", text, re.S)
    names = lambda m: re.findall(r"X\((\w+)\)", m.group(1)) if m else []
    return names(cafe), names(book)


class Maker:
    def __init__(self, rng, cafe, book):
        self.r = rng
        self.cafe = cafe or ["coins", "night", "boss", "perks"]
        self.book = book or ["frontier", "energy"]

    def number(self):
        r = self.r
        roll = r.random()
        if roll < 0.45:
            return r.randint(-3, 20)
        if roll < 0.75:
            return r.choice(EDGE_INTS)
        if roll < 0.9:
            return r.choice(EDGE_FLOATS)
        return r.uniform(-1000, 1000)

    def deep(self):
        depth = self.r.choice([10, 40, 63, 64, 65, 200, 5000, 100000])
        opener, closer = self.r.choice([("[", "]"), ('{"a":', "}")])
        return opener * depth + "1" + closer * depth

    def value(self, level=0):
        r = self.r
        roll = r.random()
        if roll < 0.55 or level > 3:
            return self.number()
        if roll < 0.65:
            return r.choice([True, False, None])
        if roll < 0.75:
            return r.choice(["", "x", "نیمه‌شب", "\u200c", "@liftFood", "a" * 300, "\\u0000"])
        if roll < 0.9:
            return [self.value(level + 1) for _ in range(r.choice([0, 1, 2, 3, 4, 8, 15, 38]))]
        return {r.choice(self.cafe): self.value(level + 1) for _ in range(r.randint(0, 3))}

    def path(self):
        r = self.r
        base = r.choice(self.cafe) if r.random() < 0.75 else "book." + r.choice(self.book)
        roll = r.random()
        if roll < 0.4:
            base += "." + str(r.choice([0, 1, 2, 5, 14, 37, 59, 60, -1, 999]))
        elif roll < 0.45:
            base += r.choice([".x", ".0.x", "..", ".", ".0.0"])
        elif roll < 0.5:
            base = r.choice(["", "nothing", "book", "book.nothing", "mice.0.phase"])
        return base

    def args(self):
        r = self.r
        n = r.choice([0, 1, 1, 2, 2, 3, 3, 5, 6])
        out = [self.number() if r.random() < 0.8 else self.value(1) for _ in range(n)]
        return out if r.random() < 0.95 else r.choice([5, "x", {"a": 1}])

    def touch(self):
        r = self.r
        phase = r.choice(["began", "moved", "stationary", "ended", "cancelled", "other"])
        return {"phase": phase, "x": self.number(), "y": self.number()}

    def line(self):
        r = self.r
        if r.random() < 0.01:
            return r.choice(["not json", "[1]", "{", "\x00\x01", '{"op":1}', '"op"', "{}",
                             '{"op":"set","path":"coins","value":' + self.deep() + "}",
                             '{"op":"load","record":' + self.deep() + "}"])
        op = r.choices(OPS, weights=[WEIGHTS.get(o, 1) for o in OPS])[0]
        j = {"op": op}
        if op == "load":
            rec = {r.choice(self.cafe): self.value() for _ in range(r.randint(0, 6))}
            j["record"] = rec if r.random() < 0.9 else self.value()
            if r.random() < 0.3:
                j["legacy"] = r.choice([True, False, 1])
        elif op == "get":
            j["path"] = self.path()
        elif op == "set":
            j["path"] = self.path()
            if r.random() < 0.97:
                j["value"] = self.value()
            if r.random() < 0.01:
                return json.dumps(j)[:-1] + ',"value":' + self.deep() + "}"
        elif op == "call":
            j["name"] = r.choice(CALLS)
            if r.random() < 0.9:
                j["args"] = self.args()
        elif op == "tick":
            j["dt"] = r.choice([0.1, 0.1, 0.2, 0.5, 1.0, 5.0]) if r.random() < 0.9 else self.number()
        elif op == "today":
            j["date"] = r.choice([20260101, 20261231, 0, -1, 99999999]) if r.random() < 0.7 \
                else self.number()
        elif op in ("display", "shape"):
            j["text"] = self.value() if r.random() < 0.2 else r.choice(
                ["@liftFood", "سلام", "نیمه‌شب", "abc ۱۲۳", "", "@nothing", "\u0644\u0627"])
            j["lang"] = r.choice([0, 1, 2, 3, -1, 4, 2**31 - 1, "x"])
        elif op == "tone":
            j.update(f=self.number(), end=self.number(), length=r.choice([0, 0.1, 0.45, 11, -1]))
        elif op == "score":
            j.update(zone=r.choice([0, 1, 5, 6, -1]), boss=r.choice([0, 1, 12, 13, -1, 2**31 - 1]),
                     wav=os.path.join(tempfile.gettempdir(), "tarragon-random-score.wav"))
        elif op == "layout":
            j.update(x=self.number(), y=self.number(), width=self.number(), height=self.number())
        elif op in ("mapY", "floorY"):
            j.update(y=self.number(), extra=self.number())
        elif op == "start":
            if r.random() < 0.5:
                j["screen"] = [self.number(), self.number()] if r.random() < 0.3 else \
                    r.choice([[1080, 2400], [720, 1400], [1, 1], [2400, 1080]])
            if r.random() < 0.3:
                j["safe"] = [self.number() for _ in range(4)]
            if r.random() < 0.5:
                j["prefs"] = {"tarragon.language": r.choice([0, 1, 2, 3, 9, -5, "x"])}
        elif op == "frame":
            j["dt"] = r.choice([0.016, 0.1, 0.2, 0, 1]) if r.random() < 0.9 else self.number()
            if r.random() < 0.3:
                j["touch"] = [self.touch() for _ in range(r.randint(0, 2))]
            if r.random() < 0.1:
                j["mouse"] = {"x": self.number(), "y": self.number(), "pressed": True}
            if r.random() < 0.05:
                j["back"] = True
        elif op == "tap":
            j.update(x=r.uniform(0, 720) if r.random() < 0.9 else self.number(),
                     y=r.uniform(0, 1500) if r.random() < 0.9 else self.number())
        elif op == "store":
            j["trouble"] = r.choice(["none", "readOnly", "full", "failed", "other"])
        elif op == "pause":
            j["paused"] = r.choice([True, False, 0])
        if r.random() < 0.03 and len(j) > 1:
            key = r.choice([k for k in j if k != "op"])
            j[key] = self.value()  # the wrong type in one argument
        return json.dumps(j, ensure_ascii=r.random() < 0.5)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--headless", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--seed", type=int, default=int(os.environ.get("TARRAGON_RANDOM_SEED", 20261230)))
    ap.add_argument("--lines", type=int, default=20000)
    ap.add_argument("--timeout", type=float, default=600)
    ap.add_argument("--keep", help="write the generated script to this file")
    a = ap.parse_args()
    print(f"random script: seed {a.seed}, {a.lines} lines", flush=True)
    rng = random.Random(a.seed)
    maker = Maker(rng, *fields(a.source))
    lines = [maker.line() for _ in range(a.lines)]
    script = "\n".join(lines) + "\n"
    if a.keep:
        with open(a.keep, "w", encoding="utf-8") as f:
            f.write(script)
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    began = time.monotonic()
    try:
        run = subprocess.run([a.headless], input=script.encode("utf-8", "surrogatepass"),
                             capture_output=True, timeout=a.timeout, env=env)
    except subprocess.TimeoutExpired:
        print(f"FAIL: no end after {a.timeout} s (a hang); seed {a.seed}")
        return 1
    errors = run.stderr.decode("utf-8", "replace")
    answers = run.stdout.decode("utf-8", "replace").splitlines()
    faults = []
    if run.returncode != 0:
        faults.append(f"exit status {run.returncode}")
    for mark in ("runtime error", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer"):
        if mark in errors:
            faults.append("sanitizer report: " + mark)
    expected = sum(1 for l in lines if l.strip(" \t\r"))
    if len(answers) != expected:
        faults.append(f"{len(answers)} answers to {expected} lines")
    for i, answer in enumerate(answers):
        try:
            if not isinstance(json.loads(answer), dict):
                raise ValueError
        except ValueError:
            faults.append(f"answer {i + 1} is not one JSON object: {answer[:120]}")
            break
    print(f"{len(answers)} answers in {time.monotonic() - began:.1f} s")
    if faults:
        if len(answers) < len(lines):
            print("the last line read may be line", len(answers) + 1, ":", lines[len(answers)][:300])
        print(errors[-4000:])
        print("FAIL:", "; ".join(faults), f"(seed {a.seed}; --keep FILE writes the script)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
