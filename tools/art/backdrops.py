"""The six realm skies and the six dining rooms, each a whole picture of its own.

Rooms are drawn in room units: the picture covers room x -288..1008 and y 130..1642, so a room
point (x, y) sits at (x + 288, y - 130) in the view box.
"""
import random
from lib import *

SKY_W, SKY_H = 576, 1024  # view box
# Rasters sized for the largest phones the game aims at, 1440 x 3200 pixels: a sky covers that
# screen without being enlarged, and a room (1296 room units wide, one design unit per room unit
# in the smallest room, 720 design units across 1440 pixels) gets two pixels a unit. Both stay
# within 4096 pixels, the texture limit of such phones.
SKY_PX = 1800
ROOM_PX = 2592


def gradient(p, stops, vertical=True, x1=0, y1=0, x2=0, y2=1):
    k = p.uid('g')
    s = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
    p.defn('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        k, f(x1), f(y1), f(x2), f(y2), s))
    return 'url(#%s)' % k


def stars(p, rnd, n, x0, y0, x1, y1, col='#fff6e0'):
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.choice((0.8, 1.0, 1.3, 1.8))
        p.fill(circle(x, y, r), col, rnd.uniform(0.5, 1))
    for _ in range(n // 12):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        p.fill(path('M%s,%s q1,5 6,6 q-5,1 -6,6 q-1,-5 -6,-6 q5,-1 6,-6Z' % (f(x), f(y - 6)),
                    (x - 6, y - 6, x + 6, y + 6)), col, 0.9)


def silhouette(p, pts, col, opacity=1):
    p.fill(poly(pts), col, opacity)


def sky(realm):
    a, b = REALMS[realm]
    p = register(Pic('sky%d' % realm, SKY_W, SKY_H, SKY_PX, sheet='backdrops', sw=3))
    rnd = random.Random(100 + realm)
    top = mix(a, '#05040c', 0.72)
    mid = mix(a, '#0a0a14', 0.35)
    low = mix(b, a, 0.45)
    p.raw('<rect width="%d" height="%d" fill="%s"/>' % (SKY_W, SKY_H, gradient(
        p, [(0, top), (0.55, mid), (0.85, low), (1, mix(low, '#000000', 0.3))])))
    if realm != 3:  # the laboratory's storm hides every star
        stars(p, rnd, (160, 60, 120, 0, 40, 0)[realm], 0, 0, SKY_W, 620)
    sky_light(p, realm, rnd, mid)
    far = mix(a, '#05040c', 0.55)
    near = mix(a, '#020205', 0.82)
    if realm == 0:  # rooftops of the midnight alleys with warm windows
        house = mix(a, '#05040c', 0.45)
        for x0, w, h, roof in ((-10, 110, 300, 40), (96, 92, 380, 50), (182, 128, 250, 60),
                               (304, 100, 350, 40), (398, 104, 290, 50), (496, 92, 400, 40)):
            y0 = SKY_H - h
            p.shape(poly([(x0, SKY_H + 10), (x0, y0), (x0 + w / 2, y0 - roof), (x0 + w, y0),
                          (x0 + w, SKY_H + 10)]), house, shade=mix(house, '#000000', 0.3), hl=False,
                    rim=8)
            p.fill(rrect(x0 + w * 0.62, y0 - roof * 0.9, 14, roof * 0.8, 2), mix(house, '#000000', 0.3))
            cols = 2 if w < 100 else 3
            for r in range(3):
                for c in range(cols):
                    wx = x0 + w * (c + 0.5) / cols - 9
                    wy = y0 + 34 + r * 64
                    lit = rnd.random() < 0.55
                    p.shape(rrect(wx, wy, 18, 26, 4), rnd.choice(('#ffd27a', '#f6a1cb', '#ffe9a8'))
                            if lit else mix(house, '#000000', 0.35), rim=2, hl=False, sw=3)
                    p.stroke([(wx + 9, wy), (wx + 9, wy + 26)], 2, INK, curve=False)
        silhouette(p, [(0, SKY_H), (0, 930), (120, 900), (288, 940), (460, 890), (576, 920),
                       (576, SKY_H)], near)
    elif realm == 1:  # the cemetery in fog
        silhouette(p, [(0, SKY_H), (0, 780), (140, 740), (300, 770), (440, 730), (576, 760),
                       (576, SKY_H)], far)
        for x, y, w, h in ((60, 800, 40, 60), (150, 820, 34, 50), (250, 790, 50, 74), (350, 815, 36, 52),
                           (440, 800, 44, 64), (520, 825, 30, 46)):
            p.fill(path('M%s,%s v-%s a%s,%s 0 0 1 %s,0 v%sZ' % (f(x), f(y + h), f(h - w / 2), f(w / 2),
                                                             f(w / 2), f(w), f(h - w / 2)),
                        (x, y, x + w, y + h)), near)
        # the old gate with the green light, a bare tree and two wandering ghosts
        for x in (214, 346):
            p.fill(rrect(x, 610, 16, 190, 3), near)
            p.fill(circle(x + 8, 606, 11), near)
        for i in range(7):
            x = 236 + i * 16
            p.fill(rrect(x, 650 - 14 * math.sin(math.pi * i / 6), 4, 150, 1), near)
            p.fill(poly([(x - 2, 652 - 14 * math.sin(math.pi * i / 6)), (x + 2, 640 - 14 * math.sin(math.pi * i / 6)),
                         (x + 6, 652 - 14 * math.sin(math.pi * i / 6))]), near)
        p.glow(288, 700, 70, 70, b, 0.8)
        p.fill(circle(288, 700, 9), '#eafff6')
        p.stroke([(470, 800), (474, 700), (462, 640), (470, 600)], 14, near)
        for pts in (((472, 690), (508, 660), (530, 664)), ((466, 650), (440, 620), (430, 596)),
                    ((470, 610), (490, 580), (506, 584)), ((474, 720), (440, 704))):
            p.stroke(list(pts), 6, near)
        for gx, gy, s in ((110, 660, 1.0), (430, 540, 0.7)):
            p.fill(smooth([(gx - 22 * s, gy + 30 * s), (gx - 20 * s, gy - 6 * s), (gx, gy - 24 * s),
                           (gx + 20 * s, gy - 6 * s), (gx + 22 * s, gy + 30 * s), (gx + 10 * s, gy + 22 * s),
                           (gx, gy + 32 * s), (gx - 10 * s, gy + 22 * s)]), '#e6fff6', 0.55)
            p.fill(circle(gx - 7 * s, gy - 4 * s, 3 * s), near, 0.8)
            p.fill(circle(gx + 7 * s, gy - 4 * s, 3 * s), near, 0.8)
        for y, o in ((720, 0.25), (830, 0.35), (930, 0.45)):
            p.fill(rrect(-20, y, 616, 70, 35), b, o * 0.5)
        p.glow(288, 760, 200, 90, b, 0.35)
        silhouette(p, [(0, SKY_H), (0, 900), (576, 900), (576, SKY_H)], near)
    elif realm == 2:  # the vampires' castle on its crag
        silhouette(p, [(0, SKY_H), (0, 820), (120, 760), (200, 700), (380, 700), (460, 760), (576, 800),
                       (576, SKY_H)], far)
        for x, w, h in ((190, 50, 330), (250, 70, 260), (330, 50, 360), (160, 30, 220), (390, 34, 250)):
            y0 = 720 - h + 140
            silhouette(p, [(x, 720), (x, y0), (x + w / 2, y0 - w * 1.1), (x + w, y0), (x + w, 720)], near)
            p.fill(rrect(x + w / 2 - 5, y0 + 40, 10, 16, 5), '#ffb070', 0.9)
        silhouette(p, [(140, 740), (150, 660), (440, 660), (450, 740)], near)
        for x in range(150, 440, 24):
            p.fill(rrect(x, 646, 14, 16, 1), near)
        silhouette(p, [(0, SKY_H), (0, 860), (160, 780), (420, 780), (576, 860), (576, SKY_H)], near)
    elif realm == 3:  # the laboratory tower with a lightning rod
        silhouette(p, [(0, SKY_H), (0, 820), (576, 800), (576, SKY_H)], far)
        silhouette(p, [(220, 860), (230, 520), (346, 520), (356, 860)], near)
        silhouette(p, [(210, 530), (288, 460), (366, 530)], near)
        p.fill(rrect(285, 360, 6, 110, 2), near)
        for x, y in ((250, 570), (300, 570), (250, 660), (300, 660), (270, 760)):
            p.fill(rrect(x, y, 24, 36, 4), b, 0.9)
        p.stroke([(300, 80), (320, 180), (276, 220), (300, 330), (288, 362)], 6, '#eaffff', curve=False)
        p.stroke([(300, 80), (320, 180), (276, 220), (300, 330), (288, 362)], 14, b, curve=False,
                 opacity=0.35)
        for x0 in (40, 430):
            silhouette(p, [(x0, 860), (x0, 700), (x0 + 110, 700), (x0 + 110, 860)], near)
            p.fill(rrect(x0 + 20, 720, 70, 10, 3), b, 0.6)
        silhouette(p, [(0, SKY_H), (0, 860), (576, 860), (576, SKY_H)], near)
    elif realm == 4:  # the cursed forest, with eyes watching from between the trees
        def tree(x, base, h, col, lean):
            p.fill(poly([(x - 14, SKY_H), (x - 9, base - h * 0.45), (x + lean - 5, base - h * 0.62),
                         (x + lean + 5, base - h * 0.62), (x + 9, base - h * 0.45), (x + 14, SKY_H)]), col)
            for k in range(3):
                cy = base - h * (0.62 + 0.13 * k)
                w = 70 - k * 16
                p.fill(smooth([(x + lean - w, cy + 20), (x + lean - w * 0.7, cy - 24),
                               (x + lean, cy - 40 - k * 6), (x + lean + w * 0.7, cy - 24),
                               (x + lean + w, cy + 20), (x + lean, cy + 34)]), col)
            for side in (-1, 1):
                p.stroke([(x, base - h * 0.35), (x + side * 34, base - h * 0.42), (x + side * 48, base - h * 0.5)],
                         5, col)
        for i in range(7):
            x = i * 96 - 10 + rnd.uniform(-14, 14)
            tree(x, 760, rnd.uniform(320, 420), far, rnd.uniform(-14, 14))
        for x, y in ((150, 690), (300, 640), (430, 700)):
            for dx in (-9, 9):
                p.glow(x + dx, y, 9, 7, b, 0.9)
                p.fill(ellipse(x + dx, y, 4, 2.6), '#f8ffd0')
        for i in range(5):
            x = i * 140 + 30 + rnd.uniform(-20, 20)
            if 210 < x < 360:
                x += 150
            tree(x, 880, rnd.uniform(360, 460), near, rnd.uniform(-20, 20))
        for _ in range(40):
            x, y = rnd.uniform(0, SKY_W), rnd.uniform(480, 960)
            p.glow(x, y, 10, 10, b, 0.9)
            p.fill(circle(x, y, 2), '#f8ffe0')
        silhouette(p, [(0, SKY_H), (0, 920), (576, 900), (576, SKY_H)], near)
    else:  # hell: volcanoes, lava and embers
        silhouette(p, [(0, SKY_H), (0, 700), (120, 560), (170, 580), (240, 680), (330, 600), (360, 470),
                       (420, 480), (470, 620), (576, 680), (576, SKY_H)], far)
        p.fill(poly([(360, 470), (375, 520), (392, 500), (404, 540), (420, 480)]), '#ffbb63', 0.9)
        p.glow(390, 470, 60, 40, '#ffbb63', 0.8)
        silhouette(p, [(0, SKY_H), (0, 860), (200, 800), (400, 830), (576, 790), (576, SKY_H)], near)
        p.stroke([(0, 900), (120, 880), (200, 920), (330, 890), (460, 930), (576, 900)], 8, '#ff8a1e')
        p.stroke([(0, 900), (120, 880), (200, 920), (330, 890), (460, 930), (576, 900)], 3, '#ffe066')
        for _ in range(70):
            x, y = rnd.uniform(0, SKY_W), rnd.uniform(200, 980)
            p.fill(circle(x, y, rnd.uniform(1, 2.6)), rnd.choice(('#ffbb63', '#ff6a1a', '#ffe066')), 0.85)


