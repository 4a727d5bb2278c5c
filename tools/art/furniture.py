"""Tables, chairs, the two catalogue sets and the eight decorations."""
from lib import *

WOOD = '#a8703e'
WOOD_DARK = '#6e4428'
VELVET = '#7a3a9a'


def table_art(p, special, ox=0, oy=0, s=1.0):
    def X(x):
        return ox + x * s

    def Y(y):
        return oy + y * s
    top = '#b87a44' if not special else '#5a2a6a'
    # legs first, then the apron and the top
    for x in (22, 78):
        p.shape(rrect(X(x - 4), Y(24), 8 * s, 34 * s, 3 * s), WOOD_DARK, rim=1.5 * s, hl=False)
        p.shape(ellipse(X(x), Y(58), 6 * s, 3 * s), '#4a2c1a', rim=0.8 * s, hl=False)
    p.shape(rrect(X(47), Y(24), 6 * s, 34 * s, 3 * s), WOOD_DARK, rim=1.5 * s, hl=False)
    if special:
        p.shape(path('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z' % (
            f(X(6)), f(Y(18)), f(X(10)), f(Y(44)), f(X(30)), f(Y(50)), f(X(50)), f(Y(44)),
            f(X(70)), f(Y(50)), f(X(90)), f(Y(44)), f(X(94)), f(Y(18))),
                     (X(6), Y(18), X(94), Y(50))), '#8a3aa8', shade='#5a2070')
        p.stroke([(X(10), Y(42)), (X(30), Y(48)), (X(50), Y(42)), (X(70), Y(48)), (X(90), Y(42))],
                 2.4 * s, GOLD)
    else:
        p.shape(rrect(X(8), Y(16), 84 * s, 12 * s, 5 * s), WOOD_DARK, rim=2 * s, hl=False)
    p.shape(ellipse(X(50), Y(17), 46 * s, 13 * s), top if not special else '#9a4ab8',
            shade=shade_of(top) if not special else '#6a2a80', rim=3 * s)
    if special:
        p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            ellipse(X(50), Y(17), 40 * s, 10 * s).d, GOLD, f(1.6 * s)))
    else:
        p.fill(ellipse(X(50), Y(16), 30 * s, 7.5 * s), '#f4ead4', 0.95)
        p.raw('<path d="%s" fill="none" stroke="#d8c49a" stroke-width="%s" stroke-dasharray="%s %s"/>'
              % (ellipse(X(50), Y(16), 27 * s, 6.4 * s).d, f(1.2 * s), f(2 * s), f(2 * s)))
        for t in range(3):
            x = 26 + t * 8
            p.stroke([(X(x), Y(20)), (X(x + 18), Y(22))], 0.9 * s, '#d08a4a', opacity=0.5)


def desk(pid, special):
    # the candle flame of the special table rises above the box: room above and below keeps the
    # table where it stands
    p = register(Pic(pid, 100, 64, 302, sw=room_line(151)))
    if special:
        p.pad(0, 9)
    table_art(p, special)
    if special:
        # a candle and a rose make the special table
        p.shape(rrect(26, 2, 6, 14, 2), '#fff4dc', rim=1, sw=2.4, hl=False)
        p.glow(29, 0, 8, 8, '#ffd84a', 0.8)
        p.shape(ellipse(29, 0, 2, 3.4), '#ffb020', rim=0.5, sw=1.6, hl=False)
        p.shape(circle(70, 12, 4), '#e0304a', rim=1, sw=2.2)
        p.stroke([(70, 15), (71, 20)], 1.6, '#3a8a3a')
    return p


def chair_art(p, special, ox=0, oy=0, s=1.0):
    def X(x):
        return ox + x * s

    def Y(y):
        return oy + y * s
    wood = WOOD if not special else '#4a2a5a'
    pad = '#c8443c' if not special else VELVET
    # back legs, seat, front legs and the backrest on the left
    p.shape(rrect(X(22), Y(56), 6 * s, 34 * s, 2.5 * s), shade_of(wood), rim=1 * s, hl=False)
    p.shape(rrect(X(70), Y(56), 6 * s, 30 * s, 2.5 * s), shade_of(wood), rim=1 * s, hl=False)
    p.shape(rrect(X(14), Y(6), 14 * s, 60 * s, 6 * s), wood, rim=2.5 * s)
    p.shape(rrect(X(17), Y(12), 8 * s, 40 * s, 4 * s), pad, rim=1.5 * s, sw=2 * s)
    if special:
        p.shape(circle(X(21), Y(6), 5 * s), GOLD, rim=1 * s, sw=2.4 * s)
    p.shape(smooth([(X(16), Y(52)), (X(60), Y(48)), (X(86), Y(52)), (X(84), Y(62)), (X(16), Y(64))]),
            pad, rim=3 * s)
    p.shape(rrect(X(14), Y(60), 74 * s, 7 * s, 3 * s), wood, rim=1.5 * s, hl=False)
    p.shape(rrect(X(16), Y(64), 7 * s, 26 * s, 3 * s), wood, rim=1.5 * s, hl=False)
    p.shape(rrect(X(78), Y(64), 7 * s, 26 * s, 3 * s), wood, rim=1.5 * s, hl=False)
    if special:
        for x in (30, 50, 70):
            p.fill(circle(X(x), Y(56), 1.5 * s), GOLD)


