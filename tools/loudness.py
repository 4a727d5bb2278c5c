#!/usr/bin/env python3
"""Loudness of everything the game plays: the base song, every procedural tune and the chimes.

    tools/loudness.py [BUILD_DIR] [--song FILE] [--all]

BUILD_DIR (default build/release) holds tarragon-headless, which renders each tune (realm x boss
night) and chime as the game makes them, and tarragon-loudness, which measures them: integrated
loudness (K-weighted, gated, in LUFS), the loudest 400 ms, the peak and the share of the energy in
five bands. The song is the built resource data/VuzaVizuz.ogg unless --song names another file
(an Ogg or a WAV). Without --all the boss nights are shown for realm 0 only (their tunes differ by
key alone in the other realms) while the summary still covers all of them.
"""
import json
import os
import statistics
import struct
import subprocess
import sys
import tempfile

CHIMES = [(305, 450, 0.10), (520, 781, 0.22), (740, 1108, 0.18), (244, 146, 0.24), (660, 1320, 0.45)]
MUSIC_VOLUME = 0.335  # the loudest music setting
CHIME_VOLUME = 0.32
BANDS = ["<120", "120-200", "200-1k", "1k-4k", ">4k"]


def write_wav(path, samples, rate=22050):
    data = struct.pack("<%df" % len(samples), *samples)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt ")
        f.write(struct.pack("<IHHIIHH", 16, 3, 1, rate, rate * 4, 4, 32))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def measure(meter, paths, once=False):
    args = [meter] + (["--once"] if once else []) + paths
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    rows = {}
    for line in out.splitlines():
        cells = line.split("\t")
        rows[cells[-1]] = [float(c) for c in cells[:-1]]
    return [rows[p] for p in paths]


def main():
    args = sys.argv[1:]
    show_all = "--all" in args
    song = None
    if "--song" in args:
        song = args[args.index("--song") + 1]
        del args[args.index("--song"):args.index("--song") + 2]
    args = [a for a in args if a != "--all"]
    build = args[0] if args else "build/release"
    headless = os.path.join(build, "tarragon-headless")
    meter = os.path.join(build, "tarragon-loudness")
    for tool in (headless, meter):
        if not os.access(tool, os.X_OK):
            sys.exit("%s is missing: build it first (cmake --build %s --target %s)"
                     % (tool, build, os.path.basename(tool)))
    song = song or os.path.join(build, "data", "VuzaVizuz.ogg")

    with tempfile.TemporaryDirectory() as work:
        tunes = [(z, b) for z in range(6) for b in range(13) if (z, b) != (0, 0)]
        script = []
        for z, b in tunes:
            script.append({"op": "score", "zone": z, "boss": b,
                           "wav": os.path.join(work, "tune%d_%d.wav" % (z, b))})
        for f, end, length in CHIMES:
            script.append({"op": "tone", "f": f, "end": end, "length": length})
        run = subprocess.run([headless], input="".join(json.dumps(s) + "\n" for s in script),
                             check=True, capture_output=True, text=True)
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        for a in answers:
            if "error" in a:
                sys.exit("tarragon-headless: " + a["error"])
        chime_paths = []
        for i, a in enumerate(answers[len(tunes):]):
            path = os.path.join(work, "chime%d.wav" % i)
            write_wav(path, a["samples"])
            chime_paths.append(path)
        tune_paths = [s["wav"] for s in script[:len(tunes)]]
        song_row = measure(meter, [song])[0]
        tune_rows = measure(meter, tune_paths)
        chime_rows = measure(meter, chime_paths, once=True)

    head = "%-22s %8s %8s %7s  " % ("clip", "LUFS", "max400", "peak") + " ".join(
        "%7s" % b for b in BANDS)

    def line(name, row):
        shares = " ".join("%6.1f%%" % (100 * s) for s in row[3:8])
        return "%-22s %8.2f %8.2f %7.2f  %s" % (name, row[0], row[1], row[2], shares)

    print(head)
    print(line("song " + os.path.basename(song), song_row))
    for (z, b), row in zip(tunes, tune_rows):
        if show_all or z == 0 or b == 0:
            print(line("tune realm %d boss %d" % (z, b), row))
    for (f, end, length), row in zip(CHIMES, chime_rows):
        print(line("chime %g-%g Hz %gs" % (f, end, length), row))

    levels = [r[0] for r in tune_rows]
    mean = statistics.mean(levels)
    far = max(abs(song_row[0] - v) for v in levels)
    print()
    print("tunes: %.2f to %.2f LUFS, mean %.2f; song %.2f: %+.2f LU from their mean, at most %.2f LU "
          "from any tune" % (min(levels), max(levels), mean, song_row[0], song_row[0] - mean, far))
    # As played, music at its loudest setting and a chime over it: the chime's loudest 400 ms
    # against the music's integrated level, both through their playback volumes.
    import math
    music_gain = 20 * math.log10(MUSIC_VOLUME)
    chime_gain = 20 * math.log10(CHIME_VOLUME)
    loudest = max(song_row[0], max(levels))
    quietest_chime = min(r[1] for r in chime_rows)
    print("as played: the quietest chime stands %+.2f LU over the loudest music (%s)"
          % (quietest_chime + chime_gain - (loudest + music_gain),
             "the song" if song_row[0] >= max(levels) else "a tune"))


if __name__ == "__main__":
    main()