def cloud(p, x, y, w, h, col, opacity):
    p.fill(smooth([(x - w / 2, y), (x - w * 0.3, y - h * 0.7), (x - w * 0.05, y - h),
                   (x + w * 0.2, y - h * 0.75), (x + w / 2, y), (x, y + h * 0.25)]), col, opacity)


def sky_light(p, realm, rnd, mid):
    """Each realm's own light in the sky: its moon (or none) and its own clouds."""
    a, b = REALMS[realm]
    if realm == 0:  # a big full moon with its face of craters, thin streaks of cloud across it
        cx, cy, r, col = 300, 290, 100, '#fff1c0'
        p.glow(cx, cy, 210, 210, col, 0.35)
        p.shape(circle(cx, cy, r), col, shade=mix(col, a, 0.35), hl=False, sw=0, rim=10)
        for x, y, rr in ((-30, -20, 16), (28, 24, 22), (-8, 42, 10), (40, -34, 9)):
            p.fill(circle(cx + x, cy + y, rr), mix(col, a, 0.3), 0.55)
        for y, x, w in ((330, 250, 300), (360, 380, 220), (200, 120, 180)):
            p.fill(smooth([(x - w / 2, y), (x - w / 6, y - 7), (x + w / 3, y - 5), (x + w / 2, y),
                           (x + w / 6, y + 5), (x - w / 3, y + 4)]), mix(mid, b, 0.3), 0.45)
    elif realm == 1:  # a thin pale crescent low over the graves, fog banks instead of clouds
        cx, cy = 150, 470
        p.glow(cx, cy, 110, 110, '#d8fff0', 0.3)
        p.fill(path('M%s,%s a44,44 0 1 0 30,72 a36,36 0 1 1 -30,-72Z' % (f(cx - 6), f(cy - 40)),
                    (cx - 50, cy - 40, cx + 30, cy + 40)), '#e8fff4')
        for y, o in ((380, 0.18), (520, 0.22), (610, 0.28)):
            p.fill(smooth([(-40, y), (120, y - 30), (300, y - 10), (460, y - 34), (620, y), (300, y + 26)]),
                   b, o)
    elif realm == 2:  # a huge blood-red moon rising right behind the castle, bats across it
        cx, cy, r, col = 288, 560, 190, '#ff6a6a'
        p.glow(cx, cy, 300, 300, '#ff4a4a', 0.4)
        p.shape(circle(cx, cy, r), col, shade='#c8243c', hl=False, sw=0, rim=22)
        for x, y, rr in ((-60, -50, 30), (70, 40, 40), (-20, 90, 18), (90, -90, 16)):
            p.fill(circle(cx + x, cy + y, rr), '#d8344a', 0.5)
        for bx, by, s in ((150, 300, 1.0), (420, 260, 0.8), (360, 420, 0.6), (200, 450, 0.5)):
            p.fill(path('M%s,%s q%s,-%s %s,-%s q-%s,%s -%s,%s q-%s,-%s -%s,-%s q%s,%s %s,%sZ' % (
                f(bx - 24 * s), f(by), f(8 * s), f(14 * s), f(18 * s), f(6 * s), f(4 * s), f(6 * s), f(6 * s),
                f(8 * s), f(2 * s), f(8 * s), f(6 * s), f(2 * s), f(4 * s), f(-6 * s), f(18 * s), f(-6 * s)),
                (bx - 24 * s, by - 14 * s, bx + 24 * s, by + 8 * s)), '#1c0a14')
    elif realm == 3:  # no moon: heavy storm clouds roll over the top, lit from within
        dark = mix(a, '#05040c', 0.6)
        for i in range(9):
            x = -40 + i * 80 + rnd.uniform(-20, 20)
            y = 60 + (i % 3) * 50 + rnd.uniform(-10, 10)
            cloud(p, x, y + 60, 200, 90, dark, 0.95)
            cloud(p, x + 20, y + 40, 150, 50, mix(dark, b, 0.25), 0.5)
        p.glow(300, 160, 160, 90, b, 0.45)
    elif realm == 4:  # a small green moon peeking through a canopy of leaves along the top
        cx, cy, r, col = 380, 250, 46, '#f0ffd0'
        p.glow(cx, cy, 120, 120, b, 0.35)
        p.shape(circle(cx, cy, r), col, shade=mix(col, a, 0.3), hl=False, sw=0, rim=6)
        canopy = mix(a, '#020205', 0.8)
        for i in range(16):
            x = i * 40 - 10
            y = 40 + 40 * abs(math.sin(i * 1.7)) + (110 if i < 3 or i > 13 else 0)
            p.fill(ellipse(x, y, 46, 34 + 10 * (i % 3), rot=20 * (i % 4) - 30), canopy)
        p.fill(rrect(-10, -10, SKY_W + 20, 50, 0), canopy)
        for _ in range(24):
            x, y = rnd.uniform(0, SKY_W), rnd.uniform(20, 160)
            p.fill(ellipse(x, y, 10, 5, rot=rnd.uniform(-60, 60)), mix(canopy, b, 0.25), 0.8)
    else:  # hell: no moon, a sky of smoke plumes lit orange from below
        p.glow(288, 760, 420, 300, '#ffbb63', 0.55)
        for x, w in ((80, 120), (250, 160), (470, 140)):
            for k in range(5):
                y = 560 - k * 110
                cloud(p, x + 20 * math.sin(k * 1.3), y, w + k * 30, 70 + k * 8, mix('#2a0a08', b, 0.2 - k * 0.03),
                      0.7 - k * 0.1)


