"""The five kinds of guest (seated both ways and walking), the two waiters and the two chefs."""
from lib import *

SEAT_PX = 322   # seated guests: up to 161 units wide for the glutton
WALK_PX = 226   # walking frames: 113 units
STAFF_PX = 218  # waiters: 109 units standing, 108 walking

# body colour, shade, clothes, clothes shade per guest kind
KINDS = [
    dict(skin='#8fcf6a', cloth='#6a4aa8', name='zombie'),
    dict(skin='#f2f0ff', cloth='#f2f0ff', name='ghost'),
    dict(skin='#b07ae0', cloth='#4fb0a0', name='cyclops'),
    dict(skin='#a0704a', cloth='#c8443c', name='werewolf'),
    dict(skin='#3b3350', cloth='#2e6a4a', name='pumpkin'),
]


def head(p, kind, cx, cy, s=1.0, look=(0.3, 0.05)):
    """The head of a guest kind, centred on (cx, cy); s scales it."""
    K = KINDS[kind]
    r = 24 * s
    if kind == 0:  # a stitched-up zombie with a flat top and neck bolts
        p.shape(rrect(cx - r * 1.15, cy + r * 0.5, r * 0.35, r * 0.3, 2), '#9aa3ad', rim=1, sw=2.4)
        p.shape(rrect(cx + r * 0.8, cy + r * 0.5, r * 0.35, r * 0.3, 2), '#9aa3ad', rim=1, sw=2.4)
        p.shape(rrect(cx - r * 0.85, cy - r * 0.9, r * 1.7, r * 1.8, r * 0.45), K['skin'])
        p.shape(path('M%s,%s h%s v%s l-%s,%s l-%s,-%s l-%s,%s l-%s,-%s Z' % (
            f(cx - r * 0.9), f(cy - r * 1.05), f(r * 1.8), f(r * 0.62), f(r * 0.36), f(r * 0.3),
            f(r * 0.36), f(r * 0.22), f(r * 0.36), f(r * 0.3), f(r * 0.36), f(r * 0.22)),
            (cx - r * 0.9, cy - r * 1.05, cx + r * 0.9, cy - r * 0.2)), '#2c2a3a', rim=2)
        p.stroke([(cx - r * 0.6, cy - r * 0.2), (cx - r * 0.2, cy - r * 0.3)], 1.6 * s)
        for i in range(3):
            x = cx - r * 0.55 + i * r * 0.14
            p.stroke([(x, cy - r * 0.34), (x + r * 0.05, cy - r * 0.14)], 1.4 * s)
        p.eye(cx - r * 0.1, cy + r * 0.05, r * 0.3, look=look, lid=K['skin'])
        p.eye(cx + r * 0.48, cy, r * 0.24, look=look)
        p.stroke([(cx - r * 0.05, cy + r * 0.55), (cx + r * 0.25, cy + r * 0.62),
                  (cx + r * 0.55, cy + r * 0.5)], 2.2 * s)
        p.fill(rrect(cx + r * 0.1, cy + r * 0.55, r * 0.14, r * 0.16, 1), '#ffffff')
    elif kind == 1:  # a ghost: the sheet is its head and body at once
        p.eye(cx - r * 0.05, cy, r * 0.27, look=look, white=INK, pupil=INK)
        p.eye(cx + r * 0.5, cy, r * 0.25, look=look, white=INK, pupil=INK)
        p.glint(cx - r * 0.1, cy - r * 0.1, r * 0.1)
        p.glint(cx + r * 0.45, cy - r * 0.1, r * 0.09)
        p.fill(ellipse(cx + r * 0.22, cy + r * 0.45, r * 0.14, r * 0.18), INK)
        p.fill(ellipse(cx - r * 0.4, cy + r * 0.3, r * 0.16, r * 0.1), '#ffb3c8', 0.9)
        p.fill(ellipse(cx + r * 0.85, cy + r * 0.3, r * 0.12, r * 0.1), '#ffb3c8', 0.9)
    elif kind == 2:  # a one-eyed purple blob with little horns
        p.shape(poly([(cx - r * 0.6, cy - r * 0.6), (cx - r * 0.9, cy - r * 1.35),
                      (cx - r * 0.25, cy - r * 0.85)]), '#f3ead6', rim=1.5)
        p.shape(poly([(cx + r * 0.6, cy - r * 0.6), (cx + r * 0.9, cy - r * 1.35),
                      (cx + r * 0.25, cy - r * 0.85)]), '#f3ead6', rim=1.5)
        p.shape(ellipse(cx, cy, r * 1.02, r * 0.95), K['skin'])
        p.fill(ellipse(cx - r * 0.5, cy - r * 0.55, r * 0.12, r * 0.08), '#d6a8ff')
        p.eye(cx + r * 0.18, cy - r * 0.1, r * 0.45, look=look)
        p.shape(path('M%s,%s Q%s,%s %s,%s Z' % (f(cx - r * 0.35), f(cy + r * 0.45), f(cx + r * 0.2),
                                                 f(cy + r * 0.95), f(cx + r * 0.75), f(cy + r * 0.4)),
                     (cx - r * 0.35, cy + r * 0.4, cx + r * 0.75, cy + r * 0.75)), '#5a2040',
                rim=1, sw=2.4, hl=False)
        p.fill(poly([(cx - r * 0.1, cy + r * 0.47), (cx + r * 0.05, cy + r * 0.47),
                     (cx - r * 0.02, cy + r * 0.64)]), '#ffffff')
        p.fill(poly([(cx + r * 0.4, cy + r * 0.44), (cx + r * 0.55, cy + r * 0.43),
                     (cx + r * 0.48, cy + r * 0.6)]), '#ffffff')
    elif kind == 3:  # a werewolf: pointed ears, a snout and a fluffy ruff
        for sx in (-1, 1):
            p.shape(poly([(cx + sx * r * 0.35, cy - r * 0.7), (cx + sx * r * 0.85, cy - r * 1.45),
                          (cx + sx * r * 0.95, cy - r * 0.45)]), K['skin'], rim=2)
            p.fill(poly([(cx + sx * r * 0.5, cy - r * 0.72), (cx + sx * r * 0.82, cy - r * 1.2),
                         (cx + sx * r * 0.85, cy - r * 0.6)]), '#e0a0a0')
        p.shape(smooth([(cx - r, cy + r * 0.1), (cx - r * 0.85, cy - r * 0.7), (cx, cy - r * 0.95),
                        (cx + r * 0.85, cy - r * 0.7), (cx + r, cy + r * 0.1), (cx + r * 0.7, cy + r * 0.8),
                        (cx, cy + r), (cx - r * 0.7, cy + r * 0.8)]), K['skin'])
        p.shape(smooth([(cx - r * 0.05, cy + r * 0.1), (cx + r * 0.6, cy), (cx + r * 1.2, cy + r * 0.25),
                        (cx + r * 1.15, cy + r * 0.7), (cx + r * 0.5, cy + r * 0.85),
                        (cx, cy + r * 0.6)]), '#e8c9a0', rim=2)
        p.fill(ellipse(cx + r * 1.08, cy + r * 0.28, r * 0.18, r * 0.13), INK)
        p.fill(poly([(cx + r * 0.62, cy + r * 0.7), (cx + r * 0.72, cy + r * 0.7),
                     (cx + r * 0.67, cy + r * 0.95)]), '#ffffff')
        p.stroke([(cx + r * 0.35, cy + r * 0.68), (cx + r * 0.75, cy + r * 0.7),
                  (cx + r * 1.05, cy + r * 0.6)], 2 * s)
        p.eye(cx - r * 0.3, cy - r * 0.2, r * 0.23, look=look, white='#ffe27a')
        p.eye(cx + r * 0.3, cy - r * 0.25, r * 0.22, look=look, white='#ffe27a')
        p.stroke([(cx - r * 0.55, cy - r * 0.52), (cx - r * 0.1, cy - r * 0.42)], 2.4 * s)
        p.stroke([(cx + r * 0.1, cy - r * 0.5), (cx + r * 0.5, cy - r * 0.55)], 2.4 * s)
    else:  # a jack-o'-lantern head with a glowing grin
        p.shape(path('M%s,%s q%s,-%s %s,-%s l%s,%s q-%s,%s -%s,%s Z' % (
            f(cx - r * 0.08), f(cy - r * 0.85), f(r * 0.05), f(r * 0.3), f(r * 0.35), f(r * 0.45),
            f(r * 0.12), f(r * 0.12), f(r * 0.25), f(r * 0.1), f(r * 0.3), f(r * 0.4)),
            (cx - r * 0.1, cy - r * 1.3, cx + r * 0.4, cy - r * 0.8)), '#5a8a2a', rim=1.5)
        for dx, w in ((-0.55, 0.55), (0.55, 0.55), (0, 0.6)):
            p.shape(ellipse(cx + dx * r, cy, w * r, r * 0.88), '#f28a1e', shade='#c4561a', rim=3)
        p.glow(cx + r * 0.1, cy + r * 0.1, r * 0.9, r * 0.7, '#ffd84a', 0.35)
        for ex in (-0.3, 0.45):
            p.flat(poly([(cx + (ex - 0.2) * r, cy - r * 0.05), (cx + ex * r, cy - r * 0.45),
                         (cx + (ex + 0.2) * r, cy - r * 0.05)]), '#ffe066', sw=2 * s)
        p.flat(path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
            f(cx - r * 0.55), f(cy + r * 0.25), f(cx + r * 0.1), f(cy + r * 0.95), f(cx + r * 0.75),
            f(cy + r * 0.2), f(cx + r * 0.45), f(cy + r * 0.38), f(cx + r * 0.3), f(cy + r * 0.22),
            f(cx - r * 0.05), f(cy + r * 0.42), f(cx - r * 0.25), f(cy + r * 0.28)),
            (cx - r * 0.55, cy + r * 0.2, cx + r * 0.75, cy + r * 0.8)), '#ffe066', sw=2 * s)


