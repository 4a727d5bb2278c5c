"""The twelve bosses, each a character of its own, in a 100 x 100 box."""
from lib import *

# the briefing draws a boss 360 units wide: 720 pixels on a 1440-pixel-wide phone, so it is never
# enlarged there; each boss is a picture of its own, loaded when a screen first shows it
PX = 720


def boss(n):
    """A boss picture; its foot fades out, so the boss's name and rule, written over the lower part
    of the picture on the battle panel, stay readable and no cut edge shows."""
    p = register(Pic('boss%d' % n, 100, 100, PX, sheet='pictures', sw=2.6))
    p.defn('<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0.7" stop-color="#ffffff"/><stop offset="0.97" stop-color="#ffffff" '
           'stop-opacity="0"/></linearGradient>'
           '<mask id="foot"><rect width="100" height="100" fill="url(#fade)"/></mask>')
    p.raw('<g mask="url(#foot)">')
    return p


def rim_light(p, s, col, width=2.0):
    """A bright edge just outside a dark figure's outline, so it stands off the dark battle panel.

    Drawn before the figure: only the part outside its outline stays visible."""
    p.glow((s.box[0] + s.box[2]) / 2, (s.box[1] + s.box[3]) / 2, s.w * 0.62, s.h * 0.62, col, 0.22)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
          'opacity="0.9"/>' % (s.d, col, f(p.sw + 2 * width)))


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
    """A squat, round-bellied ogre, fork and knife raised high on both sides: a wide V."""
    p = boss(1)
    sk = '#8fbf4a'
    p.glow(50, 60, 50, 40, REALMS[0][0], 0.45)
    # arms up, fists high, fork and knife above them; the battle panel's top edge crosses the
    # picture at a tenth of its height when the boss bobs up, so both stay below that line
    for sx in (-1, 1):
        p.shape(smooth([(50 + sx * 26, 64), (50 + sx * 38, 52), (50 + sx * 40, 36), (50 + sx * 33, 34),
                        (50 + sx * 30, 48), (50 + sx * 20, 58)]), sk, rim=2)
    p.shape(rrect(12, 17, 4.5, 19, 2), '#c4ccd6', rim=1)
    for x in (10.5, 14.2, 17.9):
        p.shape(rrect(x - 1, 12.5, 2.2, 8, 1), '#c4ccd6', rim=0.4, sw=1.6, hl=False)
    p.shape(path('M84,12.5 Q92,18 90,28 L85,28Z', (84, 12.5, 92, 28)), '#e6ecf2', rim=1)
    p.shape(rrect(84, 26, 4.5, 10, 2), '#8a5a36', rim=1)
    p.shape(circle(14, 34, 7.5), sk, rim=2)
    p.shape(circle(86, 34, 7.5), sk, rim=2)
    # a huge round belly running off the foot, a bib tied on it
    p.shape(ellipse(50, 92, 40, 34), sk)
    p.shape(path('M34,64 L66,64 L62,94 L38,94Z', (34, 64, 66, 94)), '#f4f0e6', rim=2)
    p.fill(circle(50, 80, 5), '#e0483c', 0.8)
    p.stroke([(34, 64), (28, 58)], 1.6)
    p.stroke([(66, 64), (72, 58)], 1.6)
    # a small head sunk between the shoulders, a big hungry mouth
    for sx in (-1, 1):
        p.shape(ellipse(50 + sx * 20, 44, 5, 7), sk, rim=1.5)
    p.shape(smooth([(30, 48), (32, 32), (50, 26), (68, 32), (70, 48), (62, 62), (50, 64), (38, 62)]), sk)
    p.stroke([(38, 36), (46, 39)], 2.4)
    p.stroke([(54, 39), (62, 36)], 2.4)
    p.eye(42, 42, 3.6, look=(0.2, 0.1))
    p.eye(58, 42, 3.6, look=(-0.2, 0.1))
    p.fill(ellipse(50, 48, 4, 2.8), shade_of(sk))
    mouth(p, 36, 52, 64, 52, 12, teeth=3, tongue='#f27a92')
    p.shape(poly([(38, 53), (41, 46), (44, 53)]), '#fff8e6', rim=0.8, sw=2, hl=False)
    p.shape(poly([(56, 53), (59, 46), (62, 53)]), '#fff8e6', rim=0.8, sw=2, hl=False)
    p.fill(path('M66,54 q3,6 0,10 q-3,-4 0,-10Z', (63, 54, 69, 64)), '#9fe0ff')


