"""Icons, markers and small props, each in its own box."""
from lib import *


def icon(pid, px, vw=100, vh=100, sw=4, sheet='atlas'):
    return register(Pic(pid, vw, vh, px, sheet=sheet, sw=sw))


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def coin():
    p = icon('coin', 128)
    p.shape(circle(50, 52, 44), '#d9952e', rim=5)
    p.shape(circle(50, 50, 34), '#f4c25a', rim=4)
    p.shape(path('M52,24A24,24 0 1 0 72,62A18,18 0 1 1 52,24Z', (28, 24, 72, 74)), '#fff0b0',
            rim=2, sw=3)
    p.glint(30, 30, 4)


def star(pid='star', empty=False):
    p = icon(pid, 156)
    s = smooth(star_pts(50, 54, 46, 21), k=0.25)
    if empty:
        # Light enough to stand out on the darkest panels, where small stars rate the dishes.
        p.shape(s, '#6f7f77', shade='#4f5c56', hl=False, sw=4)
        p.fill(smooth(star_pts(50, 55, 30, 13), k=0.25), '#34403b', 0.8)
    else:
        p.shape(s, '#ffcb3d', shade='#e08a1e')
        p.glint(38, 40, 4.5)


def gem():
    p = icon('gem', 120)
    p.shape(poly([(20, 38), (34, 16), (66, 16), (80, 38), (50, 88)]), '#c267e6', rim=6)
    p.fill(poly([(20, 38), (80, 38), (50, 88)]), '#8e3ec2', 0.8)
    p.fill(poly([(34, 16), (42, 38), (50, 16)]), '#efb6ff', 0.9)
    p.fill(poly([(42, 38), (58, 38), (50, 88)]), '#b151dd', 0.9)
    p.stroke([(20, 38), (80, 38)], 3)
    p.stroke([(34, 16), (42, 38), (50, 88), (58, 38), (66, 16)], 2.5, curve=False)
    p.flat(poly([(20, 38), (34, 16), (66, 16), (80, 38), (50, 88)]), 'none')
    p.glint(36, 27, 3.5)


def heart(pid='heart', px=250):
    p = icon(pid, px)
    p.shape(path('M50,88 C10,62 6,40 14,28 C24,12 44,16 50,30 C56,16 76,12 86,28 C94,40 90,62 50,88Z',
                 (8, 14, 92, 88)), '#f2546e', shade='#b8304e')
    p.fill(ellipse(30, 34, 8, 5, rot=-35), '#ffd0d8', 0.9)


def gift():
    p = icon('gift', 240)
    p.shape(rrect(14, 44, 72, 46, 6), '#8461ce')
    p.shape(rrect(8, 32, 84, 18, 5), '#a07ee6', rim=3)
    p.fill(rrect(44, 32, 12, 58, 1), '#ffcb3d')
    p.stroke([(44, 34), (44, 88)], 2.5)
    p.stroke([(56, 34), (56, 88)], 2.5)
    p.shape(smooth([(50, 30), (32, 8), (20, 16), (28, 28)]), '#ffcb3d', rim=2)
    p.shape(smooth([(50, 30), (68, 8), (80, 16), (72, 28)]), '#ffcb3d', rim=2)
    p.shape(circle(50, 30, 6), '#f4a92a', rim=1.5)


def plan():
    p = icon('plan', 240).pad(1, 0, 2, 0)
    p.shape(rrect(12, 20, 76, 62, 4), '#3f8fd0')
    for x in range(22, 88, 12):
        p.stroke([(x, 22), (x, 80)], 1, '#9fd4ff', curve=False, opacity=0.5)
    for y in range(30, 82, 12):
        p.stroke([(14, y), (86, y)], 1, '#9fd4ff', curve=False, opacity=0.5)
    p.stroke([(24, 70), (24, 34), (60, 34), (60, 50), (76, 50), (76, 70), (24, 70)], 3.5, '#ffffff',
             curve=False)
    p.stroke([(42, 70), (42, 58)], 3, '#ffffff', curve=False)
    p.shape(rrect(6, 14, 12, 72, 6), '#e9e0c8', rim=2)
    p.shape(rrect(82, 14, 12, 72, 6), '#e9e0c8', rim=2)
    # pencil
    p.shape(poly([(56, 92), (60, 80), (92, 48), (98, 54), (66, 86)]), '#ffcb3d', rim=2, hl=False)
    p.fill(poly([(56, 92), (60, 80), (66, 86)]), '#f4d9b0')