def ghost_sheet(p, pts):
    p.shape(smooth(pts), '#f2f0ff', shade='#b9b2e0')


def seated(pid, kind, flip):
    """A seated guest facing its table on the right; each kind sits in its own body and pose."""
    p = register(Pic(pid, 100, 115, SEAT_PX, sw=room_line(141)))
    if kind == 3:
        p.pad(0, 3)  # the werewolf's ears
    K = KINDS[kind]
    if flip:
        p.group('translate(100,0) scale(-1,1)')
        p.flip = True
    skin, cloth = K['skin'], K['cloth']
    if kind == 1:  # the sheet is head and body at once, one little arm on the table
        ghost_sheet(p, [(22, 96), (24, 60), (30, 30), (50, 14), (70, 24), (78, 50), (80, 80), (90, 96),
                        (80, 104), (70, 98), (60, 106), (48, 98), (36, 106), (28, 98)])
        p.shape(smooth([(66, 66), (82, 70), (90, 78), (84, 84), (70, 80)]), '#f2f0ff', shade='#b9b2e0',
                rim=2)
        head(p, 1, 48, 44)
    elif kind == 0:  # a hunched zombie, both arms held stiffly out towards the table
        leg = '#4a5a6a'
        p.shape(rrect(40, 82, 36, 15, 7), leg)
        p.shape(rrect(64, 86, 13, 20, 6), leg, rim=2)
        p.fill(poly([(64, 104), (67, 100), (70, 105), (73, 100), (77, 104), (77, 106), (64, 106)]), leg)
        p.shape(smooth([(64, 106), (76, 103), (88, 106), (88, 112), (64, 112)]), '#5a4a3a', rim=2)
        p.shape(rrect(68, 58, 22, 8, 4), cloth, shade=shade_of(cloth), rim=2)  # far arm, a little higher
        p.shape(circle(91, 61, 4.6), skin, rim=1.2)
        p.shape(smooth([(30, 96), (32, 72), (44, 58), (62, 60), (72, 72), (68, 96), (48, 100)]), cloth)
        p.fill(poly([(38, 96), (42, 88), (46, 96), (50, 89), (54, 97), (58, 90), (62, 97)]), skin)
        p.stroke([(38, 70), (44, 74), (40, 78)], 1.6, shade_of(cloth))
        p.shape(rrect(54, 64, 34, 9, 4.5), cloth, rim=2)  # near arm, straight out
        p.fill(poly([(80, 64), (83, 73), (86, 64)]), skin)
        for k in range(3):
            p.stroke([(88, 66 + k * 2.6), (93.5, 68 + k * 2.8)], 2.4, INK)
            p.stroke([(88, 66 + k * 2.6), (93.5, 68 + k * 2.8)], 1.2, skin)
        p.shape(rrect(44, 50, 14, 10, 3), skin, rim=1)
        head(p, 0, 54, 34)
    elif kind == 2:  # a round blob sitting straight on the seat, one stubby arm waving
        p.shape(ellipse(60, 106, 8, 4.5), shade_of(skin), rim=1.5)
        p.shape(ellipse(76, 104, 8, 4.5), shade_of(skin), rim=1.5)
        p.shape(smooth([(70, 60), (78, 48), (82, 38), (88, 40), (84, 52), (76, 66)]), skin, rim=2)
        for dx in (-3, 0, 3):
            p.shape(circle(86 + dx, 36 - abs(dx) * 0.3, 2.4), skin, rim=0.5, sw=2, hl=False)
        p.shape(smooth([(24, 100), (24, 72), (32, 54), (50, 46), (68, 54), (76, 72), (76, 100), (50, 106)]), skin)
        p.fill(ellipse(52, 84, 16, 13), '#d6a8ff', 0.7)
        p.shape(path('M34,64 Q50,74 68,64 L66,72 Q50,80 36,72Z', (34, 64, 68, 80)), cloth, rim=1.5)
        p.shape(smooth([(26, 74), (18, 80), (16, 88), (22, 90), (28, 84)]), skin, rim=1.5)
        head(p, 2, 50, 36, 1.05)
    elif kind == 3:  # a broad werewolf sitting upright, arms folded, a bushy tail behind
        p.shape(smooth([(28, 96), (14, 88), (6, 72), (10, 56), (18, 62), (20, 78), (30, 86)]), skin,
                shade=shade_of(skin), rim=3)
        p.fill(smooth([(10, 58), (14, 56), (18, 64), (12, 66)]), '#e8c9a0')
        p.shape(rrect(38, 80, 40, 18, 8), '#4a5a7a')
        p.shape(rrect(64, 86, 15, 20, 6), '#4a5a7a', rim=2)
        p.shape(smooth([(60, 104), (74, 100), (90, 102), (92, 110), (62, 111)]), skin, rim=2)
        for x in (80, 85):
            p.stroke([(x, 104), (x + 1, 110)], 1.4, INK)
        p.shape(smooth([(26, 96), (24, 66), (36, 52), (62, 52), (74, 66), (72, 96), (48, 100)]), cloth)
        for y in (66, 80):
            p.stroke([(25, y), (73, y)], 2.4, '#8a2a2a', curve=False)
        for x in (40, 56):
            p.stroke([(x, 53), (x, 99)], 2.4, '#8a2a2a', curve=False)
        p.shape(smooth([(34, 58), (44, 50), (56, 50), (64, 58), (56, 64), (44, 64)]), skin, rim=2)
        # folded arms: the far forearm under the near one
        p.shape(rrect(30, 70, 42, 10, 5), cloth, shade=shade_of(cloth), rim=2)
        p.shape(circle(72, 74, 5.5), skin, rim=1.2)
        p.shape(rrect(28, 76, 40, 11, 5.5), cloth, rim=2)
        p.shape(circle(28, 81, 6), skin, rim=1.2)
        head(p, 3, 47, 34)
    else:  # a lanky pumpkin-head gent, legs crossed, holding up a teacup
        suit, hand, legs = '#3f7a52', '#8fcf6a', '#3a3550'
        p.shape(rrect(42, 84, 30, 10, 5), legs)
        p.shape(rrect(64, 88, 9, 20, 4), legs, rim=2)
        p.shape(ellipse(72, 108, 9, 3.5), '#1a1420', rim=1)
        # the near leg crossed over the far knee
        p.shape(path('M44,80 L74,80 Q80,82 82,88 L90,100 L84,104 L74,92 L46,92Z', (44, 80, 90, 104)), legs,
                rim=2)
        p.shape(ellipse(90, 104, 8, 3.6, rot=40), '#1a1420', rim=1)
        p.shape(smooth([(36, 96), (38, 66), (44, 56), (56, 56), (62, 66), (62, 96), (48, 98)]), suit)
        p.fill(poly([(36, 96), (32, 104), (42, 100)]), suit)
        p.shape(poly([(44, 56), (50, 72), (56, 56)]), '#f3ead6', rim=1, hl=False)
        p.shape(poly([(42, 58), (50, 62), (42, 66)]), '#e0483c', rim=0.8, sw=2, hl=False)
        p.shape(poly([(58, 58), (50, 62), (58, 66)]), '#e0483c', rim=0.8, sw=2, hl=False)
        # the near arm bent up, a teacup before the grin
        p.shape(smooth([(54, 64), (68, 74), (80, 70), (80, 60), (76, 60), (74, 66), (58, 62)]), suit, rim=2)
        p.shape(path('M72,50 L86,50 Q85,58 79,58 Q73,58 72,50Z', (72, 50, 86, 58)), '#f6f1e2', rim=1, sw=2.2)
        p.stroke([(86, 52), (89, 54), (85, 56)], 1.6)
        p.shape(ellipse(79, 59, 8, 1.8), '#f6f1e2', rim=0.5, sw=2, hl=False)
        p.shape(circle(78, 61, 4.6), hand, rim=1)
        p.shape(rrect(44, 52, 12, 8, 3), '#5a8a2a', rim=1)
        head(p, 4, 48, 34)
    if flip:
        p.end()
        p.flip = False
    return p