def crown_on(p, cx, y, w, h, col=GOLD):
    pts = [(cx - w / 2, y + h), (cx - w / 2, y), (cx - w / 4, y + h * 0.45), (cx, y - h * 0.2),
           (cx + w / 4, y + h * 0.45), (cx + w / 2, y), (cx + w / 2, y + h)]
    p.shape(poly(pts), col, shade='#c88a2a')
    for x in (cx - w / 4, cx + w / 4):
        p.fill(circle(x, y + h * 0.75, w * 0.05), '#e0304a')
    p.fill(circle(cx, y + h * 0.72, w * 0.06), '#5fc8f0')


def zombie_king():
    """A tall, stooped zombie king: a towering crown, a cape flaring to the foot, a long sceptre."""
    p = boss(2)
    sk = '#9acb7a'
    p.glow(50, 56, 46, 46, REALMS[0][1], 0.35)
    # the cape, a tall triangle spreading down past the foot
    p.shape(path('M50,36 Q30,50 10,100 L90,100 Q70,50 50,36Z', (10, 36, 90, 100)), '#7a2a6a', shade='#4a1440')
    p.fill(path('M50,40 Q36,56 22,100 L30,100 Q40,62 50,44Z', (22, 40, 50, 100)), '#a04a8a', 0.6)
    # a narrow body in a torn tunic, one long arm hanging
    p.shape(path('M40,50 L60,50 L64,100 L36,100Z', (36, 50, 64, 100)), '#f4f0e6', shade='#c8c0b0', rim=2)
    p.fill(poly([(36, 100), (40, 92), (44, 100), (48, 93), (52, 100), (56, 92), (60, 100)]), '#7a2a6a')
    for y in (60, 70, 80):
        p.fill(circle(50, y, 1.8), GOLD)
    p.shape(smooth([(38, 52), (30, 62), (26, 78), (28, 86), (33, 84), (34, 70), (42, 60)]), sk, rim=2)
    for k in (-3, 0, 3):
        p.stroke([(29 + k, 86), (28 + k, 91)], 1.6, INK)
    # an ermine collar
    p.shape(smooth([(34, 50), (42, 44), (50, 47), (58, 44), (66, 50), (58, 55), (50, 53), (42, 55)]),
            '#f4f0e6', shade='#c8c0b0', rim=2)
    for x in (40, 47, 54, 61):
        p.fill(circle(x, 50, 1.3), INK)
    # the head leans to one side under a tall crown
    p.group('rotate(-8 50 30)')
    p.shape(smooth([(36, 30), (38, 18), (50, 14), (62, 18), (64, 30), (60, 42), (50, 46), (40, 42)]), sk)
    p.stroke([(40, 22), (46, 25)], 1.4)
    for i in range(4):
        p.stroke([(40 + i * 2, 21 + i), (41.5 + i * 2, 26 + i)], 1.1)
    p.eye(44, 30, 5, look=(0.1, 0.2), lid=sk)
    p.eye(57, 29, 4, look=(0.1, 0.2))
    mouth(p, 43, 38, 58, 38, 6, teeth=2)
    crown_on(p, 50, 6, 28, 13)
    p.end()
    # the sceptre, taller than the king
    p.shape(rrect(76, 18, 4, 82, 2), GOLD, rim=1)
    p.shape(circle(78, 13, 6), '#8ee04a', shade='#4a9a2a')
    p.shape(smooth([(62, 54), (70, 60), (76, 62), (78, 68), (72, 68), (64, 62)]), sk, rim=1.5)
    p.shape(circle(77, 64, 4.5), sk, rim=1.5)

