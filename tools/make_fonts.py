#!/usr/bin/python3
"""Builds the game's two fonts from Debian's font packages and writes them to assets/data.

moon  = Noto Sans Arabic Bold, with the Latin letters, digits and punctuation of Noto Sans Bold
        added, since right-to-left texts carry Latin words and digits in the Arabic-script font.
Latin = Quicksand Bold, with the few symbols it lacks (stars, hearts, ticks, arrows) taken from
        DejaVu Sans Bold, since the painter draws those with the Latin font in every text.

Needs: python3-fonttools fonts-noto-core fonts-quicksand fonts-dejavu-core (Debian 12).
Run:   /usr/bin/python3 tools/make_fonts.py   (from the repository root)
"""
import os
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data")

LATIN_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC)]
SYMBOLS = "•·()/×+%?@#|_–—★♥✓→°<>[]{}=~^\\$&*;"


def add_glyphs(dst, src, codepoints):
    """Copies the outlines of `codepoints` that `dst` lacks from `src`, scaled to dst's em."""
    dst_cmap = dst.getBestCmap()
    src_cmap = src.getBestCmap()
    scale = dst["head"].unitsPerEm / src["head"].unitsPerEm
    src_glyphs = src.getGlyphSet()
    order = list(dst.getGlyphOrder())
    added = 0
    for cp in codepoints:
        if cp in dst_cmap or cp not in src_cmap:
            continue
        src_name = src_cmap[cp]
        name = "tg%04X" % cp
        outline = DecomposingRecordingPen(src_glyphs)
        src_glyphs[src_name].draw(outline)
        pen = TTGlyphPen(None)
        outline.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
        glyph = pen.glyph()
        dst["glyf"][name] = glyph
        order.append(name)
        width, _ = src["hmtx"][src_name]
        glyph.recalcBounds(dst["glyf"])
        lsb = getattr(glyph, "xMin", 0)
        dst["hmtx"][name] = (round(width * scale), lsb)
        for table in dst["cmap"].tables:
            if table.isUnicode() and (cp <= 0xFFFF or table.format in (12, 13)):
                table.cmap[cp] = name
        added += 1
    dst.setGlyphOrder(order)
    dst["glyf"].glyphOrder = order
    dst["maxp"].numGlyphs = len(order)
    if "post" in dst and dst["post"].formatType == 2.0:
        dst["post"].extraNames = []
        dst["post"].mapping = {}
    return added


def codepoints(ranges):
    for lo, hi in ranges:
        yield from range(lo, hi + 1)


def rename(font, family):
    for rec in font["name"].names:
        if rec.nameID in (1, 4, 16):
            rec.string = family
        elif rec.nameID == 6:
            rec.string = family.replace(" ", "")


def main():
    moon = TTFont(os.path.join(NOTO, "NotoSansArabic-Bold.ttf"))
    if "DSIG" in moon:
        del moon["DSIG"]
    n = add_glyphs(moon, TTFont(os.path.join(NOTO, "NotoSans-Bold.ttf")), codepoints(LATIN_RANGES))
    rename(moon, "Tarragon Moon")
    moon.save(os.path.join(OUT, "moon.ttf"))
    print("moon.ttf: %d Latin glyphs added" % n)

    latin = TTFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
    if "DSIG" in latin:
        del latin["DSIG"]
    n = add_glyphs(latin, TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
                   [ord(c) for c in SYMBOLS] + [0x2606, 0x2764, 0x2714, 0x2190])
    rename(latin, "Tarragon Latin")
    latin.save(os.path.join(OUT, "Latin.ttf"))
    print("Latin.ttf: %d symbols added" % n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