def legs_walk(p, frame, leg, shoe, cx=50, top=84):
    a = 1 if frame == 0 else -1
    for side in (-1, 1):
        lift = (side == a)
        x = cx + side * 9
        h = 20 if lift else 24
        p.shape(rrect(x - 6, top, 12, h, 5), leg, rim=2, hl=False)
        p.shape(ellipse(x + side * 2, top + h + (0 if lift else 1), 9, 5), shoe, rim=1.5)


def walker(pid, kind, frame):
    p = register(Pic(pid, 100, 120, WALK_PX, sw=room_line(113)))
    if kind == 3:
        p.pad(0, 2.5)
    K = KINDS[kind]
    sw = 4 if frame == 0 else -4
    if kind == 1:
        ph = 4 if frame else -4
        ghost_sheet(p, [(26, 100 + ph), (26, 64), (32, 34), (50, 20), (68, 34), (74, 64), (74, 100 - ph),
                        (66, 94), (58, 104), (50, 96), (42, 104), (34, 96)])
        p.shape(smooth([(28, 66), (16, 74 + sw), (14, 82 + sw), (24, 78)]), '#f2f0ff', shade='#b9b2e0',
                rim=1.5)
        p.shape(smooth([(72, 66), (84, 74 - sw), (86, 82 - sw), (76, 78)]), '#f2f0ff', shade='#b9b2e0',
                rim=1.5)
        head(p, 1, 46, 50, 1.0, look=(0.0, 0.1))
        return p
    skin, cloth = K['skin'], K['cloth']
    look = (0.0, 0.15)
    if kind == 2:  # the blob has no legs: it hops, squashed on one frame and stretched on the other
        up = 0 if frame == 0 else -3
        p.shape(ellipse(38, 112, 8, 4), shade_of(skin), rim=1.5)
        p.shape(ellipse(62, 112, 8, 4), shade_of(skin), rim=1.5)
        for sx in (-1, 1):
            p.shape(smooth([(50 + sx * 22, 70 + up), (50 + sx * 32, 62 + up - (6 if frame else 0)),
                            (50 + sx * 36, 66 + up), (50 + sx * 26, 78 + up)]), skin, rim=1.5)
        w = 25 if frame == 0 else 22
        p.shape(smooth([(50 - w, 108), (50 - w, 80 + up), (50 - w * 0.7, 58 + up), (50, 50 + up),
                        (50 + w * 0.7, 58 + up), (50 + w, 80 + up), (50 + w, 108), (50, 112)]), skin)
        p.fill(ellipse(50, 90 + up / 2, 14, 12), '#d6a8ff', 0.7)
        p.shape(path('M34,68 Q50,78 66,68 L64,76 Q50,84 36,76Z', (34, 68, 66, 84)), cloth, rim=1.5)
        head(p, 2, 50, 40 + up, 1.05, look=look)
        return p
    leg = {3: '#4a5a7a', 0: '#4a5a6a'}.get(kind, '#3a3550')
    if kind == 4:  # long thin legs in long strides
        a = 1 if frame == 0 else -1
        for side in (-1, 1):
            lift = side == a
            x = 50 + side * 7
            p.shape(rrect(x - 4, 84, 8, 22 if lift else 26, 4), leg, rim=1.5, hl=False)
            p.shape(ellipse(x + side * 3, 84 + (22 if lift else 27), 8, 3.6), '#1a1420', rim=1)
    else:
        legs_walk(p, frame, leg, '#2a2233' if kind != 3 else shade_of(skin))
    if kind == 3:  # the werewolf's tail swings behind him
        p.shape(smooth([(60, 84), (76, 80 + sw), (88, 68 + sw), (86, 60 + sw), (80, 70 + sw), (64, 76)]), skin,
                rim=2)
    hand = skin if kind != 4 else '#8fcf6a'
    if kind == 0:  # the zombie holds both arms stiffly out in front, hands drooping
        for sx, dy in ((-1, sw), (1, -sw)):
            p.shape(rrect(50 + (sx * 19 - 6 if sx > 0 else -25), 58 + dy * 0.5, 12, 14, 6), cloth, rim=2)
            p.shape(ellipse(50 + sx * 18, 72 + dy * 0.5, 6, 5), hand, rim=1)
    else:
        # swinging arms behind and in front of the body
        p.shape(rrect(22, 60 + sw, 12, 26, 6), cloth, rim=2)
        p.shape(circle(28, 88 + sw, 5.5), hand, rim=1)
        p.shape(rrect(66, 60 - sw, 12, 26, 6), cloth, rim=2)
        p.shape(circle(72, 88 - sw, 5.5), hand, rim=1)
    torso = [(32, 90), (30, 66), (40, 56), (60, 56), (70, 66), (68, 90), (50, 94)]
    if kind == 4:  # a narrow suit
        torso = [(38, 90), (36, 66), (42, 56), (58, 56), (64, 66), (62, 90), (50, 93)]
        cloth = '#3f7a52'
    p.shape(smooth(torso), cloth)
    if kind == 0:  # the arms reach forward, towards whoever looks at it
        for sx, dy in ((-1, sw), (1, -sw)):
            p.shape(ellipse(50 + sx * 12, 70 + dy * 0.5, 7, 7), cloth, rim=1.5)
            p.shape(ellipse(50 + sx * 12, 77 + dy * 0.5, 5.5, 4.5), hand, rim=1)
    if kind == 3:
        for y in (68, 80):
            p.stroke([(31, y), (69, y)], 2.4, '#8a2a2a', curve=False)
        p.stroke([(50, 57), (50, 93)], 2.4, '#8a2a2a', curve=False)
        p.shape(smooth([(36, 60), (46, 52), (56, 52), (64, 60), (56, 66), (44, 66)]), skin, rim=2)
    if kind == 4:
        p.shape(poly([(44, 56), (50, 70), (56, 56)]), '#f3ead6', rim=1, hl=False)
        p.shape(poly([(42, 58), (50, 62), (42, 66)]), '#e0483c', rim=0.8, sw=2, hl=False)
        p.shape(poly([(58, 58), (50, 62), (58, 66)]), '#e0483c', rim=0.8, sw=2, hl=False)
    if kind == 0:
        p.fill(poly([(40, 90), (44, 82), (48, 90), (52, 83), (56, 91)]), skin)
    if kind == 3:
        head(p, 3, 48, 36, look=look)
    else:
        p.shape(rrect(43, 50, 14, 10, 3), skin if kind != 4 else '#5a8a2a', rim=1)
        head(p, kind, 50, 34, look=look)
    return p