def necromancer():
    """A floating hooded necromancer: a tall pointed hood, a robe fraying into wisps, a skull staff."""
    p = boss(3)
    p.glow(46, 50, 46, 50, '#8ee04a', 0.3)
    robe = '#3a2a5a'
    figure = path('M46,6 Q56,21 62,34 Q76,52 78,82 Q70,78 66,90 Q60,80 54,94 Q48,82 42,94 Q36,80 30,90 '
                  'Q26,78 16,82 Q18,52 32,34 Q38,19 46,6Z', (16, 6, 78, 94))
    rim_light(p, figure, '#b8ff8a')
    p.shape(figure, robe, shade='#221838')
    # sleeves reaching out, bony hands
    p.shape(smooth([(30, 50), (18, 58), (8, 60), (10, 66), (22, 66), (34, 60)]), robe, shade='#221838', rim=2)
    p.shape(circle(8, 63, 4.5), '#b8e6a0', rim=1.5)
    p.shape(smooth([(62, 50), (72, 56), (80, 56), (80, 62), (70, 64), (60, 60)]), robe, shade='#221838', rim=2)
    # the face deep in the hood: only two eyes glow
    p.shape(path('M36,40 Q46,10 56,40 Q54,52 46,54 Q38,52 36,40Z', (36, 18, 56, 54)), '#120c1e', rim=1.5,
            hl=False)
    for x in (41.5, 50.5):
        p.glow(x, 38, 7, 5, '#8ee04a', 0.9)
        p.fill(ellipse(x, 38, 3.4, 2.2), '#d8ffb0')
    p.stroke([(42, 47), (46, 48.5), (50, 47)], 1.4, '#8ee04a')
    p.fill(path('M40,58 L46,86 L52,58 Z', (40, 58, 52, 86)), '#5a3a8a', 0.8)
    for y in (62, 70, 78):
        p.fill(circle(46, y, 1.4), GOLD)
    # the skull staff in the far hand
    p.shape(rrect(84, 18, 4, 82, 2), '#6e4428', rim=1)
    p.glow(86, 14, 14, 14, '#8ee04a', 0.7)
    p.shape(smooth([(79, 14), (80, 6), (86, 2), (92, 6), (93, 14), (90, 20), (82, 20)]), '#f6f1e2',
            shade='#c9c0a8')
    p.fill(circle(83.5, 12, 2), INK)
    p.fill(circle(89, 12, 2), INK)
    p.shape(circle(84, 59, 4.5), '#b8e6a0', rim=1.5)
    for x, y in ((10, 40), (22, 20), (30, 96), (70, 30)):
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
    for cx, cy, mood in ((18, 30, 'angry'), (50, 23, 'happy'), (81, 30, 'sleepy')):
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
            for zx, zy, zs in ((cx + 8, cy - 15, 3.5), (cx + 13, cy - 21, 2.5)):
                p.stroke([(zx, zy), (zx + zs, zy), (zx, zy + zs), (zx + zs, zy + zs)], 1.4, CREAM,
                         curve=False)


def dark_chef():
    """A broad chef of darkness with a tall black toque, swinging a cleaver over his head."""
    p = boss(5)
    body = '#3e3454'
    p.glow(50, 55, 50, 46, '#e0304a', 0.3)
    torso = smooth([(12, 100), (14, 70), (27, 56), (73, 56), (86, 70), (88, 100)])
    toque = path('M31,36 L31,22 Q23,18 27,11 Q31,5 40,7 Q46,3 54,5 Q63,4 67,10 Q73,16 67,22 L67,36Z',
                 (23, 3, 73, 36))
    arm = smooth([(74, 62), (82, 50), (86, 36), (82, 28), (76, 32), (76, 46), (66, 58)])
    for s_ in (torso, toque, arm):
        rim_light(p, s_, '#ff6a5a')
    p.shape(torso, body, shade='#221c30')
    p.shape(rrect(38, 62, 24, 40, 4), '#5a1a2a', rim=2)
    for y in (72, 84, 96):
        p.fill(circle(44, y, 1.8), '#e0304a')
        p.fill(circle(56, y, 1.8), '#e0304a')
    # the raised arm and the cleaver above it
    p.shape(arm, body, shade='#221c30', rim=2)
    p.shape(rrect(80, 16, 4.5, 14, 2), '#6e4428', rim=1)
    p.shape(path('M70,5 L91,5 L91,17 L74,17 Q68,11 70,5Z', (68, 5, 91, 17)), '#c4ccd6', shade='#7d8896')
    p.fill(circle(86.5, 9, 1.6), INK)
    p.shape(circle(81, 30, 5.5), '#4a4060', rim=1.5)
    # the other fist on his hip
    p.shape(circle(16, 80, 6), '#4a4060', rim=1.5)
    # the toque, one solid piece from its band to its puffs, so no light shows through it
    p.shape(toque, '#3a3048', shade='#221c2e')
    p.stroke([(36, 12), (40, 20)], 1.4, '#5a5070')
    p.stroke([(56, 10), (58, 20)], 1.4, '#5a5070')
    p.stroke([(31, 30), (67, 30)], 2.4, curve=False)
    p.shape(smooth([(30, 40), (32, 33), (50, 31), (68, 33), (70, 40), (64, 55), (50, 59), (36, 55)]),
            '#4a4060', shade='#2a2238')
    p.glow(42, 43, 7, 5, '#ff3a3a', 0.9)
    p.glow(58, 43, 7, 5, '#ff3a3a', 0.9)
    p.fill(poly([(37, 41), (46, 43), (37, 46)]), '#ff6a5a')
    p.fill(poly([(63, 41), (54, 43), (63, 46)]), '#ff6a5a')
    p.stroke([(40, 51), (50, 54), (60, 50)], 1.8, '#ff6a5a')