def globe():
    p = icon('globe', 128)
    p.shape(circle(50, 50, 42), '#3fa7d6')
    for pts in (((24, 30), (36, 24), (46, 34), (40, 46), (28, 50), (20, 42)),
                ((56, 56), (70, 52), (80, 62), (70, 80), (58, 74)),
                ((58, 18), (70, 22), (66, 30))):
        p.shape(smooth(list(pts)), '#7cd57a', rim=2, sw=2.5, hl=False)
    p.stroke([(8, 50), (92, 50)], 2, '#e6f6ff', curve=False, opacity=0.6)
    p.stroke([(50, 8), (36, 50), (50, 92)], 2, '#e6f6ff', opacity=0.6)
    p.stroke([(50, 8), (64, 50), (50, 92)], 2, '#e6f6ff', opacity=0.6)
    p.flat(circle(50, 50, 42), 'none')
    p.glint(32, 28, 5, opacity=0.7)


def moon():
    p = icon('moon', 250)
    m = path('M57,6A43,43 0 1 0 93,72A33,33 0 1 1 57,6Z', (6, 6, 93, 93))
    p.shape(m, '#ffe27a', shade='#e5a93a')
    for x, y, r in ((28, 58, 5), (40, 76, 4), (22, 40, 3)):
        p.fill(circle(x, y, r), '#e9b94a', 0.8)
    p.stroke([(30, 48), (36, 45), (42, 48)], 3)
    p.stroke([(32, 64), (40, 68), (48, 64)], 3)


def plus_minus(pid, plus):
    p = icon(pid, 120)
    p.shape(path('M60,66 L70,56 L94,80 Q96,86 90,90 Q86,94 80,90Z', (60, 56, 96, 94)), '#8e6a44',
            rim=2)
    p.shape(circle(42, 42, 32), '#cfe9f2', shade='#8fb4c4')
    p.shape(circle(42, 42, 24), '#eef9ff', rim=2, hl=False, sw=2)
    p.fill(rrect(28, 38, 28, 8, 3), INK)
    if plus:
        p.fill(rrect(38, 28, 8, 28, 3), INK)
    p.glint(30, 28, 4)


def check():
    p = icon('checkFood', 206)
    p.shape(circle(50, 50, 42), '#58c46a', shade='#2f8a4a')
    p.stroke([(28, 52), (44, 66), (72, 34)], 12, INK, curve=False)
    p.stroke([(28, 52), (44, 66), (72, 34)], 6, '#ffffff', curve=False)


def arrow(pid, right):
    p = icon(pid, 110)
    if right:
        p.group('translate(100,0) scale(-1,1)')
        p.flip = True
    p.shape(poly([(12, 50), (52, 14), (52, 34), (88, 34), (88, 66), (52, 66), (52, 86)]),
            '#f3e9cf', shade='#c9b98e')
    if right:
        p.end()
        p.flip = False


def note():
    p = icon('note', 144)
    p.shape(path('M34,74 L34,18 L82,8 L82,64 L76,64 L76,24 L40,32 L40,74Z', (34, 8, 82, 74)),
            '#ffcb3d', rim=2)
    p.shape(ellipse(26, 76, 14, 10, rot=-20), '#ffcb3d', rim=3)
    p.shape(ellipse(70, 66, 14, 10, rot=-20), '#ffcb3d', rim=3)


def petal():
    p = icon('petal', 60, sw=5)
    p.shape(smooth([(50, 8), (80, 30), (78, 66), (50, 92), (22, 66), (20, 30)]), '#ff9cc6',
            shade='#e0649a')
    p.stroke([(50, 20), (50, 70)], 3, '#e0649a')


def spark():
    p = icon('spark', 80, sw=0)
    p.glow(50, 50, 34, 34, '#ffffff', 0.45)
    p.fill(path('M50,2 Q56,44 98,50 Q56,56 50,98 Q44,56 2,50 Q44,44 50,2Z', (2, 2, 98, 98)),
           '#ffffff')
    p.fill(circle(50, 50, 9), '#fffbe6')