def skeleton_head(p, cx, cy):
    p.shape(smooth([(cx - 20, cy), (cx - 18, cy - 16), (cx, cy - 24), (cx + 18, cy - 16), (cx + 20, cy),
                    (cx + 12, cy + 14), (cx + 10, cy + 24), (cx - 10, cy + 24), (cx - 12, cy + 14)]),
            '#f6f1e2', shade='#c9c0a8')
    p.fill(ellipse(cx - 8, cy + 1, 6.5, 7), INK)
    p.fill(ellipse(cx + 8, cy + 1, 6.5, 7), INK)
    p.fill(circle(cx - 7, cy + 1, 2.2), '#8ef0ff')
    p.fill(circle(cx + 9, cy + 1, 2.2), '#8ef0ff')
    p.fill(poly([(cx - 2, cy + 12), (cx + 2, cy + 12), (cx, cy + 8)]), INK)
    p.stroke([(cx - 9, cy + 18), (cx + 9, cy + 18)], 1.6, curve=False)
    for x in (-6, -2, 2, 6):
        p.stroke([(cx + x, cy + 15), (cx + x, cy + 21)], 1.2, curve=False)


def imp_head(p, cx, cy):
    for sx in (-1, 1):
        p.shape(poly([(cx + sx * 10, cy - 16), (cx + sx * 20, cy - 30), (cx + sx * 19, cy - 12)]),
                '#ffe7c0', rim=1.5)
    p.shape(circle(cx, cy, 20), '#f27a6a', shade='#c4484a')
    p.shape(smooth([(cx - 20, cy - 2), (cx - 16, cy - 16), (cx, cy - 22), (cx + 16, cy - 16),
                    (cx + 20, cy - 2), (cx + 8, cy - 10), (cx - 6, cy - 8)]), '#5a2a4a', rim=2)
    p.eye(cx - 7, cy + 2, 5, look=(0, 0.1))
    p.eye(cx + 7, cy + 2, 5, look=(0, 0.1))
    p.stroke([(cx - 6, cy + 11), (cx, cy + 15), (cx + 6, cy + 11)], 2.2)
    p.fill(ellipse(cx - 13, cy + 9, 3.5, 2), '#ffb3c8')
    p.fill(ellipse(cx + 13, cy + 9, 3.5, 2), '#ffb3c8')