def blood_moon_ruler():
    """The vampire lord with his bat-wing cape spread wide before a red moon."""
    p = boss(6)
    p.shape(circle(50, 36, 30), '#c8243c', shade='#8a1428', hl=False, sw=0)
    p.glow(50, 38, 38, 36, '#ff4a4a', 0.35)
    for x, y, r in ((38, 24, 4), (62, 46, 5), (58, 18, 3)):
        p.fill(circle(x, y, r), '#a01828', 0.8)
    # the cape spread like bat wings, scalloped at its edge
    for sx in (-1, 1):
        pts = [(50, 52), (50 + sx * 20, 40), (50 + sx * 36, 34), (50 + sx * 45, 42), (50 + sx * 43, 58),
               (50 + sx * 36, 54), (50 + sx * 34, 70), (50 + sx * 26, 64), (50 + sx * 24, 84), (50, 96)]
        rim_light(p, poly(pts), '#ff6a6a', 1.4)
        p.shape(poly(pts), '#1c1424', shade='#0c0a12', rim=3)
        p.fill(poly([(50, 56), (50 + sx * 18, 46), (50 + sx * 32, 42), (50 + sx * 28, 60), (50 + sx * 20, 62),
                     (50 + sx * 18, 80), (50, 90)]), '#6a0c1a', 0.8)
        for y0, y1 in ((40, 58), (36, 70)):
            p.stroke([(50 + sx * 14, 52), (50 + sx * (30 if y0 == 40 else 40), y0)], 1.2, '#3a2434', curve=False)
    p.shape(path('M38,56 L50,100 L62,56Z', (38, 56, 62, 100)), '#f4f0e6', rim=1.5)
    p.shape(path('M30,100 L38,56 L50,66 L62,56 L70,100Z', (30, 56, 70, 100)), '#1c1424', shade='#0c0a12',
            rim=2)
    p.shape(path('M42,58 L50,100 L58,58Z', (42, 58, 58, 100)), '#f4f0e6', rim=1.5)
    p.shape(poly([(45, 60), (50, 67), (55, 60), (50, 63)]), '#c8243c', rim=0.8, sw=2)
    p.shape(path('M36,58 L30,40 L44,52Z', (30, 40, 44, 58)), '#a01828', shade='#6a0c1a')
    p.shape(path('M64,58 L70,40 L56,52Z', (56, 40, 70, 58)), '#a01828', shade='#6a0c1a')
    p.shape(smooth([(38, 38), (38, 24), (50, 18), (62, 24), (62, 38), (57, 50), (50, 55), (43, 50)]),
            '#e8e0f0', shade='#b0a4c8')
    p.shape(path('M38,30 Q40,15 50,15 Q60,15 62,30 Q56,21 50,28 Q44,21 38,30Z', (38, 15, 62, 30)),
            '#1c1424', rim=1.5)
    p.eye(45, 36, 3.2, white='#ff5a5a', pupil='#5a0010')
    p.eye(55, 36, 3.2, white='#ff5a5a', pupil='#5a0010')
    p.stroke([(45, 46), (50, 48), (55, 46)], 1.6)
    p.fill(poly([(46, 46.5), (47.8, 46.8), (47, 50)]), '#ffffff')
    p.fill(poly([(52.2, 46.8), (54, 46.5), (53, 50)]), '#ffffff')
    p.shape(circle(50, 70, 3.5), GOLD, rim=1, sw=2)

