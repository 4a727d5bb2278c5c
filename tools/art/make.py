"""Writes every SVG source of the game's art into assets/art/, and the catalogue docs/art.md.

    python3 tools/art/make.py

The SVGs are committed; the build only rasterises and packs them.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import lib  # noqa: E402
import dishes  # noqa: E402,F401
import icons  # noqa: E402,F401
import panels  # noqa: E402,F401
import folk  # noqa: E402,F401
import furniture  # noqa: E402,F401
import bosses  # noqa: E402,F401
import backdrops  # noqa: E402,F401
import coach  # noqa: E402,F401
import catalogue  # noqa: E402

ROOT = os.path.join(HERE, '..', '..')

if __name__ == '__main__':
    art = os.path.join(ROOT, 'assets', 'art')
    for sheet in ('atlas', 'extras', 'pictures', 'backdrops'):
        d = os.path.join(art, sheet)
        if os.path.isdir(d):
            for name in os.listdir(d):
                if name.endswith('.svg'):
                    os.remove(os.path.join(d, name))
    ids = lib.write_all(art)
    catalogue.write(lib.PICS, os.path.join(ROOT, 'docs', 'art.md'))
    print('%d pictures' % len(ids))