def staff(pid, who, frame):
    """Waiter 0 is a skeleton in a waistcoat, waiter 1 an imp in an apron; frame -1 stands."""
    # room for the imp's horns and the raised cloche's outline
    p = register(Pic(pid, 100, 120, STAFF_PX, sw=room_line(109))).pad(1.2)
    cloth = '#4a4a6e' if who == 0 else '#4a6ac0'
    sw = 0 if frame < 0 else (4 if frame == 0 else -4)
    if frame < 0:
        for x in (41, 59):
            p.shape(rrect(x - 6, 84, 12, 26, 5), '#3a3450' if who == 0 else '#f27a6a', rim=2, hl=False)
            p.shape(ellipse(x, 111, 9, 5), '#1c1826', rim=1.5)
    else:
        legs_walk(p, frame, '#3a3450' if who == 0 else '#f27a6a', '#1c1826')
    if who == 1:  # the imp's tail
        p.stroke([(60, 86), (78, 92), (86, 80)], 3.5, INK)
        p.stroke([(60, 86), (78, 92), (86, 80)], 1.8, '#f27a6a')
        p.shape(poly([(82, 80), (90, 72), (92, 82)]), '#f27a6a', rim=1, sw=2, hl=False)
    arm = '#f6f1e2' if who == 0 else '#f27a6a'
    p.shape(rrect(20, 58 + sw, 11, 28, 5), '#f4f0e6', rim=2)
    p.shape(circle(25, 88 + sw, 5.5), arm, rim=1)
    p.shape(smooth([(32, 92), (30, 64), (40, 54), (60, 54), (70, 64), (68, 92), (50, 96)]), '#f4f0e6')
    if who == 0:
        p.shape(path('M32,92 L30,64 L40,54 L46,54 L50,80 L54,54 L60,54 L70,64 L68,92 L50,96Z',
                     (30, 54, 70, 96)), cloth)
        for y in (68, 78):
            p.fill(circle(50, y + 4, 1.6), GOLD)
    else:
        p.shape(rrect(36, 68, 28, 26, 6), '#fffaf0', rim=2)
        p.fill(rrect(36, 64, 28, 5, 2), '#ffffff')
    p.shape(poly([(42, 54), (50, 58), (42, 62)]), '#d8262e', rim=0.8, sw=2, hl=False)
    p.shape(poly([(58, 54), (50, 58), (58, 62)]), '#d8262e', rim=0.8, sw=2, hl=False)
    p.fill(circle(50, 58, 2.2), '#a01828')
    if frame < 0:
        # standing with a serving tray and its cloche held up
        p.shape(rrect(68, 56, 11, 22, 5), '#f4f0e6', rim=2)
        p.shape(ellipse(80, 54, 18, 4), '#c4ccd6', rim=1.5)
        p.shape(path('M66,52 A14,12 0 0 1 94,52Z', (66, 40, 94, 52)), '#dfe5ec', shade='#9aa3ad')
        p.shape(circle(80, 39, 2.5), '#dfe5ec', rim=0.5, sw=2)
        p.shape(circle(74, 60, 5.5), arm, rim=1)
    else:
        p.shape(rrect(69, 58 - sw, 11, 28, 5), '#f4f0e6', rim=2)
        p.shape(circle(74, 88 - sw, 5.5), arm, rim=1)
    if who == 0:
        skeleton_head(p, 50, 30)
    else:
        imp_head(p, 50, 32)
    return p


