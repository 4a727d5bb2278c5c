"""Writes every SVG source of the game's art into assets/art/.

    python3 tools/art/make.py

The SVGs are committed; the build only rasterises and packs them.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lib  # noqa: E402

import dishes  # noqa: E402,F401
import icons  # noqa: E402,F401
import panels  # noqa: E402,F401
import folk  # noqa: E402,F401
import furniture  # noqa: E402,F401
import bosses  # noqa: E402,F401
import backdrops  # noqa: E402,F401

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')

if __name__ == '__main__':
    ids = lib.write_all(os.path.abspath(ROOT))
    print('%d pictures' % len(ids))