def stone_giant():
    """A blocky stone giant: huge boulder shoulders, a small head sunk low between them, fists down."""
    p = boss(7)
    st = '#8e8a96'
    p.glow(50, 60, 50, 44, REALMS[3][1], 0.3)
    # the wide chest and two boulder shoulders higher than the head
    p.shape(poly([(14, 100), (18, 58), (34, 46), (66, 46), (82, 58), (86, 100)]), st, shade='#5e5a66')
    for sx in (-1, 1):
        p.shape(poly([(50 + sx * 14, 48), (50 + sx * 20, 26), (50 + sx * 37, 22), (50 + sx * 45, 36),
                      (50 + sx * 43, 58), (50 + sx * 28, 62)]), '#9e9aa6', shade='#6e6a76')
        p.fill(ellipse(50 + sx * 34, 26, 8, 3.5), '#6ac45a')
        # arms hanging to the fists at the foot
        p.shape(poly([(50 + sx * 31, 58), (50 + sx * 44, 58), (50 + sx * 44, 84), (50 + sx * 33, 84)]),
                '#8e8a96', shade='#5e5a66', rim=2)
        cx = 50 + sx * 37.5
        p.shape(smooth([(cx - 10, 92), (cx - 9, 82), (cx, 78), (cx + 9, 82), (cx + 10, 92), (cx + 5, 99),
                        (cx - 5, 99)]), '#a6a2ae', shade='#6e6a76')
        for k in (-4, 0, 4):
            p.stroke([(cx + k, 81), (cx + k, 86)], 1.6, '#5e5a66')
    for pts in (((42, 62), (46, 74), (42, 86)), ((60, 64), (56, 76), (62, 90)), ((26, 30), (32, 38))):
        p.stroke(list(pts), 2.6, '#7fe5ff', curve=False)
        p.stroke(list(pts), 1, '#e8ffff', curve=False)
    # the small head, low and square
    p.shape(poly([(36, 56), (34, 36), (40, 30), (60, 30), (66, 36), (64, 56), (50, 60)]), '#a6a2ae',
            shade='#6e6a76')
    p.shape(poly([(35, 38), (50, 35), (65, 38), (64, 43), (50, 41), (36, 43)]), '#8e8a96', rim=1.5, hl=False)
    p.glow(43, 46, 5, 4, '#7fe5ff', 0.9)
    p.glow(57, 46, 5, 4, '#7fe5ff', 0.9)
    p.fill(rrect(40, 44.5, 6, 3, 1.2), '#d8ffff')
    p.fill(rrect(54, 44.5, 6, 3, 1.2), '#d8ffff')
    p.fill(rrect(43, 52, 14, 3.5, 1.5), '#4a4650')
    for x, y, r in ((30, 72, 2.4), (70, 84, 2), (52, 92, 1.8), (62, 34, 1.6)):
        p.fill(circle(x, y, r), '#6e6a76')

def ice_queen():
    """A slender ice queen, whole from her icicle crown to a gown flaring into a wide bell."""
    p = boss(8)
    p.glow(50, 50, 50, 50, '#7fe5ff', 0.4)
    # the bell of the gown, wide at the foot
    p.shape(path('M40,50 L60,50 Q66,76 92,98 L8,98 Q34,76 40,50Z', (8, 50, 92, 98)), '#8ad8f8', shade='#4a9ad0')
    p.fill(path('M44,52 L50,98 L56,52Z', (44, 52, 56, 98)), '#e6fbff', 0.9)
    for x in (20, 34, 66, 80):
        p.stroke([(50 + (x - 50) * 0.3, 60), (x, 96)], 1.2, '#bff7ff', curve=False)
    # arms out, a wand of ice
    p.shape(smooth([(40, 52), (30, 56), (20, 52), (18, 56), (30, 62), (42, 58)]), '#d6f0ff', shade='#9ac4e6', rim=1.5)
    p.shape(smooth([(60, 52), (70, 48), (78, 40), (82, 42), (74, 54), (60, 58)]), '#d6f0ff', shade='#9ac4e6', rim=1.5)
    p.shape(poly([(80, 40), (88, 22), (84, 41)]), '#bff7ff', shade='#6ac0e8', rim=1, sw=2)
    # long hair, pale face
    p.shape(smooth([(36, 56), (34, 36), (38, 20), (50, 15), (62, 20), (66, 36), (64, 56), (56, 50), (44, 50)]),
            '#e8f6ff', shade='#a8c8e8')
    p.shape(smooth([(41, 36), (41, 26), (50, 22), (59, 26), (59, 36), (55, 45), (50, 48), (45, 45)]),
            '#d6f0ff', shade='#9ac4e6')
    p.eye(46, 34, 2.8, white='#ffffff', pupil='#2a6ab0')
    p.eye(54, 34, 2.8, white='#ffffff', pupil='#2a6ab0')
    p.stroke([(43, 30), (47.5, 29.5)], 1.2, '#4a7ab0')
    p.stroke([(52.5, 29.5), (57, 30)], 1.2, '#4a7ab0')
    p.stroke([(47, 42), (50, 43), (53, 42)], 1.4, '#3a6aa8')
    # the crown of icicles, tall in the middle
    for x, h in ((40, 6), (45, 11), (50, 18), (55, 11), (60, 6)):
        p.shape(poly([(x - 3.2, 23), (x, 23 - h), (x + 3.2, 23)]), '#bff7ff', shade='#6ac0e8', rim=1, sw=2)
    for cx, cy, r in ((14, 26, 5), (86, 70, 5), (22, 80, 4), (80, 12, 3.5)):
        for a in (0, 60, 120):
            t = math.radians(a)
            p.stroke([(cx - r * math.cos(t), cy - r * math.sin(t)), (cx + r * math.cos(t), cy + r * math.sin(t))],
                     1.6, '#e6fbff', curve=False)

