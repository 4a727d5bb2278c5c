"""The twelve bosses, each a character of its own, in a 100 x 100 box."""
from lib import *

# the briefing draws a boss 360 units wide: 720 pixels on a 1440-pixel-wide phone, so it is never
# enlarged there; each boss is a picture of its own, loaded when a screen first shows it
PX = 720


# how much each boss is drawn smaller, about the foot of its box, so that only its foot runs off
FIT = {1: 0.98, 2: 0.91, 4: 0.93, 5: 0.92, 6: 0.94, 7: 0.93, 8: 0.93, 9: 0.96, 10: 0.98, 11: 0.87,
       12: 0.91}


def boss(n):
    p = register(Pic('boss%d' % n, 100, 100, PX, sheet='pictures', sw=2.6))
    p.group('translate(50,100) scale(%s) translate(-50,-100)' % f(FIT.get(n, 1)))
    return p


def mouth(p, x0, y0, x1, y1, depth, teeth=2, tongue=None):
    m = path('M%s,%s Q%s,%s %s,%s Z' % (f(x0), f(y0), f((x0 + x1) / 2), f(y0 + depth), f(x1), f(y1)),
             (x0, min(y0, y1), x1, y0 + depth))
    p.shape(m, '#4a1a2a', rim=1, hl=False)
    if tongue:
        p.fill(ellipse((x0 + x1) / 2, y0 + depth * 0.38, (x1 - x0) * 0.2, depth * 0.13), tongue)
    w = (x1 - x0) / (teeth * 2 + 1)
    for i in range(teeth):
        for x in (x0 + w * (i + 0.7), x1 - w * (i + 0.7)):
            p.fill(poly([(x - w * 0.35, y0 + 0.5), (x + w * 0.35, y0 + 0.5), (x, y0 + w * 0.9)]), '#ffffff')


def ogre():
    p = boss(1)
    sk = '#8fbf4a'
    p.glow(50, 56, 50, 46, REALMS[0][0], 0.45)
    p.shape(smooth([(10, 100), (12, 70), (30, 56), (70, 56), (88, 70), (90, 100)]), '#8a6a4a')
    p.shape(path('M34,58 L66,58 L62,92 L38,92Z', (34, 58, 66, 92)), '#f4f0e6', rim=2)
    p.fill(circle(50, 74, 5), '#e0483c', 0.8)
    # fork and knife in the fists
    p.shape(rrect(6, 22, 5, 50, 2), '#c4ccd6', rim=1)
    for x in (4, 8, 12):
        p.shape(rrect(x - 1, 10, 2.4, 14, 1), '#c4ccd6', rim=0.4, sw=1.6, hl=False)
    p.shape(path('M89,20 Q97,30 94,48 L90,48Z', (89, 20, 97, 48)), '#e6ecf2', rim=1)
    p.shape(rrect(88, 46, 5, 26, 2), '#8a5a36', rim=1)
    p.shape(circle(10, 66, 8), sk, rim=2)
    p.shape(circle(90, 66, 8), sk, rim=2)
    # head: wide jaw, tiny eyes, big hungry mouth
    for sx in (-1, 1):
        p.shape(ellipse(50 + sx * 34, 34, 7, 10), sk, rim=1.5)
    p.shape(smooth([(18, 40), (22, 18), (50, 8), (78, 18), (82, 40), (74, 60), (50, 64), (26, 60)]), sk)
    p.stroke([(34, 22), (44, 26)], 2.6)
    p.stroke([(56, 26), (66, 22)], 2.6)
    p.eye(39, 30, 4.5, look=(0.2, 0.1))
    p.eye(61, 30, 4.5, look=(-0.2, 0.1))
    p.fill(ellipse(50, 38, 5, 3.5), shade_of(sk))
    mouth(p, 28, 44, 72, 44, 20, teeth=3, tongue='#f27a92')
    p.shape(poly([(32, 46), (36, 36), (40, 46)]), '#fff8e6', rim=0.8, sw=2, hl=False)
    p.shape(poly([(60, 46), (64, 36), (68, 46)]), '#fff8e6', rim=0.8, sw=2, hl=False)
    p.fill(path('M76,46 q3,6 0,10 q-3,-4 0,-10Z', (73, 46, 79, 56)), '#9fe0ff')