# --------------------------------------------------------------------------------------------
# Rooms

ROOM_W, ROOM_H = 1296, 1512
OX, OY = 288, -130  # room point + (OX, OY) = view box point

THEMES = [
    # wall, wall pattern, wainscot, floor a, floor b, trim, window sky, lamp
    dict(wall='#3e2f63', pat='#4d3a78', wain='#2b2148', fa='#6b4a3a', fb='#5a3c30', trim='#c9a36a',
         out='#1a1440', glow='#ffd27a'),
    dict(wall='#2c4a50', pat='#35585e', wain='#1e3438', fa='#5e6a66', fb='#46504c', trim='#87b8a8',
         out='#0e2a30', glow='#9ff7d8'),
    dict(wall='#5a1a38', pat='#6e2446', wain='#3a0f24', fa='#2a1a22', fb='#8a2a3e', trim='#e7b665',
         out='#2a0a1a', glow='#ffb070'),
    dict(wall='#24486e', pat='#2c5680', wain='#18324e', fa='#5e6e7c', fb='#485664', trim='#9ad8ee',
         out='#0a1c36', glow='#9ff0ff'),
    dict(wall='#5a3e26', pat='#4e3420', wain='#3a2818', fa='#4a6a3a', fb='#3e5a30', trim='#c5f58a',
         out='#0e2418', glow='#e6ffa0'),
    dict(wall='#4a1a18', pat='#5e2420', wain='#2e0e0c', fa='#2a2024', fb='#3a2a2c', trim='#ffbb63',
         out='#3a0e08', glow='#ffbb63'),
]


def R(x, y):
    return (x + OX, y + OY)


def wall_base(d):
    return 430 + 0.49 * d


LINE = 4  # the one outline width of every room


def ceiling(d):
    return 232 - 0.22 * d


def wall_pt(x, t):
    """A point of the wall above x, t = 0 at the ceiling and 1 at the top of the wainscot."""
    d = abs(x - 360)
    top, low = ceiling(d), wall_base(d) - 110
    return R(x, top + t * (low - top))


def wall_quad(x0, x1, t0, t1):
    """A patch of wall between room x0 and x1 (on one side of the corner) and heights t0, t1."""
    return poly([wall_pt(x0, t0), wall_pt(x1, t0), wall_pt(x1, t1), wall_pt(x0, t1)])


def wall_runs(x0, x1):
    """Splits a wall span at the corner, so every patch lies on one plane."""
    if x0 < 360 < x1:
        return [(x0, 360), (360, x1)]
    return [(x0, x1)]