def shadow_summoner():
    """A wide wraith of many eyes, arms flung out with claws, hovering over its summoning circle."""
    p = boss(9)
    p.glow(50, 88, 46, 10, '#c05aff', 0.8)
    p.raw('<path d="%s" fill="none" stroke="#d8a8ff" stroke-width="1.4" stroke-dasharray="3 2"/>' %
          ellipse(50, 90, 40, 7).d)
    arms = [smooth([(50 + sx * 18, 44), (50 + sx * 32, 30), (50 + sx * 42, 22), (50 + sx * 43, 30),
                    (50 + sx * 34, 40), (50 + sx * 26, 56)]) for sx in (-1, 1)]
    wraith = path('M26,84 Q22,50 34,28 Q50,4 66,28 Q78,50 74,84 Q68,76 62,86 Q56,76 50,88 Q44,76 38,86 '
                  'Q32,76 26,84Z', (22, 10, 78, 88))
    for s_ in arms + [wraith]:
        rim_light(p, s_, '#e6b3ff')
    for s_ in arms:
        p.shape(s_, '#3a2a5a', shade='#1a1030', rim=2)
    for sx in (-1, 1):
        for k in (-1, 0, 1):
            p.stroke([(50 + sx * 42, 24 + k * 3), (50 + sx * 44.5, 19 + k * 4)], 1.6, '#e6b3ff')
        p.glow(50 + sx * 41, 20, 7, 7, '#e6b3ff', 0.8)
    p.shape(wraith, '#2a1a44', shade='#150c26')
    for x, y, r in ((43, 36, 4.2), (57, 36, 4.2), (50, 48, 3.4), (38, 56, 2.6), (62, 56, 2.6),
                    (50, 25, 2.4), (44, 68, 2), (56, 70, 2)):
        p.glow(x, y, r * 1.8, r * 1.8, '#c05aff', 0.8)
        p.eye(x, y, r, white='#f0d8ff', pupil='#5a1a8a', look=(0, 0.1), sw=1.4)