def chair(pid, special, right):
    p = register(Pic(pid, 100, 92, 268, sw=room_line(134)))
    if special:
        p.pad(0, 2)  # the gold knob on the backrest
    if right:
        p.group('translate(100,0) scale(-1,1)')
        p.flip = True
    chair_art(p, special)
    if right:
        p.end()
        p.flip = False
    return p


def item_set(pid, special):
    p = register(Pic(pid, 100, 83, 205, sw=3))
    p.soft_shadow(52, 76, 44, 6, 0.3)
    chair_art(p, special, ox=2, oy=10, s=0.72)
    table_art(p, special, ox=30, oy=36, s=0.68)
    if special:
        p.shape(poly([(58, 22), (56, 8), (64, 15), (70, 4), (76, 15), (84, 8), (82, 22)]), GOLD,
                shade='#c88a2a', rim=2)
    return p


def item(k, px=310):
    p = register(Pic('item%d' % k, 100, 83, px, sw=room_line(155)))
    # the tarragon and the clock's tip reach above the box; as much room below keeps them in place
    if k in (5, 8):
        p.pad(0, 9 if k == 5 else 2)
    return p


def bookshelf():
    p = item(3)
    p.soft_shadow(50, 76.5, 36, 5)
    p.shape(rrect(20, 6, 60, 74, 5), '#6e4428', shade='#4a2c1a')
    for y in (14, 36, 58):
        p.shape(rrect(25, y, 50, 18, 2), '#2a1c16', rim=1, hl=False)
    colours = ['#c8443c', '#3f8fd0', '#e7b665', '#7a3a9a', '#4fba6a', '#f27a92']
    x = 27
    for i, w in enumerate((6, 5, 7, 5, 6, 8)):
        h = 14 + (i % 3)
        p.shape(rrect(x, 32 - h, w, h, 1), colours[i], rim=1, sw=1.8, hl=False)
        x += w + 1
    # potion bottles on the middle shelf, a skull and a candle on the bottom one
    for x, c in ((32, '#8ee04a'), (46, '#f27a92'), (60, '#7fe5ff')):
        p.shape(circle(x, 49, 5.5), c, rim=1.2, sw=2)
        p.shape(rrect(x - 2, 38, 4, 7, 1), c, rim=0.5, sw=1.8, hl=False)
        p.shape(rrect(x - 2.5, 36, 5, 3, 1), '#c99a5a', rim=0.5, sw=1.6, hl=False)
    p.shape(smooth([(30, 74), (30, 66), (36, 62), (42, 66), (42, 74)]), '#f6f1e2', rim=1, sw=2)
    p.fill(circle(34, 68, 1.8), INK)
    p.fill(circle(39, 68, 1.8), INK)
    p.shape(rrect(58, 64, 6, 12, 1), '#fff4dc', rim=0.8, sw=1.8, hl=False)
    p.glow(61, 61, 6, 6, '#ffd84a', 0.8)
    p.shape(ellipse(61, 61, 1.6, 2.6), '#ffb020', rim=0.3, sw=1.2, hl=False)
    p.shape(rrect(16, 2, 68, 7, 3), '#8a5a36', rim=1.5)


def gramophone():
    p = item(4)
    p.soft_shadow(44, 76.5, 30, 5)
    p.shape(rrect(22, 50, 44, 26, 4), '#7a4a2a', shade='#4a2c1a')
    p.fill(rrect(26, 56, 36, 4, 2), GOLD, 0.8)
    p.shape(ellipse(44, 50, 24, 6), '#2a1c16', rim=1.5, hl=False)
    p.fill(ellipse(44, 50, 6, 1.8), '#c8443c')
    p.stroke([(54, 50), (62, 36), (64, 28)], 4.5, INK)
    p.stroke([(54, 50), (62, 36), (64, 28)], 2.2, GOLD)
    horn = path('M60,32 Q64,24 70,18 L92,2 Q98,12 94,22 Q90,28 82,26 L66,30Z', (60, 2, 98, 32))
    p.shape(horn, '#e7b665', shade='#b8802e')
    p.shape(ellipse(88, 12, 6, 11, rot=30), '#7a4a2a', rim=1, hl=False)