def sparkle():
    # the soft pool of light a guest or a table stands in
    p = icon('sparkle', 232, vw=100, vh=50, sw=0)
    k = p.uid('g')
    p.defn('<radialGradient id="%s"><stop offset="0" stop-color="#000000" stop-opacity="0.42"/>'
           '<stop offset="0.7" stop-color="#000000" stop-opacity="0.22"/>'
           '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>' % k)
    p.raw('<ellipse cx="50" cy="25" rx="48" ry="23" fill="url(#%s)"/>' % k)
    p.raw('<ellipse cx="50" cy="25" rx="36" ry="15" fill="none" stroke="#fff2c4" '
          'stroke-opacity="0.22" stroke-width="1.5"/>')


def disc():
    p = icon('disc', 180, sw=0)
    p.fill(circle(50, 50, 48), '#ffffff')
    p.fill(circle(50, 50, 48), '#000000', 0.0)


def ring():
    p = icon('ring', 256, vw=100, vh=70, sw=0)
    p.fill(ellipse(50, 35, 46, 31), INK, 0.55)
    p.raw('<path d="%s" fill="none" stroke="%s" stroke-width="9"/>' % (ellipse(50, 35, 40, 26).d, INK))
    p.raw('<path d="%s" fill="none" stroke="#ffffff" stroke-width="5"/>' % ellipse(50, 35, 40, 26).d)
    p.raw('<path d="%s" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.5" '
          'stroke-dasharray="6 6"/>' % ellipse(50, 35, 30, 18).d)


def lock():
    p = icon('lock', 120)
    p.stroke([(30, 48), (30, 30), (50, 12), (70, 30), (70, 48)], 16, INK)
    p.stroke([(30, 48), (30, 30), (50, 12), (70, 30), (70, 48)], 9, '#b8bfc8')
    p.shape(rrect(16, 44, 68, 48, 10), '#f0b43c', shade='#c57d1e')
    p.fill(circle(50, 62, 7), INK)
    p.fill(rrect(47, 64, 6, 16, 2), INK)


def pause():
    p = icon('pause', 110)
    p.shape(circle(50, 50, 44), '#39483e', shade='#26302c')
    p.shape(rrect(32, 28, 13, 44, 4), '#eee6cf', rim=2, hl=False, sw=3)
    p.shape(rrect(55, 28, 13, 44, 4), '#eee6cf', rim=2, hl=False, sw=3)


def vapor():
    p = icon('vapor', 100, sw=0)
    for x, y, r, o in ((40, 60, 26, 0.55), (62, 50, 24, 0.55), (50, 36, 22, 0.6), (32, 42, 16, 0.5)):
        p.fill(circle(x, y, r), '#f4fbff', o)
    p.fill(circle(44, 44, 10), '#ffffff', 0.5)