def walls(p, realm, T, rnd):
    """Each realm's own wall: star paper, stone blocks, damask panels, tiles, logs or bricks."""
    a, b = REALMS[realm]
    L, Rx = -288, 1008
    if realm == 0:  # star paper in rows with faint stripes
        for col in range(-24, 26):
            x = 360 + col * 30
            p.fill(poly([wall_pt(x - 4, 0), wall_pt(x + 4, 0), wall_pt(x + 4, 1), wall_pt(x - 4, 1)]),
                   T['pat'], 0.35)
        for row in range(10):
            for col in range(-14, 16):
                x = 360 + col * 60 + (30 if row % 2 else 0)
                cx, cy = wall_pt(x, 0.08 + row * 0.1)
                if row * 0.1 + 0.08 > 0.95:
                    continue
                p.fill(path('M%s,%s l3,8 8,1 -6,5 2,8 -7,-4 -7,4 2,-8 -6,-5 8,-1Z' % (f(cx), f(cy - 10)),
                            (cx - 8, cy - 10, cx + 8, cy + 8)), T['pat'])
    elif realm == 1:  # big uneven stone blocks with dark joints and creeping moss
        rows = 6
        for row in range(rows):
            t0, t1 = row / rows, (row + 1) / rows
            x = L - (40 if row % 2 else 0)
            while x < Rx:
                w = rnd.uniform(80, 130)
                for u0, u1 in wall_runs(x, min(x + w, Rx)):
                    tone = mix(T['wall'], rnd.choice(('#6a8a86', '#1a2a2c', '#4a6460')), rnd.uniform(0.1, 0.3))
                    q = wall_quad(u0 + 3, u1 - 3, t0 + 0.012, t1 - 0.012)
                    p.flat(q, tone, sw=2, line=mix(T['wall'], '#000000', 0.5))
                    if rnd.random() < 0.3:
                        mx, my = wall_pt((u0 + u1) / 2, t1 - 0.02)
                        p.fill(ellipse(mx, my, 16, 5), '#4a7a4a', 0.7)
                x += w
    elif realm == 2:  # damask in gold-framed panels
        for row in range(12):
            for col in range(-14, 16):
                x = 360 + col * 60 + (30 if row % 2 else 0)
                t = 0.06 + row * 0.08
                if t > 0.95:
                    continue
                cx, cy = wall_pt(x, t)
                p.fill(smooth([(cx, cy - 12), (cx + 7, cy), (cx, cy + 12), (cx - 7, cy)]), T['pat'])
                p.fill(circle(cx + 15, cy, 2.2), T['pat'])
        for x0 in range(-270, 1000, 180):
            for u0, u1 in wall_runs(x0, x0 + 150):
                if u1 - u0 < 40:
                    continue
                q = wall_quad(u0 + 6, u1 - 6, 0.08, 0.92)
                p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity="0.7"/>' % (q.d, T['trim']))
    elif realm == 3:  # square white-blue tiles with a hazard stripe at the wainscot
        rows = 9
        for row in range(rows):
            t0, t1 = row / rows, (row + 1) / rows
            for x in range(L, Rx, 36):
                for u0, u1 in wall_runs(x, x + 36):
                    tone = T['pat'] if (row + x // 36) % 2 else mix(T['pat'], '#bfe8ff', 0.18)
                    p.fill(wall_quad(u0 + 1.5, u1 - 1.5, t0 + 0.006, t1 - 0.006), tone)
        for x in range(L, Rx, 40):
            for u0, u1 in wall_runs(x, x + 20):
                p.fill(wall_quad(u0, u1, 0.95, 1.0), '#f4d03f')
    elif realm == 4:  # a wall of round logs laid on each other, their cut ends at the corner
        rows = 7
        for row in range(rows):
            t0, t1 = row / rows, (row + 1) / rows
            for u0, u1 in ((L, 360), (360, Rx)):
                tone = mix(T['wall'], rnd.choice(('#7a5634', '#4a321e', '#6a4a2a')), 0.5)
                q = wall_quad(u0, u1, t0 + 0.01, t1 - 0.01)
                p.shape(q, tone, shade=mix(tone, '#000000', 0.35), hl=False, sw=2.5, rim=6)
                for k in range(6):
                    x = u0 + (u1 - u0) * (k + rnd.uniform(0.1, 0.8)) / 6
                    xa, ya = wall_pt(x, t0 + (t1 - t0) * 0.45)
                    xb, yb = wall_pt(x + 50, t0 + (t1 - t0) * 0.5)
                    p.stroke([(xa, ya), (xb, yb)], 2, mix(tone, '#000000', 0.4), curve=False, opacity=0.7)
            cx, cy = wall_pt(360, (t0 + t1) / 2)
            rr = (wall_pt(360, t1)[1] - wall_pt(360, t0)[1]) / 2 - 2
            p.shape(circle(cx, cy, rr), '#c89a5a', shade='#8a6434', hl=False, sw=2.5, rim=3)
            for k in (0.65, 0.35):
                p.raw('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#8a6434" stroke-width="2"/>' % (
                    f(cx), f(cy), f(rr * k)))
    else:  # dark bricks with lava glowing in the joints
        rows = 11
        for row in range(rows):
            t0, t1 = row / rows, (row + 1) / rows
            x = L - (30 if row % 2 else 0)
            while x < Rx:
                for u0, u1 in wall_runs(x, min(x + 60, Rx)):
                    tone = mix(T['pat'], rnd.choice(('#3a0e0c', '#7a2a20', '#5a1a14')), rnd.uniform(0.2, 0.5))
                    p.fill(wall_quad(u0 + 2.5, u1 - 2.5, t0 + 0.01, t1 - 0.01), tone)
                x += 60
        # the joints show the fire behind the wall
        p.raw('<g opacity="0.35">')
        for row in range(1, rows):
            pts = [wall_pt(L, row / rows), wall_pt(360, row / rows), wall_pt(Rx, row / rows)]
            p.stroke(pts, 2, '#ff8a1e', curve=False)
        p.raw('</g>')


def wainscot(p, realm, T, rnd):
    """The band along the foot of the walls: panelling, a stone plinth, a metal skirting, roots."""
    L, Rx = -288, 1008
    wt = [R(L, wall_base(648) - 110), R(360, wall_base(0) - 110), R(Rx, wall_base(648) - 110)]
    wb = [R(L, wall_base(648) + 20), R(360, wall_base(0) + 20), R(Rx, wall_base(648) + 20)]
    band = poly(wt + wb[::-1])
    dark = mix(T['wain'], '#000000', 0.35)
    if realm == 1:  # a rough plinth of big slabs
        p.fill(band, T['wain'])
        for x in range(L, Rx, 150):
            for u0, u1 in wall_runs(x, x + 150):
                d0, d1 = abs(u0 - 360), abs(u1 - 360)
                q = poly([R(u0 + 4, wall_base(d0) - 104), R(u1 - 4, wall_base(d1) - 104),
                          R(u1 - 4, wall_base(d1) - 6), R(u0 + 4, wall_base(d0) - 6)])
                p.flat(q, mix(T['wain'], '#6a8a86', rnd.uniform(0.05, 0.25)), sw=2, line=dark)
    elif realm == 3:  # steel skirting with rivets
        p.fill(band, '#5e6e7c')
        for x in range(L + 20, Rx, 48):
            d = abs(x - 360)
            for y in (wall_base(d) - 96, wall_base(d) - 16):
                p.shape(circle(*R(x, y), 4), '#c4d4e0', rim=1, sw=2, hl=False)
        p.stroke(wt, 8, '#9ad8ee', curve=False)
        return
    elif realm == 4:  # roots creeping along the foot of the logs
        p.fill(band, T['wain'])
        for k in range(14):
            x0 = L + k * 95 + rnd.uniform(-20, 20)
            pts = []
            for j in range(5):
                x = x0 + j * 40
                d = abs(x - 360)
                pts.append(R(x, wall_base(d) - 100 + 80 * ((j + k) % 2) + rnd.uniform(-10, 10)))
            p.stroke(pts, 14, '#3a2818')
            p.stroke(pts, 6, '#6a4a2a')
        p.stroke(wt, 6, '#5fb84a', curve=False, opacity=0.8)
        return
    elif realm == 5:  # an obsidian band split by glowing seams
        p.fill(band, '#1a1012')
        for x in range(L, Rx, 90):
            d = abs(x - 360)
            p.stroke([R(x, wall_base(d) - 100), R(x + 20, wall_base(d) - 50), R(x + 5, wall_base(d) + 10)],
                     3, '#ff8a1e', curve=False, opacity=0.7)
        p.stroke(wt, 8, T['trim'], curve=False)
        return
    else:  # wooden panelling (midnight alleys, castle)
        p.fill(band, T['wain'])
        for i in range(-11, 13):
            x = 360 + i * 56
            d = abs(x - 360)
            p.stroke([R(x, wall_base(d) - 100), R(x, wall_base(d) - 4)], 3, dark, curve=False)
    p.stroke(wt, 8, T['trim'], curve=False)


def lattice_pt(u, v):
    return R(360 + (u - v), wall_base(0) + 0.49 * (u + v))


def floor(p, realm, T, rnd, fl):
    """Each realm's own floor: planks, flagstones, marble checks, steel plates, moss, obsidian."""
    k = p.uid('c')
    p.defn('<clipPath id="%s"><path d="%s"/></clipPath>' % (k, poly(fl).d))
    p.raw('<g clip-path="url(#%s)">' % k)
    p.fill(poly(fl), T['fa'])

    def cells(step, jitter=0.0, skip=None):
        out = []
        pts = {}
        for i in range(-24, 26):
            for j in range(-24, 26):
                pts[(i, j)] = (i * step + rnd.uniform(-jitter, jitter), j * step + rnd.uniform(-jitter, jitter))
        for i in range(-24, 25):
            for j in range(-24, 25):
                if skip and skip(i, j):
                    continue
                q = [lattice_pt(*pts[c]) for c in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1))]
                if min(y for _, y in q) > ROOM_H + 20 or max(y for _, y in q) < 250:
                    continue
                if max(x for x, _ in q) < -60 or min(x for x, _ in q) > ROOM_W + 60:
                    continue
                out.append(q)
        return out

    if realm == 0:  # wooden planks running towards the door, their joints staggered
        w = 34
        for j in range(-40, 40):
            tone = (T['fa'], T['fb'], mix(T['fa'], T['fb'], 0.5))[j % 3]
            v0, v1 = j * w, (j + 1) * w
            p.fill(poly([lattice_pt(-2000, v0), lattice_pt(2000, v0), lattice_pt(2000, v1), lattice_pt(-2000, v1)]),
                   tone)
            p.stroke([lattice_pt(-2000, v0), lattice_pt(2000, v0)], 2, mix(T['fb'], '#000000', 0.4), curve=False)
            off = (j * 97) % 240
            for u in range(-2000 + off, 2000, 240):
                p.stroke([lattice_pt(u, v0), lattice_pt(u, v1)], 2, mix(T['fb'], '#000000', 0.4), curve=False)
    elif realm == 1:  # uneven flagstones with moss in the gaps
        p.fill(poly(fl), '#2e3a36')
        for q in cells(110, 18):
            c = (sum(x for x, _ in q) / 4, sum(y for _, y in q) / 4)
            inset = [(x + (c[0] - x) * 0.07, y + (c[1] - y) * 0.09) for x, y in q]
            p.fill(smooth(inset, k=0.4), mix(T['fa'], rnd.choice((T['fb'], '#7a8a84', '#3a4440')), rnd.uniform(0, 0.5)))
    elif realm == 2:  # black and red marble checks with gold seams
        tiles = ''.join(poly(q).d for q in cells(86, 0, skip=lambda i, j: (i + j) % 2))
        p.raw('<path d="%s" fill="%s"/>' % (tiles, T['fb']))
        for q in cells(86):
            p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="1.5" opacity="0.45"/>' % (poly(q).d, GOLD))
    elif realm == 3:  # riveted steel plates
        for q in cells(120):
            tone = mix(T['fa'], rnd.choice((T['fb'], '#7e8e9c')), rnd.uniform(0.1, 0.6))
            p.flat(poly(q), tone, sw=3, line=mix(T['fb'], '#000000', 0.45))
            c = (sum(x for x, _ in q) / 4, sum(y for _, y in q) / 4)
            for x, y in q:
                p.fill(circle(x + (c[0] - x) * 0.14, y + (c[1] - y) * 0.2, 3), '#c4d4e0', 0.8)
    elif realm == 4:  # a mossy forest floor, patches of darker and lighter moss, leaves
        for _ in range(260):
            x, y = rnd.uniform(0, ROOM_W), rnd.uniform(300, ROOM_H)
            p.fill(ellipse(x, y, rnd.uniform(20, 60), rnd.uniform(8, 22)),
                   rnd.choice((T['fb'], mix(T['fa'], '#8ac05a', 0.3), mix(T['fb'], '#000000', 0.2))), 0.7)
        for _ in range(60):
            x, y = rnd.uniform(0, ROOM_W), rnd.uniform(300, ROOM_H)
            p.fill(ellipse(x, y, 7, 3, rot=rnd.uniform(0, 180)), rnd.choice(('#c89a3a', '#a0602a', '#6ac45a')), 0.8)
    else:  # big obsidian slabs split by lava seams
        for q in cells(150, 30):
            p.fill(poly(q), mix(T['fa'], rnd.choice((T['fb'], '#120a0c')), rnd.uniform(0, 0.7)))
            p.raw('<path d="%s" fill="none" stroke="#ff6a1a" stroke-width="4" opacity="0.55"/>' % poly(q).d)
            p.raw('<path d="%s" fill="none" stroke="#ffe066" stroke-width="1.2" opacity="0.7"/>' % poly(q).d)
    k2 = p.uid('g')
    p.defn('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" '
           'stop-opacity="0.45"/><stop offset="0.35" stop-color="#000000" stop-opacity="0.05"/>'
           '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></linearGradient>' % k2)
    p.raw('<rect width="%d" height="%d" fill="url(#%s)"/>' % (ROOM_W, ROOM_H, k2))
    p.glow(*R(360, 760), 700, 380, T['glow'], 0.12)
    p.raw('</g>')