def crown_on(p, cx, y, w, h, col=GOLD):
    pts = [(cx - w / 2, y + h), (cx - w / 2, y), (cx - w / 4, y + h * 0.45), (cx, y - h * 0.2),
           (cx + w / 4, y + h * 0.45), (cx + w / 2, y), (cx + w / 2, y + h)]
    p.shape(poly(pts), col, shade='#c88a2a')
    for x in (cx - w / 4, cx + w / 4):
        p.fill(circle(x, y + h * 0.75, w * 0.05), '#e0304a')
    p.fill(circle(cx, y + h * 0.72, w * 0.06), '#5fc8f0')


def zombie_king():
    p = boss(2)
    sk = '#9acb7a'
    p.glow(50, 56, 50, 46, REALMS[0][1], 0.35)
    p.shape(smooth([(4, 100), (10, 60), (30, 50), (70, 50), (90, 60), (96, 100)]), '#7a2a6a')
    p.shape(path('M26,52 L50,100 L74,52Z', (26, 52, 74, 100)), '#f4f0e6', rim=2)
    for y in (64, 74, 84):
        p.fill(circle(50, y, 1.8), GOLD)
    p.shape(smooth([(18, 56), (30, 48), (50, 54), (70, 48), (82, 56), (70, 62), (50, 60), (30, 62)]),
            '#f4f0e6', shade='#c8c0b0', rim=2)
    for x in (28, 40, 60, 72):
        p.fill(circle(x, 56, 1.5), INK)
    p.shape(smooth([(26, 34), (28, 16), (50, 10), (72, 16), (74, 34), (68, 48), (50, 54), (32, 48)]), sk)
    p.stroke([(30, 22), (40, 26)], 1.4)
    for i in range(4):
        p.stroke([(31 + i * 3, 21 + i), (33 + i * 3, 27 + i)], 1.1)
    p.eye(40, 32, 6, look=(0.1, 0.2), lid=sk)
    p.eye(60, 31, 5, look=(0.1, 0.2))
    mouth(p, 38, 42, 62, 42, 8, teeth=2)
    crown_on(p, 50, 0, 40, 14)
    # sceptre
    p.shape(rrect(86, 30, 4, 60, 2), GOLD, rim=1)
    p.shape(circle(88, 28, 6), '#8ee04a', shade='#4a9a2a')
    p.shape(circle(86, 80, 6), sk, rim=1.5)


def necromancer():
    p = boss(3)
    p.glow(50, 50, 50, 50, '#8ee04a', 0.3)
    robe = '#3a2a5a'
    p.shape(path('M14,100 Q20,56 30,36 Q50,0 70,36 Q80,56 86,100Z', (14, 6, 86, 100)), robe,
            shade='#221838')
    p.shape(path('M32,46 Q50,6 68,46 Q64,60 50,62 Q36,60 32,46Z', (32, 12, 68, 62)), '#120c1e', rim=1.5,
            hl=False)
    p.glow(42, 40, 8, 6, '#8ee04a', 0.9)
    p.glow(58, 40, 8, 6, '#8ee04a', 0.9)
    p.fill(ellipse(42, 40, 4, 2.6), '#d8ffb0')
    p.fill(ellipse(58, 40, 4, 2.6), '#d8ffb0')
    p.stroke([(44, 52), (50, 54), (56, 52)], 1.4, '#8ee04a')
    p.fill(path('M40,62 L50,96 L60,62 Z', (40, 62, 60, 96)), '#5a3a8a', 0.8)
    for x in (44, 50, 56):
        p.fill(circle(x, 68 + (x - 44) * 0.8, 1.4), GOLD)
    # the skull staff
    p.shape(rrect(82, 20, 4, 80, 2), '#6e4428', rim=1)
    p.glow(84, 18, 14, 14, '#8ee04a', 0.7)
    p.shape(smooth([(76, 18), (78, 8), (84, 4), (90, 8), (92, 18), (88, 24), (80, 24)]), '#f6f1e2',
            shade='#c9c0a8')
    p.fill(circle(81, 15, 2.2), INK)
    p.fill(circle(87, 15, 2.2), INK)
    p.shape(circle(80, 60, 6), '#b8e6a0', rim=1.5)
    p.shape(circle(18, 64, 6), '#b8e6a0', rim=1.5)
    for x, y in ((10, 40), (20, 20), (30, 80), (92, 44)):
        p.fill(circle(x, y, 1.5), '#c5f58a', 0.9)


