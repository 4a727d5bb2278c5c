"""Screen panels: the top bar, the kitchen counter, the tray, keys, dish cards and the stove."""
from lib import *


def panel(pid, vw, vh, px, sheet='atlas'):
    return register(Pic(pid, vw, vh, px, sheet=sheet, sw=3))


def wood_grain(p, x0, y0, x1, y1, col, n=6, opacity=0.35):
    for i in range(n):
        y = y0 + (y1 - y0) * (i + 0.5) / n
        pts = [(x0 + (x1 - x0) * t / 8, y + (2.5 if t % 2 else -2.5) * (1 + i % 2)) for t in range(9)]
        p.stroke(pts, 1.6, col, opacity=opacity)


def top():
    # stretched over 720 x (135 + half the extra height); the trim stays at the foot
    p = panel('top', 720, 170, 1080, sheet='extras')
    k = p.uid('g')
    p.defn('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0c1413"/>'
           '<stop offset="0.75" stop-color="#1a2824"/><stop offset="1" stop-color="#22332e"/>'
           '</linearGradient>' % k)
    p.raw('<rect width="720" height="170" fill="url(#%s)"/>' % k)
    for x in range(0, 720, 48):
        p.stroke([(x + 24, 0), (x + 24, 150)], 1, '#2c3d37', curve=False, opacity=0.45)
    p.fill(rrect(0, 148, 720, 22, 0), '#847252')
    p.fill(rrect(0, 148, 720, 5, 0), '#e7b665')
    p.fill(rrect(0, 164, 720, 6, 0), INK)
    for x in range(18, 720, 36):
        p.fill(circle(x, 158, 2.6), '#e7b665')
        p.fill(circle(x - 0.8, 157.2, 1), '#fff0c0')


def shade():
    # a pure vertical gradient, stretched across the screen: a narrow strip holds all of it
    p = panel('shade', 30, 110, 45)
    k = p.uid('g')
    p.defn('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0d1616" '
           'stop-opacity="0"/><stop offset="0.6" stop-color="#0d1616" stop-opacity="0.45"/>'
           '<stop offset="1" stop-color="#0d1616" stop-opacity="0.85"/></linearGradient>' % k)
    p.raw('<rect width="30" height="110" fill="url(#%s)"/>' % k)


def bar():
    # the kitchen counter: a marble top and a front of warm wooden planks with brass studs; the
    # tray covers its foot
    p = panel('bar', 720, 150, 1080)
    p.fill(rrect(0, 22, 720, 128, 0), '#7a4a2e')
    for i, x in enumerate(range(0, 720, 60)):
        col = ('#86532f', '#7a4a2a', '#8e5a34')[i % 3]
        p.fill(rrect(x, 36, 60, 114, 0), col)
        p.stroke([(x, 36), (x, 150)], 2.5, '#4a2c1a', curve=False)
        for y in (50, 120):
            p.fill(circle(x + 30, y, 3.2), '#e7b665')
            p.fill(circle(x + 29.2, y - 0.8, 1.2), '#fff0c0')
        for k in range(2):
            gx = x + 14 + k * 30
            p.stroke([(gx, 62), (gx + 3, 84), (gx - 2, 104)], 1.4, '#5a341e', opacity=0.5)
    p.fill(rrect(0, 36, 720, 10, 0), '#000000', 0.25)
    p.fill(rrect(0, 0, 720, 30, 0), '#cdd3cf')
    p.fill(rrect(0, 0, 720, 10, 0), '#eef2ee')
    p.fill(rrect(0, 24, 720, 8, 0), '#8e9894')
    for x, y in ((80, 12), (300, 18), (520, 10), (640, 20), (190, 8)):
        p.stroke([(x, y), (x + 20, y + 4), (x + 34, y + 1)], 1.2, '#9aa3a0', opacity=0.7)
    p.fill(rrect(0, 32, 720, 4, 0), INK)
    p.fill(rrect(0, 0, 720, 2, 0), INK, 0.6)


