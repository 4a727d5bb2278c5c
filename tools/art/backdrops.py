"""The six realm skies and the six dining rooms, each a whole picture of its own.

Rooms are drawn in room units: the picture covers room x -288..1008 and y 130..1642, so a room
point (x, y) sits at (x + 288, y - 130) in the view box.
"""
import random
from lib import *

SKY_W, SKY_H = 576, 1024  # view box; the raster is twice that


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
    p = register(Pic('sky%d' % realm, SKY_W, SKY_H, SKY_W * 2, sheet='backdrops', sw=3))
    rnd = random.Random(100 + realm)
    top = mix(a, '#05040c', 0.72)
    mid = mix(a, '#0a0a14', 0.35)
    low = mix(b, a, 0.45)
    p.raw('<rect width="%d" height="%d" fill="%s"/>' % (SKY_W, SKY_H, gradient(
        p, [(0, top), (0.55, mid), (0.85, low), (1, mix(low, '#000000', 0.3))])))
    stars(p, rnd, 160, 0, 0, SKY_W, 620)
    cx, cy = 288, 300
    if realm == 5:
        p.glow(cx, 760, 420, 300, '#ffbb63', 0.55)
    else:
        moon_col = {2: '#ff6a6a', 1: '#d8fff0', 3: '#d8f6ff', 4: '#f0ffd0'}.get(realm, '#fff1c0')
        p.glow(cx, cy, 190, 190, moon_col, 0.35)
        p.shape(circle(cx, cy, 92), moon_col, shade=mix(moon_col, a, 0.35), hl=False, sw=0, rim=10)
        for x, y, r in ((-30, -20, 16), (28, 24, 22), (-8, 42, 10), (40, -34, 9)):
            p.fill(circle(cx + x, cy + y, r), mix(moon_col, a, 0.3), 0.55)
    # clouds drifting across the moon
    for y, x, w in ((380, 120, 260), (250, 420, 200), (470, 360, 240)):
        p.fill(smooth([(x - w / 2, y), (x - w / 4, y - 26), (x, y - 38), (x + w / 4, y - 24),
                       (x + w / 2, y), (x, y + 10)]), mix(mid, b, 0.25), 0.55)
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