def rug(p, realm, T):
    """What lies in the middle of the floor: a round rug, a runner, a floor mat, a fairy ring."""
    a, b = REALMS[realm]
    rx, ry = R(360, 720)
    if realm == 0:  # a round rug in the realm's colours
        p.fill(ellipse(rx, ry + 12, 360, 170), '#000000', 0.25)
        p.shape(ellipse(rx, ry, 356, 164), mix(a, T['fa'], 0.35), rim=16, hl=False, sw=LINE)
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="10" opacity="0.8"/>' % (
            ellipse(rx, ry, 320, 140).d, b))
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="14 12" '
              'opacity="0.6"/>' % (ellipse(rx, ry, 280, 118).d, b))
    elif realm == 1:  # pale fog lying on the flagstones
        for dx, dy, w, h, o in ((-200, 30, 300, 70, 0.18), (150, -40, 360, 80, 0.16), (40, 150, 420, 90, 0.2)):
            p.glow(rx + dx, ry + dy, w, h, b, o * 2)
    elif realm == 2:  # a long red runner from the door with gold edges
        q = poly([lattice_pt(-1200, 120), lattice_pt(1200, 120), lattice_pt(1200, 300), lattice_pt(-1200, 300)])
        p.shape(q, '#a01828', shade='#6a0c1a', hl=False, sw=LINE, rim=8)
        for v in (138, 282):
            p.stroke([lattice_pt(-1200, v), lattice_pt(1200, v)], 5, GOLD, curve=False)
    elif realm == 3:  # a grated mat with hazard stripes
        q = [lattice_pt(140, 140), lattice_pt(470, 140), lattice_pt(470, 470), lattice_pt(140, 470)]
        p.shape(poly(q), '#2a3440', hl=False, sw=LINE, rim=4)
        for k in range(0, 330, 30):
            p.stroke([lattice_pt(140 + k, 140), lattice_pt(140 + k, 470)], 3, '#5e6e7c', curve=False)
        for k in range(0, 330, 44):
            p.stroke([lattice_pt(140 + k, 140), lattice_pt(158 + k, 122)], 8, '#f4d03f', curve=False)
    elif realm == 4:  # a fairy ring of little mushrooms on the moss
        for k in range(22):
            t = 2 * math.pi * k / 22
            x, y = rx + 330 * math.cos(t), ry + 150 * math.sin(t)
            s = 0.8 + 0.3 * math.sin(3 * t)
            p.shape(rrect(x - 3 * s, y - 10 * s, 6 * s, 10 * s, 2), '#f4ead4', rim=1, hl=False)
            p.shape(path('M%s,%s a%s,%s 0 0 1 %s,0Z' % (f(x - 9 * s), f(y - 9 * s), f(9 * s), f(7 * s), f(18 * s)),
                         (x - 9 * s, y - 16 * s, x + 9 * s, y - 9 * s)), '#e0483c', rim=2)
    else:  # a round grill grate glowing with embers
        p.glow(rx, ry, 380, 180, '#ff6a1a', 0.35)
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (ellipse(rx, ry, 300, 130).d, INK, LINE * 2))
        p.raw('<path d="%s" fill="none" stroke="#ffbb63" stroke-width="3" opacity="0.8"/>' % ellipse(rx, ry, 300, 130).d)