def herb_pot():
    p = item(5)
    p.soft_shadow(50, 76.5, 28, 5)
    # a bubbling pot of fresh tarragon: the kitchen smells of it and cooks faster
    for ang, l in ((-30, 40), (-12, 50), (8, 52), (26, 42), (-46, 30), (42, 30)):
        a = math.radians(ang - 90)
        x1, y1 = 50 + l * math.cos(a), 48 + l * math.sin(a)
        p.stroke([(50, 48), ((50 + x1) / 2, (48 + y1) / 2 + 2), (x1, y1)], 2, '#2e6a3a')
        for t in (0.4, 0.6, 0.8, 1.0):
            x, y = 50 + (x1 - 50) * t, 48 + (y1 - 48) * t
            for sd in (-1, 1):
                p.shape(ellipse(x + sd * 3.5, y + 1, 5, 1.8, rot=ang + sd * 35), '#6ac45a', rim=0.6,
                        sw=1.4, hl=False)
    p.shape(path('M26,48 L30,76 Q50,82 70,76 L74,48Z', (26, 48, 74, 82)), '#c8603a', shade='#8e3a22')
    p.shape(rrect(22, 44, 56, 9, 4), '#e07a4a', rim=2)
    p.fill(smooth([(44, 60), (50, 56), (56, 60), (50, 70)]), '#f4d9b0', 0.9)


def open_sign():
    p = item(6)
    p.soft_shadow(40, 76.5, 22, 4)
    # a lamp post with a swinging "open" board: guests find the cafe sooner
    p.shape(rrect(36, 14, 6, 62, 2), '#3a3550', rim=1.5)
    p.shape(rrect(30, 72, 18, 6, 2), '#3a3550', rim=1)
    p.stroke([(40, 18), (62, 14), (70, 20)], 4.5, INK)
    p.stroke([(40, 18), (62, 14), (70, 20)], 2.4, '#5a5470')
    p.glow(71, 24, 18, 18, '#ffd84a', 0.7)
    p.shape(path('M64,20 L78,20 L76,30 L66,30Z', (64, 20, 78, 30)), '#ffe27a', shade='#e7b665', rim=1.5)
    p.stroke([(48, 40), (48, 46)], 1.6)
    p.stroke([(70, 40), (70, 46)], 1.6)
    p.shape(rrect(40, 46, 38, 20, 4), '#8461ce', shade='#5a3a9a')
    # a steaming cup on the board: the cafe is open
    p.shape(path('M52,52 L66,52 L64,62 Q59,64 54,62Z', (52, 52, 66, 64)), '#fff4dc', rim=1, sw=1.8,
            hl=False)
    p.stroke([(66, 54), (69, 55), (66, 59)], 1.6, '#fff4dc')
    p.stroke([(56, 50), (57, 48), (56, 46)], 1.2, '#fff4dc')
    p.stroke([(61, 50), (62, 48), (61, 46)], 1.2, '#fff4dc')
    p.fill(circle(45, 56, 1.8), '#ffe27a')
    p.fill(circle(73, 56, 1.8), '#ffe27a')


def blossom():
    p = item(7)
    p.soft_shadow(50, 77.5, 26, 4)
    # a small cherry tree in a pot; its petals fall around it
    p.shape(path('M36,62 L40,78 L60,78 L64,62Z', (36, 62, 64, 78)), '#4a6ac0', shade='#2e4a90')
    p.shape(rrect(33, 58, 34, 7, 3), '#5a7ad0', rim=1.5)
    p.shape(path('M47,60 Q46,46 38,36 L42,33 Q50,42 51,50 Q55,38 63,32 L66,35 Q56,45 54,60Z',
                 (38, 32, 66, 60)), '#6e4428', rim=1.5, hl=False)
    crown = smooth([(14, 30), (18, 14), (32, 6), (50, 2), (68, 6), (82, 14), (86, 30), (76, 40),
                    (62, 38), (50, 42), (38, 38), (24, 40)])
    p.shape(crown, '#ffb3d4', shade='#e0709e')
    for x, y, r in ((26, 20, 5), (44, 12, 6), (62, 14, 5), (74, 26, 5), (36, 30, 4.5), (56, 28, 5)):
        p.fill(circle(x, y, r), '#ff8cbc')
        p.fill(circle(x - r * 0.3, y - r * 0.3, r * 0.35), '#fff0f6')
    p.flat(crown, 'none')