def three_heads():
    p = boss(4)
    sk = '#d07ab0'
    p.glow(50, 60, 50, 44, REALMS[1][1], 0.35)
    # one round body, three necks, three very different moods
    p.shape(smooth([(14, 100), (16, 72), (34, 58), (66, 58), (84, 72), (86, 100)]), sk)
    p.fill(ellipse(50, 84, 20, 12), '#f0b6d6', 0.9)
    for x0, x1 in ((36, 18), (50, 50), (64, 82)):
        p.shape(path('M%s,64 Q%s,44 %s,34 L%s,34 Q%s,44 %s,64Z' % (
            f(x0 - 6), f((x0 + x1) / 2 - 6), f(x1 - 6), f(x1 + 6), f((x0 + x1) / 2 + 6), f(x0 + 6)),
            (min(x0, x1) - 6, 34, max(x0, x1) + 6, 64)), sk, rim=2)
    for cx, cy, mood in ((18, 30, 'angry'), (50, 20, 'happy'), (82, 30, 'sleepy')):
        p.shape(poly([(cx - 8, cy - 8), (cx - 12, cy - 20), (cx - 2, cy - 12)]), '#f3ead6', rim=1)
        p.shape(poly([(cx + 8, cy - 8), (cx + 12, cy - 20), (cx + 2, cy - 12)]), '#f3ead6', rim=1)
        p.shape(circle(cx, cy, 14), sk)
        if mood == 'angry':
            p.eye(cx - 5, cy - 2, 3.6, look=(0.2, 0.1))
            p.eye(cx + 5, cy - 2, 3.6, look=(0.2, 0.1))
            p.stroke([(cx - 9, cy - 8), (cx - 2, cy - 5)], 2)
            p.stroke([(cx + 2, cy - 5), (cx + 9, cy - 8)], 2)
            mouth(p, cx - 6, cy + 6, cx + 6, cy + 6, 5, teeth=1)
        elif mood == 'happy':
            p.eye(cx - 5, cy - 2, 4, look=(0, 0.2))
            p.eye(cx + 5, cy - 2, 4, look=(0, 0.2))
            mouth(p, cx - 7, cy + 5, cx + 7, cy + 5, 8, teeth=1, tongue='#f27a92')
        else:
            p.eye(cx - 5, cy - 1, 3.6, look=(0, 0.3), lid=sk)
            p.eye(cx + 5, cy - 1, 3.6, look=(0, 0.3), lid=sk)
            p.stroke([(cx - 3, cy + 7), (cx + 3, cy + 7)], 1.6)
            # a drawn "z" (no fonts in the art, so it renders the same everywhere)
            for zx, zy, zs in ((cx + 10, cy - 14, 4), (cx + 16, cy - 21, 3)):
                p.stroke([(zx, zy), (zx + zs, zy), (zx, zy + zs), (zx + zs, zy + zs)], 1.4, CREAM,
                         curve=False)


def dark_chef():
    p = boss(5)
    body = '#3e3454'
    p.glow(50, 55, 50, 48, '#e0304a', 0.3)
    p.shape(smooth([(8, 100), (12, 66), (30, 54), (70, 54), (88, 66), (92, 100)]), body, shade='#221c30')
    p.shape(rrect(36, 60, 28, 40, 4), '#5a1a2a', rim=2)
    for y in (70, 82, 94):
        p.fill(circle(44, y, 1.8), '#e0304a')
        p.fill(circle(56, y, 1.8), '#e0304a')
    # a tall black toque and a cruel smile; the crown of the toque is one solid piece behind its
    # three puffs, so no light shows between them and the band
    p.shape(rrect(32, 20, 36, 14, 2), '#3a3048', shade='#221c2e')
    p.fill(smooth([(27, 22), (28, 10), (42, 4), (58, 4), (72, 10), (73, 22)]), '#3a3048')
    for x, y, r in ((34, 14, 9), (50, 6, 11), (66, 14, 9)):
        p.shape(circle(x, y, r), '#3a3048', shade='#221c2e', rim=2)
    p.fill(rrect(33, 26, 34, 8, 2), '#3a3048')
    p.stroke([(32, 34), (68, 34)], 2.4, curve=False)
    p.shape(smooth([(30, 38), (32, 32), (50, 30), (68, 32), (70, 38), (64, 54), (50, 58), (36, 54)]),
            '#4a4060', shade='#2a2238')
    p.glow(42, 42, 7, 5, '#ff3a3a', 0.9)
    p.glow(58, 42, 7, 5, '#ff3a3a', 0.9)
    p.fill(poly([(37, 40), (46, 42), (37, 45)]), '#ff6a5a')
    p.fill(poly([(63, 40), (54, 42), (63, 45)]), '#ff6a5a')
    p.stroke([(40, 50), (50, 53), (60, 49)], 1.8, '#ff6a5a')
    # cleaver
    p.shape(rrect(86, 48, 5, 22, 2), '#6e4428', rim=1)
    p.shape(path('M78,26 L98,26 L98,48 L80,48 Q76,38 78,26Z', (76, 26, 98, 48)), '#c4ccd6',
            shade='#7d8896')
    p.fill(circle(92, 31, 1.8), INK)
    p.shape(circle(86, 70, 6), '#4a4060', rim=1.5)