def window(p, realm, T, wx, rnd):
    """A window at room x wx: its own shape in each realm; the weather shows inside x +-48, y 318-399."""
    a, b = REALMS[realm]
    hw = 52
    x0, y0 = R(wx - hw, 310)
    x1, y1 = R(wx + hw, 414)
    top = {0: 40, 1: 56, 2: 70, 3: hw, 4: hw, 5: 0}[realm]
    if realm in (1, 2):  # pointed arches
        win = path('M%s,%s V%s Q%s,%s %s,%s Q%s,%s %s,%s V%sZ' % (
            f(x0), f(y1), f(y0 + top * 0.45), f(x0), f(y0 + 6), f(x0 + hw), f(y0 - top * 0.35),
            f(x1), f(y0 + 6), f(x1), f(y0 + top * 0.45), f(y1)), (x0, y0 - top * 0.35, x1, y1))
    elif realm == 3:  # a round porthole
        win = circle(x0 + hw, (y0 + y1) / 2, 58)
    elif realm == 4:  # a rough hole in the logs
        win = smooth([(x0 - 4, y1), (x0 - 8, y0 + 40), (x0 + 20, y0 - 8), (x0 + hw + 8, y0 - 14),
                      (x1 + 6, y0 + 30), (x1 + 6, y1 - 10), (x0 + hw, y1 + 6)])
    elif realm == 5:  # a square window behind iron bars
        win = rrect(x0, y0, 2 * hw, y1 - y0, 6)
    else:
        win = path('M%s,%s V%s A%s,%s 0 0 1 %s,%s V%sZ' % (
            f(x0), f(y1), f(y0 + 40), f(hw), f(40), f(x1), f(y0 + 40), f(y1)), (x0, y0, x1, y1))
    frame = T['trim'] if realm != 4 else '#6a4a2a'
    if realm == 3:
        p.shape(circle(x0 + hw, (y0 + y1) / 2, 70), '#8a9aa8', rim=4, hl=False, sw=LINE)
        for k in range(8):
            t = 2 * math.pi * k / 8
            p.shape(circle(x0 + hw + 64 * math.cos(t), (y0 + y1) / 2 + 64 * math.sin(t), 4), '#c4d4e0', rim=1, hl=False)
    else:
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linejoin="round"/>' % (win.d, INK))
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round"/>' % (win.d, frame))
        if realm == 4:  # the bark rim catches the firefly light along its inner edge
            p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round" '
                  'stroke-dasharray="18 9 30 12" opacity="0.8"/>' % (win.d, '#9a7446'))
    p.fill(win, gradient(p, [(0, T['out']), (1, mix(T['out'], b, 0.35))]))
    moon = {2: '#ff6a6a', 5: None, 3: None}.get(realm, '#fff6d8')
    if moon:
        p.fill(circle(x0 + 34, y0 + 34, 12), moon, 0.9)
    for _ in range(6):
        p.fill(circle(rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(y0 + 20, y1 - 30), 1.4), '#ffffff', 0.8)
    k = p.uid('c')
    p.defn('<clipPath id="%s"><path d="%s"/></clipPath>' % (k, win.d))
    p.raw('<g clip-path="url(#%s)">' % k)
    p.fill(poly([(x0 - 20, y1 + 20), (x0 - 20, y1 - 14), (x0 + 30, y1 - 30), (x0 + 60, y1 - 14), (x1, y1 - 36),
                 (x1 + 20, y1 - 30), (x1 + 20, y1 + 20)]), mix(T['out'], '#000000', 0.5))
    if realm == 5:
        p.glow(x0 + hw, y1, 70, 40, '#ff6a1a', 0.8)
    p.raw('</g>')
    if realm == 5:
        for k2 in range(1, 5):
            p.stroke([(x0 + k2 * 2 * hw / 5, y0), (x0 + k2 * 2 * hw / 5, y1)], 5, INK, curve=False)
    elif realm == 3:
        p.stroke([(x0 + hw - 56, (y0 + y1) / 2), (x0 + hw + 56, (y0 + y1) / 2)], 4, '#8a9aa8', curve=False)
    elif realm == 4:  # a cross of crooked twigs lashed where they meet
        twig = '#4a321c'
        for pts in (((x0 + hw + 3, y0 - 8), (x0 + hw - 4, y0 + 50), (x0 + hw + 2, y1 + 4)),
                    ((x0 - 4, y0 + 58), (x0 + hw, y0 + 64), (x1 + 4, y0 + 55))):
            p.stroke(list(pts), 9, INK)
            p.stroke(list(pts), 5, twig)
        p.stroke([(x0 + hw - 9, y0 + 56), (x0 + hw + 8, y0 + 70)], 4, '#c8a870')
        p.stroke([(x0 + hw - 9, y0 + 70), (x0 + hw + 8, y0 + 56)], 4, '#c8a870')
        for pts in (((x0 - 10, y0 + 20), (x0 + 30, y0 + 30), (x0 + 50, y0 + 14)),
                    ((x1 + 8, y0 + 60), (x1 - 20, y0 + 70), (x1 - 36, y0 + 90))):
            p.stroke(list(pts), 5, '#2e6a3a')
            for (lx, ly), turn in zip(pts[::2], (-30, 20)):
                p.shape(ellipse(lx, ly + 6, 9, 5, turn), '#4f9a4a', rim=2, hl=False, sw=2)
    else:
        p.stroke([(x0 + hw, y0 - (top * 0.3 if realm in (1, 2) else 0)), (x0 + hw, y1)], 5, frame, curve=False)
        p.stroke([(x0, y0 + 60), (x1, y0 + 60)], 5, frame, curve=False)
    p.flat(win, 'none', sw=LINE)
    if realm not in (3, 4):
        p.shape(rrect(x0 - 16, y1 + 2, 2 * hw + 32, 12, 4), frame, rim=3, sw=LINE)
    elif realm == 4:  # a split-log sill with its rings showing, moss and a mushroom on it
        p.shape(rrect(x0 - 18, y1 + 2, 2 * hw + 36, 16, 8), frame, rim=3, sw=LINE)
        for ex in (x0 - 14, x1 + 14):
            p.shape(ellipse(ex, y1 + 10, 6, 8), '#c8a870', rim=2, hl=False, sw=2)
            p.flat(ellipse(ex, y1 + 10, 3, 4), 'none', sw=1.5, line='#6a4a2a')
        p.shape(smooth([(x0 + 4, y1 + 4), (x0 + 14, y1 - 4), (x0 + 34, y1 - 2), (x0 + 48, y1 + 4)]),
                '#5a9a48', rim=2, hl=False, sw=2)
        mx = x1 - 16
        p.shape(rrect(mx - 3, y1 - 10, 6, 12, 3), '#f2e8d0', rim=2, hl=False, sw=2)
        p.shape(path('M%s,%s a%s,%s 0 0 1 %s,0Z' % (f(mx - 10), f(y1 - 8), f(10), f(9), f(20)),
                     (mx - 10, y1 - 17, mx + 10, y1 - 8)), '#e0483c', rim=2, sw=2)
        p.fill(circle(mx - 4, y1 - 12, 1.8), '#fff6e0')
        p.fill(circle(mx + 4, y1 - 13, 1.5), '#fff6e0')
    if realm in (0, 2):  # curtains
        for side, xx in (((-1, x0 - 8),) if wx > 360 else ((-1, x0 - 8), (1, x1 + 8))):
            p.shape(smooth([(xx, y0 - 18), (xx - side * 10, y0 + 30), (xx + side * 6, y1 - 10),
                            (xx - side * 4, y1 + 24), (xx + side * 18, y1 + 20), (xx + side * 14, y0 - 18)]),
                    a, rim=5, sw=LINE)
    elif realm == 1:  # cobwebs in the arch
        cx, cy = x0 + 6, y0 + 10
        for r in (14, 26):
            p.stroke([(cx, cy + r), (cx + r * 0.7, cy + r * 0.7), (cx + r, cy)], 1.5, '#cfe8e0', opacity=0.7)


def wall_lamp(p, realm, T, lx):
    cx, cy = R(lx, 300)
    glow = T['glow']
    p.glow(cx, cy, 60, 60, glow, 0.5)
    if realm == 0:  # a paper lantern bracket
        p.shape(ellipse(cx, cy - 4, 14, 18), REALMS[0][1], rim=3, sw=LINE)
        p.stroke([(cx - 10, cy - 4), (cx + 10, cy - 4)], 2, INK, curve=False, opacity=0.5)
    elif realm == 1:  # a candle on an iron sconce, wax running down
        p.shape(rrect(cx - 6, cy - 22, 12, 28, 2), '#e8f0e8', rim=2, sw=LINE, hl=False)
        p.fill(ellipse(cx, cy - 30, 4, 8), REALMS[1][1])
    elif realm == 2:  # a flaming torch
        p.shape(poly([(cx - 8, cy - 10), (cx + 8, cy - 10), (cx + 3, cy + 20), (cx - 3, cy + 20)]), '#6e4428',
                rim=2, sw=LINE, hl=False)
        p.shape(smooth([(cx, cy - 40), (cx + 10, cy - 20), (cx + 6, cy - 10), (cx - 6, cy - 10), (cx - 10, cy - 20)]),
                '#ffb020', shade='#e0481e', rim=3, sw=LINE)
    elif realm == 3:  # a caged bulb
        p.shape(circle(cx, cy - 6, 12), '#eaffff', rim=2, sw=LINE, hl=False)
        for dx in (-8, 0, 8):
            p.stroke([(cx + dx, cy - 18), (cx + dx * 1.2, cy + 6)], 2, '#5e6e7c', curve=False)
    elif realm == 4:  # a jar of fireflies hanging from a branch
        p.shape(rrect(cx - 12, cy - 18, 24, 28, 8), mix('#c5f58a', '#ffffff', 0.5), rim=3, sw=LINE, hl=False)
        for dx, dy in ((-4, -6), (5, 0), (0, 4)):
            p.fill(circle(cx + dx, cy + dy, 2.5), '#f8ffd0')
    else:  # a brazier of coals
        p.shape(path('M%s,%s h32 l-6,18 h-20Z' % (f(cx - 16), f(cy - 8)), (cx - 16, cy - 8, cx + 16, cy + 10)),
                '#3a2a2a', rim=2, sw=LINE)
        p.shape(smooth([(cx - 12, cy - 8), (cx - 6, cy - 30), (cx, cy - 18), (cx + 6, cy - 34), (cx + 12, cy - 8)]),
                '#ff8a1e', shade='#e0481e', rim=3, sw=LINE)
    if realm not in (0,):
        p.shape(rrect(cx - 4, cy + 8, 8, 22, 3), T['trim'] if realm != 4 else '#6a4a2a', rim=2, hl=False, sw=LINE)