def forest_dragon():
    """A forest dragon rearing on an S-shaped neck, leafy wings raised to one side."""
    p = boss(10)
    g = '#4aa05a'
    p.glow(50, 55, 50, 45, REALMS[4][1], 0.35)
    # the wing behind, raised high on the left
    p.shape(poly([(40, 62), (6, 24), (12, 42), (4, 48), (14, 58), (8, 68), (24, 70), (26, 80)]), '#2e6a4a',
            shade='#1e4a34')
    for pts in (((38, 64), (10, 30)), ((36, 68), (10, 52)), ((36, 72), (14, 66))):
        p.stroke(list(pts), 1.4, '#8ee04a', curve=False)
    # the body running off the foot, a tail curling round at the right
    p.shape(smooth([(20, 100), (24, 74), (40, 62), (60, 64), (74, 78), (78, 100)]), g)
    p.stroke([(74, 92), (88, 86), (94, 74), (88, 68)], 7, INK)
    p.stroke([(74, 92), (88, 86), (94, 74), (88, 68)], 4, g)
    p.shape(poly([(86, 66), (94, 62), (92, 72)]), '#8ee04a', rim=1, sw=2, hl=False)
    p.fill(smooth([(38, 100), (40, 76), (50, 68), (60, 76), (62, 100)]), '#c5f58a')
    for y in (78, 86, 94):
        p.stroke([(42, y), (58, y)], 1.2, '#8ac05a', curve=False)
    # the S-shaped neck up to the head, which looks down to the right
    p.stroke([(48, 66), (40, 50), (48, 36), (60, 28)], 17, INK)
    p.stroke([(48, 66), (40, 50), (48, 36), (60, 28)], 12, g)
    for x, y in ((42, 54), (42, 44), (50, 34)):
        p.shape(poly([(x - 4, y), (x - 9, y - 4), (x - 3, y - 5)]), '#8ee04a', rim=0.5, sw=1.6, hl=False)
    hx, hy = 66, 24
    for sx in (-1, 1):
        p.shape(smooth([(hx + sx * 6 - 4, hy - 10), (hx + sx * 10 - 2, hy - 20), (hx + sx * 14, hy - 19),
                        (hx + sx * 9, hy - 8)]), '#8ee04a', shade='#4a9a2a', rim=1.5)
    p.shape(smooth([(hx - 12, hy - 4), (hx - 6, hy - 12), (hx + 6, hy - 12), (hx + 14, hy - 4), (hx + 26, hy + 2),
                    (hx + 26, hy + 10), (hx + 10, hy + 12), (hx - 8, hy + 10)]), g)
    p.fill(ellipse(hx + 22, hy + 4, 1.6, 1.1), INK)
    p.eye(hx, hy - 3, 4.2, white='#ffe27a', pupil=INK, look=(0.2, 0.2))
    p.fill(rrect(hx + 0.1, hy - 6, 2.2, 6, 1.1), INK)
    p.stroke([(hx + 6, hy + 8), (hx + 24, hy + 7)], 1.6)
    p.fill(poly([(hx + 10, hy + 7.6), (hx + 12, hy + 7.6), (hx + 11, hy + 11)]), '#ffffff')
    p.fill(poly([(hx + 18, hy + 7.3), (hx + 20, hy + 7.3), (hx + 19, hy + 10.5)]), '#ffffff')
    for x, y in ((12, 86), (90, 40), (24, 14), (84, 10)):
        p.shape(ellipse(x, y, 4, 2, rot=30), '#8ee04a', rim=0.6, sw=1.6, hl=False)

def fire_cook():
    """A plump demon cook, a tall blaze of hair, holding the frying pan up over his shoulder."""
    p = boss(11)
    sk = '#e0483c'
    p.glow(50, 50, 50, 50, '#ffbb63', 0.4)
    # a round apron belly
    p.shape(ellipse(50, 94, 38, 30), '#fdfbf5', shade='#d8d2c4')
    p.shape(path('M36,66 L50,78 L64,66Z', (36, 66, 64, 78)), '#ffbb63', rim=1)
    for y in (82, 92):
        p.fill(circle(44, y, 2), '#a23839')
        p.fill(circle(56, y, 2), '#a23839')
    # the arm raised behind the head holding the pan, flames licking from it
    p.shape(smooth([(70, 70), (80, 60), (84, 46), (80, 40), (74, 44), (74, 56), (64, 66)]), '#fdfbf5',
            shade='#d8d2c4', rim=2)
    p.shape(circle(80, 40, 5), sk, rim=1.5)
    p.shape(rrect(78, 22, 5, 18, 2), '#3a2a2a', rim=1)
    p.shape(ellipse(82, 16, 14, 8), '#3a3a44', shade='#22222a')
    p.fill(smooth([(76, 14), (80, 10), (88, 12), (90, 18), (82, 20)]), '#ffffff')
    p.fill(circle(83, 15, 2.6), '#ffb020')
    for x, h in ((72, 6), (80, 7), (90, 5)):
        p.shape(smooth([(x - 3, 10), (x, 10 - h), (x + 3, 10)], closed=True), '#ff8a1e', rim=1, sw=1.8, hl=False)
    # a blaze of hair, horns, the red face
    p.shape(smooth([(32, 36), (26, 22), (32, 24), (32, 11), (40, 18), (46, 6), (52, 14), (58, 6), (62, 18),
                    (66, 14), (68, 36)]), '#ff8a1e', shade='#e0481e')
    p.fill(smooth([(36, 34), (36, 22), (42, 24), (46, 12), (52, 22), (58, 12), (62, 28)]), '#ffe066')
    for sx in (-1, 1):
        p.shape(poly([(50 + sx * 14, 32), (50 + sx * 24, 20), (50 + sx * 20, 34)]), '#3a1a1a', rim=1)
    p.shape(smooth([(32, 42), (34, 30), (50, 26), (66, 30), (68, 42), (62, 60), (50, 66), (38, 60)]), sk)
    p.eye(43, 42, 4.2, white='#ffe066', look=(0.1, 0.1))
    p.eye(57, 42, 4.2, white='#ffe066', look=(-0.1, 0.1))
    p.stroke([(37, 35), (46, 38)], 2.4)
    p.stroke([(54, 38), (63, 35)], 2.4)
    mouth(p, 41, 51, 59, 51, 8, teeth=2, tongue='#ffb020')
    p.shape(circle(18, 82, 6), sk, rim=1.5)