def blood_moon_ruler():
    p = boss(6)
    p.shape(circle(50, 34, 34), '#c8243c', shade='#8a1428', hl=False, sw=0)
    p.glow(50, 34, 46, 46, '#ff4a4a', 0.35)
    for x, y, r in ((36, 20, 4), (64, 46, 5), (58, 16, 3)):
        p.fill(circle(x, y, r), '#a01828', 0.8)
    # a vampire lord with a towering collar
    p.shape(path('M4,100 Q8,60 24,50 L50,62 L76,50 Q92,60 96,100Z', (4, 50, 96, 100)), '#1c1424',
            shade='#0c0a12')
    p.shape(path('M18,56 L10,22 L36,44Z', (10, 22, 36, 56)), '#a01828', shade='#6a0c1a')
    p.shape(path('M82,56 L90,22 L64,44Z', (64, 22, 90, 56)), '#a01828', shade='#6a0c1a')
    p.shape(path('M36,54 L50,100 L64,54Z', (36, 54, 64, 100)), '#f4f0e6', rim=1.5)
    p.shape(poly([(44, 56), (50, 64), (56, 56), (50, 60)]), '#c8243c', rim=0.8, sw=2)
    p.shape(smooth([(34, 36), (34, 20), (50, 14), (66, 20), (66, 36), (60, 50), (50, 56), (40, 50)]),
            '#e8e0f0', shade='#b0a4c8')
    p.shape(path('M34,28 Q36,12 50,12 Q64,12 66,28 Q58,18 50,26 Q42,18 34,28Z', (34, 12, 66, 28)),
            '#1c1424', rim=1.5)
    p.eye(43, 34, 3.6, white='#ff5a5a', pupil='#5a0010')
    p.eye(57, 34, 3.6, white='#ff5a5a', pupil='#5a0010')
    p.stroke([(44, 46), (50, 48), (56, 46)], 1.6)
    p.fill(poly([(45, 46.5), (47, 46.8), (46, 50)]), '#ffffff')
    p.fill(poly([(53, 46.8), (55, 46.5), (54, 50)]), '#ffffff')
    p.shape(circle(50, 66, 3.5), GOLD, rim=1, sw=2)