def room(realm):
    T = THEMES[realm]
    a, b = REALMS[realm]
    p = register(Pic('room%d' % realm, ROOM_W, ROOM_H, int(ROOM_W * 1.5), sheet='backdrops', sw=4))
    rnd = random.Random(7 + realm)
    L, Rx = -288, 1008
    # walls: left plane, right plane and the chamfered corner with the kitchen hatch
    p.raw('<rect width="%d" height="%d" fill="%s"/>' % (ROOM_W, ROOM_H, T['wall']))
    ceiling = lambda d: 232 - 0.22 * d  # noqa: E731
    # wallpaper pattern: little realm motifs in rows
    for row in range(0, 12):
        for col in range(-14, 16):
            x = 360 + col * 60 + (30 if row % 2 else 0)
            d = abs(x - 360)
            y = ceiling(d) + 30 + row * 40 + 0.0
            if y > wall_base(d) - 90:
                continue
            cx, cy = R(x, y)
            if realm in (0, 4):
                p.fill(path('M%s,%s l3,8 8,1 -6,5 2,8 -7,-4 -7,4 2,-8 -6,-5 8,-1Z' % (f(cx), f(cy - 10)),
                            (cx - 8, cy - 10, cx + 8, cy + 8)), T['pat'])
            elif realm == 2:
                p.fill(smooth([(cx, cy - 12), (cx + 7, cy), (cx, cy + 12), (cx - 7, cy)]), T['pat'])
            elif realm == 1:
                p.fill(rrect(cx - 26, cy - 16, 52, 30, 3), T['pat'])
            elif realm == 3:
                p.fill(rrect(cx - 27, cy - 17, 54, 34, 4), T['pat'])
            else:
                p.fill(rrect(cx - 26, cy - 16, 52, 30, 2), T['pat'])
    # ceiling band and cornice
    top_pts = [R(L, ceiling(648)), R(360, ceiling(0)), R(Rx, ceiling(648))]
    p.fill(poly([R(L, 130), R(Rx, 130)] + top_pts[::-1]), mix(T['wall'], '#000000', 0.45))
    for i in range(-6, 8):
        x = 360 + i * 110
        p.stroke([R(x, 130), R(360 + (x - 360) * 1.0, ceiling(abs(x - 360)))], 14,
                 mix(T['wain'], '#000000', 0.3), curve=False)
    p.stroke(top_pts, 16, T['trim'], curve=False)
    p.stroke(top_pts, 5, INK, curve=False, opacity=0.6)
    # wainscot along the foot of both walls
    wt = [R(L, wall_base(648) - 110), R(360, wall_base(0) - 110), R(Rx, wall_base(648) - 110)]
    wb = [R(L, wall_base(648) + 20), R(360, wall_base(0) + 20), R(Rx, wall_base(648) + 20)]
    p.fill(poly(wt + wb[::-1]), T['wain'])
    p.stroke(wt, 8, T['trim'], curve=False)
    for i in range(-11, 13):
        x = 360 + i * 56
        d = abs(x - 360)
        p.stroke([R(x, wall_base(d) - 100), R(x, wall_base(d) - 4)], 3, mix(T['wain'], '#000000', 0.35),
                 curve=False)
    # the corner line where the two walls meet, hidden behind the hatch panel
    p.stroke([R(360, ceiling(0)), R(360, wall_base(0))], 6, mix(T['wall'], '#000000', 0.3), curve=False)
    # floor: diamond tiles following the two walls
    fl = [R(L, wall_base(648)), R(360, wall_base(0)), R(Rx, wall_base(648)), R(Rx, 1642), R(L, 1642)]
    p.fill(poly(fl), T['fa'])
    k = p.uid('c')
    p.defn('<clipPath id="%s"><path d="%s"/></clipPath>' % (k, poly(fl).d))
    tiles = []
    step = 86
    for i in range(-30, 30):
        for j in range(-30, 30):
            if (i + j) % 2:
                continue
            # tile corners in a lattice whose lines have slopes of +-0.49
            u0, v0 = i * step, j * step
            pts = []
            for du, dv in ((0, 0), (step, 0), (step, step), (0, step)):
                u, v = u0 + du, v0 + dv
                x = 360 + (u - v)
                y = wall_base(0) + 0.49 * (u + v)
                pts.append(R(x, y))
            if all(pp[1] < OY + 400 for pp in pts) or min(pp[1] for pp in pts) > ROOM_H + 20:
                continue
            if max(pp[0] for pp in pts) < -50 or min(pp[0] for pp in pts) > ROOM_W + 50:
                continue
            tiles.append(poly(pts).d)
    p.raw('<g clip-path="url(#%s)"><path d="%s" fill="%s"/>' % (k, ''.join(tiles), T['fb']))
    k2 = p.uid('g')
    p.defn('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000" '
           'stop-opacity="0.45"/><stop offset="0.35" stop-color="#000000" stop-opacity="0.05"/>'
           '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></linearGradient>' % k2)
    p.raw('<rect width="%d" height="%d" fill="url(#%s)"/>' % (ROOM_W, ROOM_H, k2))
    p.glow(*R(360, 760), 700, 380, T['glow'], 0.12)
    p.raw('</g>')
    p.stroke([R(L, wall_base(648)), R(360, wall_base(0)), R(Rx, wall_base(648))], 6, INK, curve=False,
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
    # a big round rug in the realm's colours under the middle of the floor
    rx, ry = R(360, 720)
    p.fill(ellipse(rx, ry + 12, 360, 170), '#000000', 0.25)
    p.shape(ellipse(rx, ry, 356, 164), mix(a, T['fa'], 0.35), rim=16, hl=False, sw=5)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="10" opacity="0.8"/>' % (
        ellipse(rx, ry, 320, 140).d, b))
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="14 12" '
          'opacity="0.6"/>' % (ellipse(rx, ry, 280, 118).d, b))
    # windows at x 141 and 579
    for wx in (141, 579):
        hw = 52
        x0, y0 = R(wx - hw, 310)
        x1, y1 = R(wx + hw, 414)
        p.shape(rrect(x0 - 10, y0 - 10, 2 * hw + 20, 124, 20), T['trim'], rim=4, hl=False)
        win = path('M%s,%s V%s A%s,%s 0 0 1 %s,%s V%sZ' % (
            f(x0), f(y1), f(y0 + 40), f(hw), f(40), f(x1), f(y0 + 40), f(y1)), (x0, y0, x1, y1))
        p.fill(win, gradient(p, [(0, T['out']), (1, mix(T['out'], b, 0.35))]))
        p.fill(circle(x0 + 34, y0 + 34, 12), '#fff6d8' if realm != 2 else '#ff6a6a', 0.9)
        for _ in range(6):
            p.fill(circle(rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(y0 + 20, y1 - 30), 1.4), '#ffffff', 0.8)
        p.fill(poly([(x0, y1), (x0 + 30, y1 - 30), (x0 + 60, y1 - 14), (x1, y1 - 36), (x1, y1)]),
               mix(T['out'], '#000000', 0.5))
        p.stroke([(x0 + hw, y0), (x0 + hw, y1)], 5, T['trim'], curve=False)
        p.stroke([(x0, y0 + 60), (x1, y0 + 60)], 5, T['trim'], curve=False)
        p.flat(win, 'none', sw=5)
        p.shape(rrect(x0 - 16, y1 + 2, 2 * hw + 32, 12, 4), T['trim'], rim=3)
        # a curtain on either side
        for side, xx in (((-1, x0 - 8),) if wx > 360 else ((-1, x0 - 8), (1, x1 + 8))):
            p.shape(smooth([(xx, y0 - 18), (xx - side * 10, y0 + 30), (xx + side * 6, y1 - 10),
                            (xx - side * 4, y1 + 24), (xx + side * 18, y1 + 20), (xx + side * 14, y0 - 18)]),
                    a, rim=5)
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
    p.stroke([(ox0 + 30, oy0), (ox0 + 30, oy0 + 34)], 4, '#c4ccd6', curve=False)
    p.shape(circle(ox0 + 30, oy0 + 40, 9), '#c4ccd6', rim=2, hl=False)
    p.shape(rrect(ox0 - 14, oy0 + 62, 226, 14, 4), T['trim'], rim=3)
    p.flat(rrect(ox0, oy0, 198, 66, 6), 'none', sw=5)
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
    # wall lamps between windows and doors
    for lx in (225, 497):
        cx, cy = R(lx, 300)
        p.glow(cx, cy, 60, 60, T['glow'], 0.5)
        p.shape(path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 14), f(cy - 18), f(cx + 14), f(cy - 18),
                                                         f(cx + 9), f(cy + 8), f(cx - 9), f(cy + 8)),
                     (cx - 14, cy - 18, cx + 14, cy + 8)), T['glow'], rim=3)
        p.shape(rrect(cx - 4, cy + 8, 8, 22, 3), T['trim'], rim=2, hl=False)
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
                p.shape(ellipse(x + 10, y, 14, 7, rot=30), '#5fb84a', rim=2, sw=3, hl=False)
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