def sultan():
    """The sultan of the last dawn: a great onion-domed turban and wide robes before the rising sun."""
    p = boss(12)
    p.shape(circle(50, 62, 40), '#ffbb63', shade='#ff8a3a', hl=False, sw=0)
    for i in range(16):
        a = math.radians(180 + i * 12)
        p.fill(poly([(50 + 40 * math.cos(a - 0.08), 62 + 40 * math.sin(a - 0.08)),
                     (50 + 48 * math.cos(a), 62 + 48 * math.sin(a)),
                     (50 + 40 * math.cos(a + 0.08), 62 + 40 * math.sin(a + 0.08))]), '#ffe2a0', 0.8)
    # wide robes, the sleeves spread over the sun
    p.shape(path('M4,100 Q6,70 24,62 L76,62 Q94,70 96,100Z', (4, 62, 96, 100)), '#a23839', shade='#6a1a24')
    for sx in (-1, 1):
        p.shape(smooth([(50 + sx * 24, 64), (50 + sx * 40, 74), (50 + sx * 46, 90), (50 + sx * 36, 92),
                        (50 + sx * 28, 80)]), '#c84848', shade='#8a2a30', rim=2)
    p.shape(path('M42,62 L50,100 L58,62Z', (42, 62, 58, 100)), GOLD, shade='#c88a2a', rim=2)
    for y in (72, 82, 92):
        p.fill(circle(50, y, 2), '#5fc8f0')
    p.shape(smooth([(36, 48), (38, 38), (50, 34), (62, 38), (64, 48), (59, 60), (50, 64), (41, 60)]),
            '#d8a070', shade='#a86a40')
    # the turban: a broad wrapped band and a tall dome rising to a point, a jewel and a plume
    p.shape(smooth([(50, 4), (56, 12), (66, 20), (70, 30), (64, 38), (50, 40), (36, 38), (30, 30), (34, 20),
                    (44, 12)]), '#fdfbf5', shade='#d8cdb8')
    for y in (24, 31):
        p.stroke([(32, y), (50, y + 4), (68, y)], 1.2, '#c8bca4')
    p.shape(smooth([(53, 10), (60, 4), (68, 3), (62, 10)]), '#f27a92', rim=1)
    p.shape(smooth([(46, 30), (50, 23), (54, 30), (50, 35)]), '#e0304a', rim=1)
    p.eye(45, 45, 3.2, look=(0.1, 0.1))
    p.eye(55, 45, 3.2, look=(-0.1, 0.1))
    p.stroke([(41, 41), (48, 41)], 2)
    p.stroke([(52, 41), (59, 41)], 2)
    p.shape(smooth([(50, 52), (44, 51), (36, 48), (34, 43), (37, 52), (45, 56), (50, 55), (55, 56),
                    (63, 52), (66, 43), (64, 48), (56, 51)], k=0.6), '#2a1a1a', rim=1)
    p.shape(path('M46,58 L50,68 L54,58Z', (46, 58, 54, 68)), '#2a1a1a', rim=0.8, hl=False)


for fn in (ogre, zombie_king, necromancer, three_heads, dark_chef, blood_moon_ruler, stone_giant,
           ice_queen, shadow_summoner, forest_dragon, fire_cook, sultan):
    fn()
    PICS[-1].raw('</g>')