def stone_giant():
    p = boss(7)
    st = '#8e8a96'
    p.glow(50, 60, 50, 44, REALMS[3][1], 0.3)
    p.shape(poly([(4, 100), (8, 64), (24, 50), (76, 50), (92, 64), (96, 100)]), st, shade='#5e5a66')
    p.shape(poly([(0, 62), (14, 52), (24, 60), (20, 86), (4, 88)]), '#9e9aa6', shade='#6e6a76')
    p.shape(poly([(100, 62), (86, 52), (76, 60), (80, 86), (96, 88)]), '#9e9aa6', shade='#6e6a76')
    p.shape(poly([(26, 50), (22, 22), (34, 8), (66, 8), (78, 22), (74, 50), (50, 56)]), '#a6a2ae',
            shade='#6e6a76')
    for pts in (((40, 60), (44, 72), (40, 84)), ((62, 62), (58, 74), (64, 88)), ((30, 16), (36, 24))):
        p.stroke(list(pts), 2.6, '#7fe5ff', curve=False)
        p.stroke(list(pts), 1, '#e8ffff', curve=False)
    for x, y, r in ((30, 10, 6), (70, 52, 5), (12, 56, 5), (84, 54, 4)):
        p.fill(ellipse(x, y, r * 1.4, r * 0.7), '#6ac45a')
    p.fill(rrect(32, 26, 36, 6, 2), '#5e5a66')
    p.glow(41, 33, 6, 5, '#7fe5ff', 0.9)
    p.glow(59, 33, 6, 5, '#7fe5ff', 0.9)
    p.fill(rrect(37, 31, 8, 4, 1.5), '#d8ffff')
    p.fill(rrect(55, 31, 8, 4, 1.5), '#d8ffff')
    p.fill(rrect(40, 42, 20, 5, 2), '#4a4650')
    # a heavy brow, rock speckles and two boulder fists
    p.shape(poly([(28, 24), (50, 20), (72, 24), (70, 30), (50, 27), (30, 30)]), '#8e8a96', rim=1.5,
            hl=False)
    for x, y, r in ((58, 14, 2.2), (36, 46, 1.8), (66, 40, 1.6), (30, 74, 2.4), (72, 84, 2), (52, 92, 1.8)):
        p.fill(circle(x, y, r), '#6e6a76')
    for cx in (12, 88):
        p.shape(smooth([(cx - 12, 84), (cx - 10, 72), (cx, 68), (cx + 10, 72), (cx + 12, 84),
                        (cx + 6, 94), (cx - 6, 94)]), '#a6a2ae', shade='#6e6a76')
        for k in (-5, 0, 5):
            p.stroke([(cx + k, 72), (cx + k, 78)], 1.6, '#5e5a66')


def ice_queen():
    p = boss(8)
    p.glow(50, 50, 50, 50, '#7fe5ff', 0.4)
    # gown, hair, pale face and a crown of ice
    p.shape(path('M10,100 Q18,60 34,54 L66,54 Q82,60 90,100Z', (10, 54, 90, 100)), '#8ad8f8',
            shade='#4a9ad0')
    p.fill(path('M36,56 L50,100 L64,56Z', (36, 56, 64, 100)), '#e6fbff', 0.9)
    p.shape(smooth([(24, 70), (20, 40), (28, 16), (50, 8), (72, 16), (80, 40), (76, 70), (62, 56),
                    (38, 56)]), '#e8f6ff', shade='#a8c8e8')
    p.shape(smooth([(36, 36), (36, 22), (50, 16), (64, 22), (64, 36), (58, 48), (50, 52), (42, 48)]),
            '#d6f0ff', shade='#9ac4e6')
    p.eye(44, 34, 3.4, white='#ffffff', pupil='#2a6ab0')
    p.eye(56, 34, 3.4, white='#ffffff', pupil='#2a6ab0')
    p.stroke([(40, 29), (46, 28)], 1.4, '#4a7ab0')
    p.stroke([(54, 28), (60, 29)], 1.4, '#4a7ab0')
    p.stroke([(46, 44), (50, 45), (54, 44)], 1.5, '#3a6aa8')
    p.fill(ellipse(40, 40, 2.5, 1.4), '#b8d8ff')
    p.fill(ellipse(60, 40, 2.5, 1.4), '#b8d8ff')
    for x, h in ((36, 10), (43, 16), (50, 22), (57, 16), (64, 10)):
        p.shape(poly([(x - 4, 18), (x, 18 - h), (x + 4, 18)]), '#bff7ff', shade='#6ac0e8', rim=1, sw=2)
    # snowflakes
    for cx, cy, r in ((12, 26, 5), (88, 30, 6), (84, 78, 4), (14, 84, 4)):
        for a in (0, 60, 120):
            t = math.radians(a)
            p.stroke([(cx - r * math.cos(t), cy - r * math.sin(t)), (cx + r * math.cos(t),
                                                                    cy + r * math.sin(t))],
                     1.6, '#e6fbff', curve=False)