def clock():
    p = item(8)
    p.soft_shadow(56, 77.5, 22, 4)
    # a tall crooked clock that stretches the night by ten seconds
    p.shape(path('M42,78 L40,30 L48,14 L58,4 L66,8 L72,26 L72,78Z', (40, 4, 72, 78)), '#5a2a4a',
            shade='#3a1a30')
    p.shape(circle(56, 30, 11), '#f4ead4', rim=2)
    for i in range(12):
        a = math.radians(i * 30)
        p.fill(circle(56 + 8.5 * math.sin(a), 30 - 8.5 * math.cos(a), 0.9), INK)
    p.stroke([(56, 30), (56, 23)], 1.8, curve=False)
    p.stroke([(56, 30), (61, 32)], 1.8, curve=False)
    p.shape(rrect(48, 46, 16, 26, 6), '#2a1424', rim=1, hl=False)
    p.stroke([(56, 46), (53, 62)], 1.4, GOLD)
    p.shape(circle(53, 64, 3.5), GOLD, rim=0.8, sw=2)
    p.shape(circle(64, 3.5, 2.5), GOLD, rim=0.5, sw=1.8)


def samovar():
    p = item(9)
    p.soft_shadow(50, 76.5, 26, 5)
    # a brass tea urn and a slice of cake: desserts sell better beside it
    p.shape(rrect(34, 70, 32, 6, 2), '#8e6434', rim=1)
    p.shape(smooth([(34, 70), (30, 46), (36, 22), (50, 16), (64, 22), (70, 46), (66, 70)]), '#e0a84a',
            shade='#a8702a')
    p.fill(rrect(34, 40, 32, 4, 2), '#fff0b0', 0.6)
    p.shape(rrect(42, 6, 16, 12, 4), '#e0a84a', shade='#a8702a', rim=2)
    p.shape(circle(50, 5, 3), '#e0a84a', rim=0.6, sw=2)
    p.stroke([(30, 36), (22, 40), (24, 52), (31, 52)], 4, INK)
    p.stroke([(30, 36), (22, 40), (24, 52), (31, 52)], 2, '#e0a84a')
    p.stroke([(70, 36), (78, 40), (76, 52), (69, 52)], 4, INK)
    p.stroke([(70, 36), (78, 40), (76, 52), (69, 52)], 2, '#e0a84a')
    p.shape(rrect(46, 52, 18, 5, 2), '#a8702a', rim=1, hl=False)
    p.shape(rrect(60, 50, 4, 9, 1), '#c8443c', rim=0.5, sw=1.8, hl=False)
    p.shape(poly([(74, 76), (96, 72), (96, 64), (80, 62)]), '#f6bfd6', shade='#d88aa8', rim=1.5)
    p.fill(circle(86, 62, 2.5), '#e0304a')


def cat():
    p = item(10)
    p.soft_shadow(50, 76.5, 32, 5)
    # a black cat curled on a cushion, waiting to be petted
    p.shape(smooth([(16, 72), (22, 58), (50, 54), (78, 58), (84, 72), (50, 80)]), '#8461ce',
            shade='#5a3a9a')
    p.fill(circle(22, 66, 2), GOLD)
    p.fill(circle(78, 66, 2), GOLD)
    p.stroke([(70, 60), (86, 52), (90, 38), (82, 32)], 7, INK)
    p.stroke([(70, 60), (86, 52), (90, 38), (82, 32)], 3.6, '#3a3450')
    p.shape(smooth([(28, 62), (30, 44), (44, 36), (62, 40), (72, 52), (70, 64), (48, 68)]), '#3a3450',
            shade='#221e30')
    for sx in (-1, 1):
        p.shape(poly([(40 + sx * 8, 22), (40 + sx * 13, 8), (40 + sx * 2, 16)]), '#3a3450', rim=1)
        p.fill(poly([(40 + sx * 8.5, 19), (40 + sx * 11.5, 11), (40 + sx * 4, 16)]), '#f27a92')
    p.shape(ellipse(40, 28, 15, 13), '#3a3450', shade='#221e30')
    p.eye(34, 27, 4.2, white='#c5f58a', look=(0.1, 0))
    p.eye(46, 27, 4.2, white='#c5f58a', look=(0.1, 0))
    p.fill(poly([(38.5, 32), (41.5, 32), (40, 34)]), '#f27a92')
    p.stroke([(37, 35), (40, 36.5), (43, 35)], 1.4, '#a89ec0')
    for dy in (-1.5, 1.5):
        p.stroke([(30, 33 + dy), (20, 32 + dy * 2)], 0.9, '#a89ec0')
        p.stroke([(50, 33 + dy), (60, 32 + dy * 2)], 0.9, '#a89ec0')
    p.shape(ellipse(32, 64, 6, 3.5), '#3a3450', rim=1, hl=False)
    p.shape(ellipse(46, 66, 6, 3.5), '#3a3450', rim=1, hl=False)


desk('desk0', False)
desk('desk1', True)
chair('chair0', False, False)
chair('chair1', True, False)
chair('right0', False, True)
chair('right1', True, True)
item_set('item1', False)
item_set('item2', True)
for fn in (bookshelf, gramophone, herb_pot, open_sign, blossom, clock, samovar, cat):
    fn()