def room(realm):
    T = THEMES[realm]
    a, b = REALMS[realm]
    p = register(Pic('room%d' % realm, ROOM_W, ROOM_H, ROOM_PX, sheet='backdrops', sw=LINE))
    rnd = random.Random(7 + realm)
    L, Rx = -288, 1008
    p.raw('<rect width="%d" height="%d" fill="%s"/>' % (ROOM_W, ROOM_H, T['wall']))
    walls(p, realm, T, rnd)
    # ceiling band and cornice
    top_pts = [R(L, ceiling(648)), R(360, ceiling(0)), R(Rx, ceiling(648))]
    p.fill(poly([R(L, 130), R(Rx, 130)] + top_pts[::-1]), mix(T['wall'], '#000000', 0.45))
    beam = {0: 110, 1: 0, 2: 90, 3: 0, 4: 150, 5: 0}[realm]
    if beam:
        for i in range(-8, 10):
            x = 360 + i * beam
            p.stroke([R(x, 130), R(x, ceiling(abs(x - 360)))], 14 if realm != 4 else 24,
                     mix(T['wain'], '#000000', 0.3), curve=False)
    elif realm == 1:  # a vaulted stone ceiling
        for i in range(-6, 8):
            x = 360 + i * 120
            p.stroke([R(x - 60, ceiling(abs(x - 60 - 360))), R(x, 140), R(x + 60, ceiling(abs(x + 60 - 360)))], 6,
                     mix(T['wall'], '#000000', 0.3))
    elif realm == 3:  # pipes along the ceiling
        for y, w in ((150, 16), (176, 10)):
            p.stroke([R(L, y + 30), R(360, y), R(Rx, y + 30)], w + 4, INK, curve=False)
            p.stroke([R(L, y + 30), R(360, y), R(Rx, y + 30)], w, '#8a9aa8', curve=False)
    else:  # hell: smoke gathering under the ceiling
        for i in range(12):
            p.glow(*R(L + i * 115, 170), 90, 40, '#2a0a08', 0.8)
    p.stroke(top_pts, 16, T['trim'], curve=False)
    p.stroke(top_pts, LINE, INK, curve=False, opacity=0.6)
    wainscot(p, realm, T, rnd)
    # the corner line where the two walls meet, hidden behind the hatch panel
    p.stroke([R(360, ceiling(0)), R(360, wall_base(0))], 6, mix(T['wall'], '#000000', 0.3), curve=False)
    fl = [R(L, wall_base(648)), R(360, wall_base(0)), R(Rx, wall_base(648)), R(Rx, 1642), R(L, 1642)]
    floor(p, realm, T, rnd, fl)
    p.stroke([R(L, wall_base(648)), R(360, wall_base(0)), R(Rx, wall_base(648))], LINE, INK, curve=False,
             opacity=0.7)
    floor_motifs(p, realm, T, rnd)
    # the far sides of the widest room fall into shadow, past where furniture may stand
    k3 = p.uid('g')
    p.defn('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">'
           '<stop offset="0" stop-color="#000000" stop-opacity="0.55"/>'
           '<stop offset="0.09" stop-color="#000000" stop-opacity="0"/>'
           '<stop offset="0.91" stop-color="#000000" stop-opacity="0"/>'
           '<stop offset="1" stop-color="#000000" stop-opacity="0.55"/></linearGradient>' % k3)
    p.raw('<path d="%s" fill="url(#%s)"/>' % (poly(fl).d, k3))
    rug(p, realm, T)
    for wx in (141, 579):
        window(p, realm, T, wx, rnd)
    # the kitchen hatch in the corner panel, lit from within
    hx0, hy0 = R(250, 250)
    hx1, hy1 = R(470, 430)
    p.shape(rrect(hx0, hy0, hx1 - hx0, hy1 - hy0 + 30, 10), mix(T['wall'], '#ffffff', 0.08),
            shade=mix(T['wall'], '#000000', 0.2), hl=False)
    ox0, oy0 = R(261, 305)
    p.fill(rrect(ox0, oy0, 198, 66, 6), '#2a1a14')
    p.fill(rrect(ox0, oy0, 198, 66, 6), T['glow'], 0.55)
    p.glow(*R(360, 340), 140, 60, T['glow'], 0.6)
    # pots and a hanging ladle behind the hatch
    px_, py_ = R(348, 352)
    p.shape(rrect(px_ - 26, py_ - 16, 52, 24, 6), '#6a4a3a', rim=4)
    p.fill(ellipse(px_, py_ - 16, 26, 5), '#3a2a20')
    p.shape(rrect(ox0 + 130, oy0 + 30, 40, 24, 5), '#5a6a78', rim=4)
    p.stroke([(ox0 + 30, oy0), (ox0 + 30, oy0 + 34)], LINE, '#c4ccd6', curve=False)
    p.shape(circle(ox0 + 30, oy0 + 40, 9), '#c4ccd6', rim=2, hl=False)
    p.shape(rrect(ox0 - 14, oy0 + 62, 226, 14, 4), T['trim'], rim=3)
    p.flat(rrect(ox0, oy0, 198, 66, 6), 'none')
    # a little sign above the hatch
    sx, sy = R(360, 272)
    p.shape(rrect(sx - 60, sy - 16, 120, 30, 8), a, rim=4)
    for i in range(5):
        p.fill(circle(sx - 40 + i * 20, sy - 1, 4), b)
    # the door at (604, 361), 75 x 165, with its steps
    dx0, dy0 = R(604, 361)
    p.shape(rrect(dx0 - 12, dy0 - 14, 99, 183, 10), T['trim'], rim=4, hl=False)
    door = rrect(dx0, dy0, 75, 165, 4)
    p.shape(door, mix(T['wain'], '#6e4428', 0.5), rim=6)
    for y in (20, 90):
        p.shape(rrect(dx0 + 10, dy0 + y, 55, 58, 4), mix(T['wain'], '#6e4428', 0.35), rim=3, hl=False)
    p.shape(circle(dx0 + 62, dy0 + 88, 5), GOLD, rim=1.5)
    p.fill(rrect(dx0 + 22, dy0 + 30, 31, 22, 10), T['glow'], 0.7)
    for i, w in enumerate((95, 109)):
        p.shape(rrect(dx0 + 37.5 - w / 2, dy0 + 165 + i * 14, w, 14, 3), mix(T['wain'], '#888888', 0.3),
                rim=3, hl=False)
    for lx in (225, 497):
        wall_lamp(p, realm, T, lx)
    realm_props(p, realm, T, rnd)
    return p