def shadow_summoner():
    p = boss(9)
    p.glow(50, 86, 46, 12, '#c05aff', 0.8)
    p.raw('<path d="%s" fill="none" stroke="#d8a8ff" stroke-width="1.4" stroke-dasharray="3 2"/>' %
          ellipse(50, 88, 40, 9).d)
    p.shape(path('M18,92 Q22,50 34,30 Q50,6 66,30 Q78,50 82,92 Q74,86 66,92 Q58,86 50,92 Q42,86 34,92 '
                 'Q26,86 18,92Z', (18, 12, 82, 92)), '#2a1a44', shade='#150c26')
    # a swirl of many eyes
    for x, y, r in ((42, 36, 4.5), (58, 36, 4.5), (50, 48, 3.5), (36, 56, 2.6), (64, 56, 2.6),
                    (50, 26, 2.4), (44, 68, 2), (58, 70, 2)):
        p.glow(x, y, r * 1.8, r * 1.8, '#c05aff', 0.8)
        p.eye(x, y, r, white='#f0d8ff', pupil='#5a1a8a', look=(0, 0.1), sw=1.4)
    for sx in (-1, 1):
        p.shape(smooth([(50 + sx * 26, 50), (50 + sx * 40, 40), (50 + sx * 44, 26), (50 + sx * 36, 30),
                        (50 + sx * 30, 44)]), '#3a2a5a', rim=2)
        p.glow(50 + sx * 42, 22, 9, 9, '#e6b3ff', 0.9)
        p.fill(circle(50 + sx * 42, 22, 3), '#ffffff')


def forest_dragon():
    p = boss(10)
    g = '#4aa05a'
    p.glow(50, 55, 50, 45, REALMS[4][1], 0.35)
    for sx in (-1, 1):
        p.shape(poly([(50 + sx * 18, 60), (50 + sx * 46, 30), (50 + sx * 44, 50), (50 + sx * 48, 56),
                      (50 + sx * 40, 66), (50 + sx * 42, 76), (50 + sx * 24, 76)]), '#2e6a4a',
                shade='#1e4a34')
    p.shape(smooth([(20, 100), (24, 70), (38, 56), (62, 56), (76, 70), (80, 100)]), g)
    p.fill(smooth([(38, 100), (40, 72), (50, 64), (60, 72), (62, 100)]), '#c5f58a')
    for y in (74, 82, 90):
        p.stroke([(42, y), (58, y)], 1.2, '#8ac05a', curve=False)
    # head with leafy horns
    for sx in (-1, 1):
        p.shape(smooth([(50 + sx * 12, 16), (50 + sx * 22, 4), (50 + sx * 28, 6), (50 + sx * 20, 18)]),
                '#8ee04a', shade='#4a9a2a', rim=1.5)
    p.shape(smooth([(28, 34), (32, 16), (50, 10), (68, 16), (72, 34), (66, 52), (50, 58), (34, 52)]), g)
    p.shape(smooth([(36, 42), (50, 38), (64, 42), (62, 54), (50, 58), (38, 54)]), '#7ac86a', rim=2)
    p.fill(ellipse(45, 46, 1.8, 1.2), INK)
    p.fill(ellipse(55, 46, 1.8, 1.2), INK)
    p.eye(40, 28, 5, white='#ffe27a', pupil=INK, look=(0.1, 0.1))
    p.eye(60, 28, 5, white='#ffe27a', pupil=INK, look=(-0.1, 0.1))
    p.fill(rrect(38.7, 25, 2.6, 7, 1.3), INK)
    p.fill(rrect(58.7, 25, 2.6, 7, 1.3), INK)
    p.stroke([(42, 53), (50, 55), (58, 53)], 1.6)
    p.fill(poly([(44, 53.5), (46, 53.8), (45, 57)]), '#ffffff')
    p.fill(poly([(54, 53.8), (56, 53.5), (55, 57)]), '#ffffff')
    for x, y in ((12, 84), (88, 82), (20, 20), (82, 16)):
        p.shape(ellipse(x, y, 4, 2, rot=30), '#8ee04a', rim=0.6, sw=1.6, hl=False)