def tray():
    # everything under the kitchen: a dark slate tray with a brass lip; it is the same all the
    # way across, so a narrow strip stretched to the screen's width draws it exactly
    p = panel('tray', 30, 440, 45)
    k = p.uid('g')
    p.defn('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#22312c"/>'
           '<stop offset="1" stop-color="#111b19"/></linearGradient>' % k)
    p.raw('<rect width="30" height="440" fill="url(#%s)"/>' % k)
    p.fill(rrect(0, 0, 30, 14, 0), '#847252')
    p.fill(rrect(0, 0, 30, 4, 0), '#e7b665')
    p.fill(rrect(0, 14, 30, 4, 0), INK)
    p.fill(rrect(0, 18, 30, 18, 0), '#000000', 0.25)


def key(pid, w, face, edge, glyph=None):
    p = panel(pid, w, 86, int(w * 1.75))
    p.fill(rrect(2, 6, w - 4, 78, 24), NIGHT)
    p.shape(rrect(3, 3.5, w - 6, 74.5, 22), face, shade=shade_of(face), hl=False, sw=3.5, rim=7)
    p.fill(rrect(12, 8, w - 24, 10, 5), light_of(face), 0.55)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="2" opacity="0.9"/>' % (
        rrect(8, 7, w - 16, 66, 18).d, edge))


def card(slot, accent):
    p = panel('card%d' % slot, 150, 159, 262)
    p.shape(rrect(2.5, 2.5, 145, 154, 18), '#f3ead3', shade='#d8c9a6', hl=False, rim=5)
    p.fill(rrect(8, 8, 134, 98, 14), accent)
    p.glow(70, 56, 56, 44, '#ffffff', 0.55)
    for x, y in ((22, 20), (120, 90), (30, 92), (128, 24)):
        p.fill(circle(x, y, 2.5), '#ffffff', 0.55)
    p.fill(rrect(8, 112, 134, 36, 12), '#fffaf0')
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (rrect(8, 8, 134, 98, 14).d,
                                                                    shade_of(accent)))
    p.fill(rrect(30, 108, 90, 3, 1.5), '#cdbb92')


def stove():
    p = panel('stove', 136, 112, 272)
    p.sw = 3.5
    # body with an oven window, two knobs and a grate on top
    p.shape(rrect(8, 28, 120, 80, 12), '#46505a', shade='#2a3038', rim=7, hl=False)
    p.fill(rrect(14, 34, 40, 5, 2.5), '#ffffff', 0.2)
    p.shape(rrect(28, 56, 80, 36, 8), '#1c1f24', rim=3, hl=False)
    p.glow(68, 82, 34, 10, '#ff8a1e', 0.75)
    p.fill(rrect(34, 60, 68, 5, 2.5), '#ffffff', 0.18)
    for x in (18, 118):
        p.shape(circle(x, 74, 6.5), '#e7b665', rim=1.5, sw=2.5)
        p.stroke([(x, 70), (x, 74)], 1.8)
    p.shape(rrect(2.5, 20, 131, 14, 6), '#6a7682', shade='#46505a', rim=3, hl=False)
    p.shape(ellipse(68, 20, 44, 10), '#30353c', rim=2, hl=False)
    p.raw('<path d="%s" fill="none" stroke="#ff7a2a" stroke-width="3" opacity="0.85"/>' %
          ellipse(68, 20, 30, 6).d)
    p.stroke([(26, 20), (110, 20)], 3, '#6a7682', curve=False)
    p.stroke([(68, 11), (68, 29)], 3, '#6a7682', curve=False)
    p.fill(rrect(14, 100, 14, 10, 3), INK)
    p.fill(rrect(108, 100, 14, 10, 3), INK)


top()
shade()
bar()
tray()
key('key0', 192, '#e7b665', '#fff0c0')
key('key1', 144, '#9ed49b', '#d8f5d0')
key('key2', 183, '#39483e', '#847252')
for i, c in enumerate(('#c9b6f0', '#f6bfd6', '#b9e6c4', '#f6d79a')):
    card(i, c)
stove()