def bubble():
    # the round body reaches a little left of the box; the room there centres it in the picture
    p = icon('bubble', 240, vw=100, vh=106).pad(5, 0, 0, 0)
    p.raw('<path d="M50,4 A46,44 0 1 0 64,88 L88,102 L82,80 A46,44 0 0 0 50,4Z" fill="#fffaf0" '
          'stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (INK, f(room_line(134))))
    p.fill(path('M20,70 A40,38 0 0 0 70,86 L70,88 A46,44 0 0 1 12,60Z', (12, 60, 70, 88)),
           '#d8cfb8', 0.8)
    p.fill(ellipse(26, 24, 8, 4, rot=-40), '#ffffff')


def crown():
    p = icon('vipCrown', 240, vw=100, vh=76).pad(2.5, 0)
    c = poly([(10, 62), (6, 18), (30, 40), (50, 8), (70, 40), (94, 18), (90, 62)])
    p.shape(c, '#ffcb3d', shade='#d68a1c')
    p.shape(rrect(8, 58, 84, 14, 5), '#f0a92a', rim=2)
    for x, col in ((30, '#f2546e'), (50, '#5fc8f0'), (70, '#8ee04a')):
        p.shape(circle(x, 65, 4.5), col, rim=1, sw=2.5, hl=False)
    for x, y in ((6, 18), (50, 8), (94, 18)):
        p.shape(circle(x, y, 5.5), '#fff0b0', rim=1, sw=3)


def wisp():
    p = icon('wisp', 250, vw=100, vh=110, sw=3.5)
    p.glow(50, 58, 44, 46, '#7fe5ff', 0.3)
    body = smooth([(50, 6), (62, 24), (76, 34), (80, 56), (70, 80), (56, 92), (54, 104), (44, 92),
                   (28, 82), (20, 58), (26, 36), (40, 28)])
    p.shape(body, '#9ff7ef', shade='#4fb8d8')
    p.fill(smooth([(50, 40), (64, 52), (62, 70), (50, 78), (38, 70), (36, 52)]), '#e8fffb', 0.85)
    p.eye(42, 60, 5.5, look=(0.1, 0.1), white=INK, pupil=INK)
    p.glint(40.5, 58.5, 1.8)
    p.eye(58, 60, 5.5, look=(0.1, 0.1), white=INK, pupil=INK)
    p.glint(56.5, 58.5, 1.8)
    p.stroke([(45, 70), (50, 73), (55, 70)], 2.5)


def bat():
    p = icon('bat', 180, vw=110, vh=70, sw=3.5)
    wing = [(52, 30), (34, 8), (24, 16), (4, 14), (12, 30), (6, 44), (22, 40), (30, 50), (42, 40)]
    p.shape(poly(wing), '#4a3a6a', shade='#2c2244')
    p.shape(poly(mirror_pts(wing, 55)), '#4a3a6a', shade='#2c2244')
    p.shape(ellipse(55, 38, 15, 17), '#5b4880')
    p.shape(poly([(44, 26), (42, 10), (52, 22)]), '#5b4880', rim=1, hl=False)
    p.shape(poly([(66, 26), (68, 10), (58, 22)]), '#5b4880', rim=1, hl=False)
    p.eye(49, 34, 4.5, look=(-0.3, 0.1), white='#ffe27a')
    p.eye(61, 34, 4.5, look=(-0.3, 0.1), white='#ffe27a')
    p.fill(poly([(50, 44), (53, 44), (51.5, 48)]), '#ffffff')
    p.fill(poly([(57, 44), (60, 44), (58.5, 48)]), '#ffffff')


def rat():
    p = icon('rat', 230, vw=120, vh=80, sw=3.5).pad(2.2, 0, 0, 0)
    p.stroke([(96, 58), (110, 50), (116, 36), (108, 26)], 4.5, INK)
    p.stroke([(96, 58), (110, 50), (116, 36), (108, 26)], 2, '#e8a0a8')
    p.shape(smooth([(20, 56), (34, 36), (62, 28), (88, 36), (100, 56), (90, 66), (40, 66)]), '#9b96a8')
    p.shape(circle(44, 30, 12), '#9b96a8', rim=2)
    p.fill(circle(44, 30, 6.5), '#f2a6b2')
    p.fill(smooth([(40, 58), (60, 50), (80, 56), (70, 64), (48, 64)]), '#c9c4d2', 0.7)
    p.shape(smooth([(6, 52), (18, 42), (30, 44), (32, 58), (18, 62)]), '#a9a4b6', rim=2, hl=False)
    p.shape(circle(6, 52, 3.5), '#f27a92', rim=0.8, sw=2.5, hl=False)
    p.eye(22, 48, 4, look=(-0.3, 0))
    for dy in (-4, 0, 4):
        p.stroke([(10, 54), (0, 54 + dy * 1.5)], 1.2)
    for x in (36, 58, 80):
        p.shape(ellipse(x, 67, 6, 3.5), '#f2a6b2', rim=0.8, sw=2.5, hl=False)
    p.shape(poly([(30, 46), (36, 52), (40, 46)]), '#f4d03f', rim=0.6, sw=2, hl=False)


def flame(pid='flame', px=222):
    p = icon(pid, px, sw=4)
    p.shape(smooth([(50, 96), (22, 82), (16, 56), (28, 34), (34, 46), (40, 20), (54, 4), (58, 26),
                    (70, 20), (72, 36), (84, 52), (82, 80)]), '#ff6a1a', shade='#d8361e')
    p.shape(smooth([(50, 92), (32, 80), (30, 62), (40, 50), (46, 58), (52, 40), (62, 54), (68, 66),
                    (66, 82)]), '#ffb020', rim=3, sw=0)
    p.fill(smooth([(50, 90), (40, 80), (42, 68), (50, 60), (58, 70), (58, 82)]), '#fff0a0')


def sponge():
    p = icon('sponge', 150, sw=4)
    for x, y, r in ((24, 24, 10), (74, 18, 8), (86, 40, 6), (14, 46, 6)):
        p.shape(circle(x, y, r), '#e6fbff', shade='#9fd4ea', sw=2.5)
        p.glint(x - r * 0.35, y - r * 0.35, r * 0.25)
    p.shape(rrect(12, 42, 76, 46, 12), '#ffd84a', shade='#e0a21e')
    p.fill(rrect(12, 42, 76, 14, 7), '#4fba6a')
    p.flat(rrect(12, 42, 76, 46, 12), 'none')
    for x, y in ((28, 68), (46, 74), (66, 66), (74, 80), (36, 82)):
        p.fill(circle(x, y, 3), '#c58a18')


def tool():
    p = icon('tool', 140, sw=4).pad(3, 0)
    p.shape(path('M20,8 A20,20 0 1 0 40,34 L80,76 A8,8 0 0 0 92,64 L52,22 A20,20 0 0 0 26,6 L34,20 '
                 'L28,30 L16,28Z', (4, 6, 94, 80)), '#c4ccd6', shade='#7d8896')
    p.shape(path('M58,52 L88,82 A8,8 0 0 1 76,94 L46,64Z', (46, 52, 92, 94)), '#e0483c', rim=2)


def sauce():
    p = icon('sauce', 120, vw=80, vh=100, sw=4)
    p.shape(poly([(32, 4), (48, 4), (44, 18), (36, 18)]), '#f3e9cf', rim=1.5, hl=False)
    p.shape(rrect(28, 16, 24, 12, 4), '#eee6cf', rim=2)
    p.shape(smooth([(24, 30), (56, 30), (66, 48), (64, 86), (40, 96), (16, 86), (14, 48)]),
            '#d8262e', shade='#9a1428')
    p.shape(rrect(20, 52, 40, 26, 6), '#fff4d6', rim=2)
    p.fill(smooth([(40, 58), (48, 66), (40, 74), (32, 66)]), '#f4a92a')


def ladle():
    p = icon('ladle', 170, vw=100, vh=110, sw=4)
    p.shape(poly([(78, 4), (86, 10), (40, 70), (32, 64)]), '#c99a5a', shade='#8e6434', rim=2)
    p.shape(path('M10,66 A24,20 0 0 0 58,70 L58,66 Z', (10, 60, 58, 90)), '#c4ccd6', shade='#7d8896')
    p.shape(ellipse(34, 66, 24, 7), '#7d8896', rim=1.5, hl=False)
    p.fill(ellipse(34, 67, 18, 4), '#e6532d', 0.9)


def kettle():
    p = icon('kettle', 220, vw=120, vh=100, sw=4)
    p.soft_shadow(60, 92, 44, 6)
    p.stroke([(22, 36), (12, 30), (8, 44), (20, 52)], 9, INK)
    p.stroke([(22, 36), (12, 30), (8, 44), (20, 52)], 4, '#b86a34')
    p.stroke([(98, 36), (108, 30), (112, 44), (100, 52)], 9, INK)
    p.stroke([(98, 36), (108, 30), (112, 44), (100, 52)], 4, '#b86a34')
    p.shape(path('M18,34 L102,34 Q104,84 88,90 L32,90 Q16,84 18,34Z', (16, 34, 104, 90)), '#d27a3c',
            shade='#9a4a24')
    p.fill(rrect(22, 48, 76, 6, 3), '#f0a060', 0.7)
    p.shape(rrect(12, 28, 96, 10, 5), '#e89450', rim=2)
    # an orange soup under a lid set ajar: nothing like the green slime stew of the dish cards
    p.shape(smooth([(22, 30), (40, 22), (60, 24), (80, 20), (98, 30)]), '#f08a3c', rim=2, sw=3)
    p.shape(path('M30,26 Q58,2 92,18 L90,24 Q58,10 32,30Z', (30, 6, 92, 30)), '#e89450', shade='#9a4a24', rim=2)
    p.shape(circle(62, 10, 4), '#f0c070', rim=1, sw=2.4)
    p.shape(circle(26, 24, 3), '#ffc078', rim=0.8, sw=2, hl=False)


for fn in (coin, gem, gift, plan, globe, moon, check, note, petal, spark, sparkle, disc, ring, lock,
           pause, vapor, bubble, crown, wisp, bat, rat, sponge, tool, sauce, ladle, kettle):
    fn()
star()
star('emptyStar', empty=True)
heart()
plus_minus('plus', True)
plus_minus('minus', False)
arrow('foodPrev', False)
arrow('foodNext', True)
flame()