def fire_cook():
    p = boss(11)
    sk = '#e0483c'
    p.glow(50, 50, 50, 50, '#ffbb63', 0.4)
    p.shape(smooth([(8, 100), (12, 68), (30, 56), (70, 56), (88, 68), (92, 100)]), '#fdfbf5',
            shade='#d8d2c4')
    p.shape(path('M36,58 L50,72 L64,58Z', (36, 58, 64, 72)), '#ffbb63', rim=1)
    for y in (76, 88):
        p.fill(circle(44, y, 2), '#a23839')
        p.fill(circle(56, y, 2), '#a23839')
    # flaming hair and horns
    p.shape(smooth([(28, 30), (24, 14), (32, 18), (34, 4), (42, 14), (50, 0), (58, 14), (66, 4), (68, 18),
                    (76, 14), (72, 30)]), '#ff8a1e', shade='#e0481e')
    p.fill(smooth([(34, 28), (36, 16), (44, 20), (50, 8), (56, 20), (64, 16), (66, 28)]), '#ffe066')
    for sx in (-1, 1):
        p.shape(poly([(50 + sx * 16, 24), (50 + sx * 26, 12), (50 + sx * 22, 28)]), '#3a1a1a', rim=1)
    p.shape(smooth([(30, 34), (32, 22), (50, 18), (68, 22), (70, 34), (64, 52), (50, 58), (36, 52)]), sk)
    p.eye(42, 34, 4.5, white='#ffe066', look=(0.1, 0.1))
    p.eye(58, 34, 4.5, white='#ffe066', look=(-0.1, 0.1))
    p.stroke([(36, 27), (46, 30)], 2.4)
    p.stroke([(54, 30), (64, 27)], 2.4)
    mouth(p, 40, 44, 60, 44, 9, teeth=2, tongue='#ffb020')
    # the frying pan with a fried egg
    p.shape(rrect(4, 60, 6, 28, 2), '#3a2a2a', rim=1)
    p.shape(ellipse(10, 52, 14, 10), '#3a3a44', shade='#22222a')
    p.fill(smooth([(4, 50), (8, 44), (16, 46), (18, 54), (10, 58)]), '#ffffff')
    p.fill(circle(11, 51, 3), '#ffb020')
    p.shape(circle(88, 74, 6), sk, rim=1.5)


def sultan():
    p = boss(12)
    p.shape(circle(50, 40, 44), '#ffbb63', shade='#ff8a3a', hl=False, sw=0)
    for i in range(12):
        a = math.radians(i * 30)
        p.fill(poly([(50 + 30 * math.cos(a - 0.1), 40 + 30 * math.sin(a - 0.1)),
                     (50 + 48 * math.cos(a), 40 + 48 * math.sin(a)),
                     (50 + 30 * math.cos(a + 0.1), 40 + 30 * math.sin(a + 0.1))]), '#ffe2a0', 0.7)
    p.shape(path('M6,100 Q10,62 28,56 L72,56 Q90,62 94,100Z', (6, 56, 94, 100)), '#a23839',
            shade='#6a1a24')
    p.shape(path('M40,56 L50,100 L60,56Z', (40, 56, 60, 100)), GOLD, shade='#c88a2a', rim=2)
    for y in (66, 78, 90):
        p.fill(circle(50, y, 2), '#5fc8f0')
    p.shape(smooth([(32, 38), (34, 26), (50, 20), (66, 26), (68, 38), (62, 52), (50, 58), (38, 52)]),
            '#d8a070', shade='#a86a40')
    # a towering turban with a jewel and a plume
    p.shape(smooth([(26, 30), (24, 14), (36, 2), (50, 0), (64, 2), (76, 14), (74, 30), (50, 34)]),
            '#fdfbf5', shade='#d8cdb8')
    for y in (12, 20, 27):
        p.stroke([(28, y), (50, y + 4), (72, y)], 1.2, '#c8bca4')
    p.shape(smooth([(52, 8), (56, -2), (64, -6), (60, 4)]), '#f27a92', rim=1)
    p.shape(smooth([(46, 22), (50, 14), (54, 22), (50, 28)]), '#e0304a', rim=1)
    p.eye(43, 38, 3.8, look=(0.1, 0.1))
    p.eye(57, 38, 3.8, look=(-0.1, 0.1))
    p.stroke([(38, 33), (47, 33)], 2.2)
    p.stroke([(53, 33), (62, 33)], 2.2)
    p.shape(smooth([(50, 46), (42, 45), (32, 42), (30, 36), (34, 46), (44, 50), (50, 49), (56, 50),
                    (66, 46), (70, 36), (68, 42), (58, 45)], k=0.6), '#2a1a1a', rim=1)
    p.shape(path('M44,52 L50,64 L56,52Z', (44, 52, 56, 64)), '#2a1a1a', rim=0.8, hl=False)


for fn in (ogre, zombie_king, necromancer, three_heads, dark_chef, blood_moon_ruler, stone_giant,
           ice_queen, shadow_summoner, forest_dragon, fire_cook, sultan):
    fn()
    PICS[-1].end()