def chef(pid, paid):
    """The chefs stand behind the counter, so only the upper body really shows."""
    # the raised spoon reaches left of the box and the toque above it; the counter hides the foot
    p = register(Pic(pid, 100, 124, 441 if paid else 362, sw=3)).pad(4, 3 if paid else 0, 0, 0)
    skin = '#9a7ae6' if paid else '#a6e0d2'
    # toque
    if paid:
        p.shape(rrect(30, 26, 40, 20, 3), '#ffffff', shade='#d8d4e6')
        for x, y, r in ((34, 22, 11), (50, 14, 14), (66, 22, 11)):
            p.shape(circle(x, y, r), '#ffffff', shade='#d8d4e6', rim=2.5)
        p.fill(rrect(31, 34, 38, 10, 2), '#ffffff')
        p.stroke([(30, 36), (70, 36)], 1.4, '#c9c4d8', curve=False)
        p.stroke([(31, 46), (69, 46)], 3, curve=False)
    else:
        p.shape(smooth([(30, 40), (28, 26), (40, 18), (58, 16), (72, 26), (70, 40)]), '#ffffff',
                shade='#d8d4e6')
    # body in a chef's coat
    p.shape(smooth([(14, 124), (16, 92), (28, 76), (50, 72), (72, 76), (84, 92), (86, 124)]), '#fdfbf5',
            shade='#d8d2c4')
    p.stroke([(50, 78), (50, 124)], 2, '#c9c2b0', curve=False)
    for y in (88, 100, 112):
        p.fill(circle(43, y, 2.2), '#d8262e' if paid else '#3a8a5a')
        p.fill(circle(57, y, 2.2), '#d8262e' if paid else '#3a8a5a')
    p.shape(path('M36,76 L50,90 L64,76 L58,72 L50,80 L42,72Z', (36, 72, 64, 90)),
            '#d8262e' if paid else '#3a8a5a', rim=1.5)
    # arms: one with a spoon raised, one on the hip
    p.shape(smooth([(20, 96), (10, 84), (8, 70), (16, 66), (22, 80), (28, 88)]), '#fdfbf5',
            shade='#d8d2c4', rim=2)
    p.shape(circle(12, 64, 7), skin, rim=1.5)
    p.shape(smooth([(80, 96), (92, 100), (94, 110), (84, 112)]), '#fdfbf5', shade='#d8d2c4', rim=2)
    # head
    hx, hy = 50, 54
    p.shape(smooth([(hx - 24, hy + 4), (hx - 22, hy - 16), (hx, hy - 22), (hx + 22, hy - 16),
                    (hx + 24, hy + 4), (hx + 16, hy + 20), (hx, hy + 24), (hx - 16, hy + 20)]), skin)
    if paid:
        # a curled moustache and a proud grin
        p.eye(hx - 9, hy - 4, 5.5, look=(0.1, 0.1))
        p.eye(hx + 9, hy - 4, 5.5, look=(0.1, 0.1))
        p.stroke([(hx - 15, hy - 13), (hx - 4, hy - 12)], 2.6)
        p.stroke([(hx + 4, hy - 12), (hx + 15, hy - 13)], 2.6)
        # a small curled moustache under the nose
        for sd in (-1, 1):
            p.shape(smooth([(hx, hy + 5), (hx + sd * 6, hy + 4), (hx + sd * 12, hy + 6),
                            (hx + sd * 15, hy + 3), (hx + sd * 14, hy + 8), (hx + sd * 8, hy + 10),
                            (hx + sd * 2, hy + 9)], k=0.8), '#3a2a4a', rim=1, sw=2.2, hl=False)
        p.shape(path('M%s,%s Q%s,%s %s,%s Z' % (f(hx - 7), f(hy + 12), f(hx), f(hy + 20), f(hx + 7),
                                                f(hy + 12)), (hx - 7, hy + 12, hx + 7, hy + 16)),
                '#5a2040', rim=0.8, sw=2, hl=False)
        p.fill(ellipse(hx, hy + 15.5, 3, 1.4), '#ff7a92')
        p.shape(ellipse(hx, hy + 1.5, 4, 3.2), mix(skin, '#ffffff', 0.15), rim=1, sw=2, hl=False)
        p.fill(ellipse(hx - 17, hy + 8, 3.5, 2), '#ff9cc6', 0.8)
        p.fill(ellipse(hx + 17, hy + 8, 3.5, 2), '#ff9cc6', 0.8)
        # a sprig of tarragon tucked in the toque band
        p.stroke([(66, 40), (76, 22)], 1.8, '#2e7a3a')
        for t, sd in ((0.3, -1), (0.5, 1), (0.7, -1), (0.9, 1)):
            x, y = 66 + 10 * t, 40 - 18 * t
            p.shape(ellipse(x + sd * 3, y - 1, 4.2, 1.7, rot=-60 + sd * 30), '#5fb84a', rim=0.6, sw=1.4,
                    hl=False)
    else:
        # the young cook: round glasses of steam, freckles, a cheerful open smile
        p.eye(hx - 9, hy - 3, 6, look=(0.1, 0.1))
        p.eye(hx + 9, hy - 3, 6, look=(0.1, 0.1))
        p.shape(path('M%s,%s Q%s,%s %s,%s Z' % (f(hx - 9), f(hy + 8), f(hx), f(hy + 20), f(hx + 9),
                                                f(hy + 8)), (hx - 9, hy + 8, hx + 9, hy + 15)), '#5a2040',
                rim=1, sw=2.4, hl=False)
        p.fill(ellipse(hx, hy + 14, 4, 2), '#ff7a92')
        for x, y in ((-17, 7), (-14, 10), (15, 7), (18, 10)):
            p.fill(circle(hx + x, hy + y, 1.1), '#5a9a8a')
        p.stroke([(hx - 20, hy - 18), (hx - 10, hy - 22), (hx - 14, hy - 14)], 2.2, '#2a6a5a')
    # the spoon in the raised hand
    p.shape(poly([(10, 60), (13, 61), (6, 30), (3, 31)]), '#c99a5a', rim=1, sw=2.4, hl=False)
    p.shape(ellipse(4, 26, 5, 7), '#c4ccd6', rim=1, sw=2.4)
    return p


for k in range(5):
    seated('pal%d' % k, k, False)
    seated('left%d' % k, k, True)
    walker('walk%dx0' % k, k, 0)
    walker('walk%dx1' % k, k, 1)
staff('pal6', 0, -1)
staff('pal7', 1, -1)
for fr in (0, 1):
    staff('walk6x%d' % fr, 0, fr)
    staff('walk7x%d' % fr, 1, fr)
chef('headChef', False)
chef('paidChef', True)