def floor_motifs(p, realm, T, rnd):
    """Small realm touches scattered over the floor, so a big room never reads as bare tiles."""
    a, b = REALMS[realm]
    tone = mix(T['fa'], T['fb'], 0.5)
    dark = mix(tone, '#000000', 0.35)
    lite = mix(tone, b, 0.35)
    for gy in range(520, 1640, 95):
        for gx in range(-240, 980, 120):
            x = gx + rnd.uniform(-40, 40) + (60 if (gy // 95) % 2 else 0)
            y = gy + rnd.uniform(-25, 25)
            if y < wall_base(abs(x - 360)) + 40:
                continue
            if ((x - 360) / 380) ** 2 + ((y - 720) / 185) ** 2 < 1:
                continue
            if rnd.random() < 0.45:
                continue
            cx, cy = R(x, y)
            s = 0.8 + 0.5 * (y - 500) / 1100  # nearer is bigger
            if realm == 0:  # brass star inlays
                p.fill(path('M%s,%s l%s,%s %s,%s -%s,%s %s,%s -%s,-%s -%s,%s %s,-%s -%s,-%s %s,-%sZ' % (
                    f(cx), f(cy - 9 * s), f(3 * s), f(6 * s), f(7 * s), f(1 * s), f(5 * s), f(4 * s),
                    f(1 * s), f(7 * s), f(6 * s), f(3 * s), f(6 * s), f(3 * s), f(1 * s), f(7 * s),
                    f(5 * s), f(4 * s), f(7 * s), f(1 * s)), (cx - 8 * s, cy - 9 * s, cx + 8 * s, cy + 8 * s)),
                       T['trim'], 0.35)
            elif realm == 1:  # cracks and a fallen leaf
                p.stroke([(cx - 18 * s, cy), (cx - 6 * s, cy - 4 * s), (cx + 2 * s, cy + 3 * s),
                          (cx + 16 * s, cy - 2 * s)], 2.5, dark, curve=False, opacity=0.7)
                if rnd.random() < 0.4:
                    p.fill(ellipse(cx + 10 * s, cy + 12 * s, 7 * s, 3 * s, rot=30), '#8a7a4a', 0.6)
            elif realm == 2:  # gold-rimmed marble roundels
                p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity="0.35"/>' % (
                    ellipse(cx, cy, 18 * s, 9 * s).d, GOLD))
            elif realm == 3:  # drain grates
                p.fill(ellipse(cx, cy, 20 * s, 10 * s), dark, 0.6)
                for k in (-8, 0, 8):
                    p.stroke([(cx + k * s - 5 * s, cy - 4 * s), (cx + k * s + 5 * s, cy + 4 * s)], 2, lite,
                             curve=False, opacity=0.6)
            elif realm == 4:  # grass tufts and clover
                for k in (-6, 0, 6):
                    p.stroke([(cx + k * s, cy), (cx + k * 1.6 * s, cy - 14 * s)], 3, '#6ac45a', opacity=0.7)
            else:  # glowing seams in the obsidian
                p.stroke([(cx - 22 * s, cy + 4 * s), (cx - 6 * s, cy - 2 * s), (cx + 8 * s, cy + 3 * s),
                          (cx + 22 * s, cy - 4 * s)], 3, '#ff8a1e', curve=False, opacity=0.7)


def realm_props(p, realm, T, rnd):
    a, b = REALMS[realm]
    if realm == 0:  # hanging paper lanterns and a crescent-moon picture
        for lx in (-150, 60, 660, 880):
            cx, cy = R(lx, 180)
            p.stroke([(cx, 0), (cx, cy - 20)], 3, INK, curve=False)
            p.glow(cx, cy, 40, 40, b, 0.5)
            p.shape(ellipse(cx, cy, 20, 24), b, rim=5)
        x, y = R(-120, 300)
        p.shape(rrect(x - 50, y - 40, 100, 80, 6), T['trim'], rim=4, hl=False)
        p.fill(rrect(x - 40, y - 30, 80, 60, 4), '#1a1440')
        p.fill(path('M%s,%s a22,22 0 1 0 18,30 a16,16 0 1 1 -18,-30Z' % (f(x - 2), f(y - 22)),
                    (x - 26, y - 22, x + 18, y + 22)), '#ffe27a')
    elif realm == 1:  # cobwebs, candles and an old portrait
        for cx, s in ((0, 1), (ROOM_W, -1)):
            for r in (40, 80, 120):
                p.stroke([(cx, r), (cx + s * r * 0.7, r * 0.7), (cx + s * r, 0)], 2, '#cfe8e0', opacity=0.5)
            for ang in (15, 45, 75):
                t = math.radians(ang)
                p.stroke([(cx, 0), (cx + s * 140 * math.cos(t), 140 * math.sin(t))], 2, '#cfe8e0',
                         curve=False, opacity=0.5)
        for lx in (-150, 870):
            cx, cy = R(lx, 330)
            p.glow(cx, cy - 40, 50, 50, b, 0.5)
            for i, h in enumerate((40, 56, 34)):
                x = cx - 16 + i * 16
                p.shape(rrect(x - 5, cy - h, 10, h, 2), '#e8f0e8', rim=2, hl=False)
                p.fill(ellipse(x, cy - h - 8, 4, 7), b)
    elif realm == 2:  # a chandelier and banners
        cx, cy = R(360, 175)
        p.stroke([(cx, 0), (cx, cy - 20)], 4, INK, curve=False)
        p.glow(cx, cy, 150, 70, '#ffd27a', 0.45)
        p.shape(ellipse(cx, cy, 90, 16), GOLD, rim=4)
        for i in range(-3, 4):
            x = cx + i * 26
            p.shape(rrect(x - 4, cy - 30, 8, 20, 2), '#fff4dc', rim=1, hl=False)
            p.fill(ellipse(x, cy - 36, 4, 7), '#ffb020')
        for lx in (-180, 900):
            x, y = R(lx, 230)
            p.shape(path('M%s,%s h70 v150 l-35,-26 l-35,26Z' % (f(x - 35), f(y)), (x - 35, y, x + 35, y + 150)),
                    a, rim=6)
            p.fill(circle(x, y + 60, 16), GOLD)
    elif realm == 3:  # pipes, gauges and bubbling flasks
        for y in (200, 226):
            p.stroke([R(-288, y + 40), R(250, y)], 14, '#8a9aa8', curve=False)
            p.stroke([R(-288, y + 40), R(250, y)], 4, '#c4d4e0', curve=False)
        for lx in (-140, 880):
            x, y = R(lx, 340)
            p.shape(rrect(x - 60, y + 30, 120, 12, 3), '#8a9aa8', rim=3)
            for i, c in enumerate((b, '#8ee04a', '#f27a92')):
                fx = x - 36 + i * 36
                p.glow(fx, y + 10, 30, 30, c, 0.5)
                p.shape(circle(fx, y + 12, 14), c, rim=3)
                p.shape(rrect(fx - 5, y - 16, 10, 16, 2), c, rim=1, hl=False)
        x, y = R(830, 230)
        p.shape(circle(x, y, 30), '#e6f0f6', rim=4)
        p.stroke([(x, y), (x + 16, y - 14)], 4, '#e0304a', curve=False)
    elif realm == 4:  # vines, mushrooms and fireflies
        for sx in (0, ROOM_W):
            pts = [(sx, 0)]
            for i in range(1, 9):
                pts.append((abs(sx - i * 30 - (15 if i % 2 else 0)), i * 60))
            p.stroke(pts, 8, '#2e6a3a')
            for (x, y) in pts[1:]:
                p.shape(ellipse(x + 10, y, 14, 7, rot=30), '#5fb84a', rim=2, hl=False)
        for lx in (-160, 880):
            x, y = R(lx, 420)
            for i, (dx, r) in enumerate(((-30, 24), (10, 32), (40, 18))):
                p.shape(rrect(x + dx - 6, y - r, 12, r, 4), '#f4ead4', rim=2, hl=False)
                p.shape(path('M%s,%s a%s,%s 0 0 1 %s,0Z' % (f(x + dx - r), f(y - r), f(r), f(r * 0.8),
                                                             f(2 * r)), (x + dx - r, y - 2 * r, x + dx + r, y - r)),
                        '#e0483c', rim=4)
        for _ in range(30):
            x, y = rnd.uniform(0, ROOM_W), rnd.uniform(60, 440)
            p.glow(x, y, 12, 12, b, 0.8)
    else:  # lava cracks and a grill of flames
        for lx in (-180, 880):
            x, y = R(lx, 300)
            p.stroke([(x - 40, y - 80), (x - 10, y - 30), (x - 30, y + 10), (x + 10, y + 60)], 10, '#ff8a1e',
                     curve=False)
            p.stroke([(x - 40, y - 80), (x - 10, y - 30), (x - 30, y + 10), (x + 10, y + 60)], 4, '#ffe066',
                     curve=False)
            p.glow(x - 15, y, 60, 90, '#ff6a1a', 0.4)
        for i in range(40):
            x, y = rnd.uniform(0, ROOM_W), rnd.uniform(40, 300)
            p.fill(circle(x, y, rnd.uniform(1.5, 3)), rnd.choice(('#ffbb63', '#ff6a1a')), 0.8)


for i in range(6):
    sky(i)
    room(i)
