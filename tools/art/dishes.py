"""The eight dishes and the five realm desserts, each in a 100 x 100 box."""
from lib import *

PX = 286  # the prep dialog draws a dish 143 units wide


def dish(pid):
    return register(Pic(pid, 100, 100, PX, sw=3.6))


def plate(p, cx=50, cy=84, rx=44, ry=11, col='#e9e2d0'):
    p.shape(ellipse(cx, cy, rx, ry), col, rim=3)
    p.fill(ellipse(cx, cy - 1.5, rx * 0.72, ry * 0.55), shade_of(col), 0.35)


def burger():
    p = dish('food0')
    plate(p)
    # bottom bun, patty, cheese, lettuce, top bun with a pair of monster eyes
    p.shape(smooth([(14, 70), (50, 66), (86, 70), (84, 80), (50, 84), (16, 80)]), '#d98b3e')
    p.shape(smooth([(12, 62), (50, 57), (88, 62), (88, 70), (50, 74), (12, 70)]), '#6b3a2a')
    p.shape(poly([(14, 57), (86, 57), (80, 66), (72, 60), (63, 68), (52, 60), (42, 67), (33, 60),
                  (24, 66)]), '#f4c542', rim=2)
    p.shape(smooth([(10, 54), (22, 49), (34, 55), (46, 49), (58, 55), (70, 49), (82, 55), (90, 53),
                    (88, 60), (50, 61), (12, 60)]), '#7cc557', rim=2)
    p.shape(smooth([(12, 52), (18, 32), (50, 22), (82, 32), (88, 52), (50, 55)]), '#e99a45')
    for x, y in ((30, 33), (44, 28), (58, 30), (70, 36), (38, 41), (62, 42)):
        p.fill(ellipse(x, y, 1.8, 1.1), '#fff3c8')
    # little horns make it the ogre's burger
    p.shape(poly([(24, 33), (18, 18), (32, 28)]), '#f3ead6', rim=1)
    p.shape(poly([(76, 33), (82, 18), (68, 28)]), '#f3ead6', rim=1)
    p.eye(41, 39, 6.5, look=(0.2, 0.2))
    p.eye(59, 39, 6.5, look=(0.2, 0.2))


def shake():
    p = dish('food1').pad(0, 2.5)
    a, b = REALMS[0]
    p.soft_shadow(50, 92, 26, 5)
    # glass
    p.shape(poly([(28, 34), (72, 34), (64, 90), (36, 90)]), '#b8a3e8', rim=3)
    p.fill(poly([(31, 44), (69, 44), (63, 86), (37, 86)]), a)
    p.fill(poly([(31, 44), (69, 44), (68, 50), (32, 50)]), b, 0.8)
    p.fill(poly([(34, 48), (39, 48), (41, 84), (38, 84)]), '#ffffff', 0.35)
    p.flat(poly([(28, 34), (72, 34), (64, 90), (36, 90)]), 'none')
    # cream and the crescent moon biscuit
    p.shape(smooth([(24, 36), (30, 26), (42, 22), (52, 14), (62, 20), (72, 26), (76, 36), (50, 40)]),
            '#fff6ea', rim=2)
    p.shape(path('M62,4A12,12 0 1 0 74,22A9,9 0 1 1 62,4Z', (52, 4, 76, 28)), '#ffd86b', rim=2)
    # straw
    p.shape(poly([(40, 26), (30, 2), (35, 1), (45, 24)]), b, rim=1, hl=False)
    p.fill(circle(50, 20, 2.4), '#ff5e8a')
    p.stroke([(49.5, 18), (52, 10)], 1.4)


def ramen():
    p = dish('food2')
    # chopsticks behind the bowl
    p.shape(poly([(58, 40), (94, 6), (97, 9), (63, 44)]), '#c58b4e', rim=1, hl=False)
    p.shape(poly([(52, 42), (84, 3), (88, 5), (57, 45)]), '#d89c5a', rim=1, hl=False)
    # bowl
    p.shape(path('M8,52 Q10,92 50,92 Q90,92 92,52Z', (8, 52, 92, 92)), '#c83a3a')
    p.fill(path('M14,64 Q50,72 86,64 L84,70 Q50,78 16,70Z', (14, 64, 86, 78)), '#ffd27a', 0.9)
    p.shape(ellipse(50, 52, 42, 12), '#f07a2c', rim=2, hl=False)
    # noodles, egg, fishcake and the chilli
    for i, y in enumerate((47, 51, 55)):
        p.stroke([(18, y), (30, y - 4), (42, y + 2), (56, y - 4), (70, y + 2), (82, y - 2)], 2.6,
                 '#ffe3a0')
    p.shape(ellipse(34, 50, 10, 6.5), '#ffffff', rim=1.5)
    p.fill(circle(35, 50, 4.3), '#ffb020')
    p.shape(circle(64, 50, 6.5), '#fff4f4', rim=1.2, hl=False)
    p.stroke([(60, 50), (62, 47), (65, 51), (68, 48)], 1.6, '#f06292')
    # a flame licking up from the broth: it is fire ramen
    p.shape(smooth([(44, 42), (40, 30), (46, 20), (48, 28), (54, 14), (58, 28), (62, 24), (60, 38),
                    (54, 44)]), '#ff8a1e', rim=2)
    p.fill(smooth([(48, 41), (47, 34), (51, 29), (53, 34), (56, 31), (56, 39)]), '#ffe066')


def pizza():
    p = dish('food3')
    plate(p, cy=82, rx=46, ry=12, col='#d9d4c4')
    p.shape(circle(50, 52, 38), '#e0a04a', rim=3)
    p.shape(circle(50, 52, 31), '#e6532d', rim=2, hl=False)
    p.fill(smooth([(26, 46), (34, 30), (52, 23), (70, 30), (78, 48), (72, 68), (52, 78), (30, 70)]),
           '#ffd65a')
    for x, y in ((30, 60), (66, 66), (46, 34)):
        p.fill(circle(x, y, 3.2), '#b33a22')
    for x, y in ((38, 70), (72, 42), (56, 74)):
        p.fill(ellipse(x, y, 3, 1.6), '#5a9a3a')
    # eyeball toppings, each looking a different way
    for x, y, lk in ((38, 46, (0.3, 0.1)), (62, 40, (-0.2, 0.3)), (56, 60, (0.1, -0.3))):
        p.shape(circle(x, y, 8.2), '#fbf7ec', rim=1.6, sw=2.6)
        p.stroke([(x - 7, y + 2), (x - 4, y + 1)], 1, '#e0443a')
        p.fill(circle(x + lk[0] * 8, y + lk[1] * 8, 4.4), '#3aa7c9')
        p.fill(circle(x + lk[0] * 8, y + lk[1] * 8, 2.3), INK)
        p.glint(x + lk[0] * 8 - 1.4, y + lk[1] * 8 - 1.5, 1.1)


def brain_pie():
    p = dish('food4')
    plate(p, cy=84)
    # a wide, low pie in a fluted golden crust: at bubble size it reads wide and flat, unlike the
    # tall narrow grave cupcake
    p.shape(path('M4,58 L14,82 L86,82 L96,58Z', (4, 58, 96, 82)), '#d9953e', shade='#a8622a', rim=2)
    for x in range(12, 90, 7):
        p.stroke([(x, 62), (x + 1.5 * (x - 50) / 40, 80)], 1.4, '#a8622a')
    p.shape(ellipse(50, 57, 46, 12), '#f0b35a', rim=2)
    # the brain on top, pink with its folds
    br = smooth([(10, 56), (14, 44), (30, 36), (50, 33), (70, 36), (86, 44), (90, 56), (50, 60)])
    p.shape(br, '#f59ab0')
    p.stroke([(50, 35), (49, 45), (51, 58)], 2.2, '#c75a78')
    for pts in (((22, 44), (28, 47), (24, 52), (30, 55)), ((34, 39), (38, 44), (34, 49), (40, 53)),
                ((66, 39), (62, 44), (67, 49), (61, 53)), ((78, 44), (72, 47), (77, 52), (71, 55))):
        p.stroke(list(pts), 2, '#c75a78')
    # a cheeky cherry and crust edge dots
    for x in range(10, 92, 7):
        p.fill(circle(x, 59, 1.4), '#a8622a')
    p.shape(circle(50, 27, 6), '#e23b4e', rim=1.5)
    p.stroke([(50, 21), (55, 13)], 1.6, '#5a8a2a')


def slime():
    p = dish('food5')
    # cauldron-bowl with bubbling slime
    p.shape(path('M10,50 Q8,90 50,90 Q92,90 90,50Z', (10, 50, 90, 90)), '#4a4560')
    p.shape(smooth([(8, 50), (20, 42), (36, 46), (50, 40), (66, 46), (80, 41), (92, 50), (50, 58)]),
            '#8ee04a', rim=2)
    # drips over the rim
    for x, l in ((22, 12), (46, 18), (74, 10)):
        p.shape(path('M%s,54 q3,0 3,%s a3,3 0 0 1 -6,0 q0,-%s 3,-%s' % (f(x - 3), f(l), f(l), f(0)),
                     (x - 3, 52, x + 3, 54 + l)), '#8ee04a', rim=1, sw=2.4, hl=False)
    for x, y, r in ((34, 34, 7), (60, 28, 9), (74, 38, 5), (46, 22, 4)):
        p.shape(circle(x, y, r), '#b6f56e', rim=r * 0.25, sw=2.4)
    # a bone sticking out, and two little eyes peeking from the goo
    p.shape(poly([(58, 46), (70, 20), (74, 22), (63, 48)]), '#f6eedb', rim=1, hl=False, sw=2.6)
    p.shape(circle(70, 18, 3.5), '#f6eedb', rim=0.8, sw=2.4)
    p.shape(circle(75, 21, 3.5), '#f6eedb', rim=0.8, sw=2.4)
    p.eye(28, 47, 4, look=(0.2, -0.2))
    p.eye(37, 48, 4, look=(0.2, -0.2))


def fingers():
    p = dish('food6')
    p.soft_shadow(50, 94, 26, 4)
    # green finger-fries fanned out of a striped paper cone, with a dip of ketchup
    for x0, ang, col in ((24, -24, '#9cc96b'), (37, -9, '#8dbd5d'), (50, 5, '#a4d174'),
                         (63, 19, '#93c463')):
        p.group('rotate(%s %s 60)' % (ang, x0 + 6))
        p.shape(rrect(x0, 8, 13, 56, 6.5), col, rim=2.2)
        p.shape(rrect(x0 + 2.5, 9, 8, 9, 3.5), '#f4eee2', rim=1, sw=2.2, hl=False)
        p.stroke([(x0 + 2, 27), (x0 + 11, 27)], 1.6, shade_of(col))
        p.stroke([(x0 + 2, 39), (x0 + 11, 39)], 1.6, shade_of(col))
        p.end()
    cone = poly([(18, 52), (82, 52), (64, 95), (36, 95)])
    k = p.uid()
    p.defn('<clipPath id="%s"><path d="%s"/></clipPath>' % (k, cone.d))
    p.shape(cone, '#f6f0e2', rim=3, hl=False)
    p.raw('<g clip-path="url(#%s)">' % k)
    for x in (26, 42, 58, 74):
        p.fill(poly([(x - 5, 52), (x + 3, 52), (50 + (x - 50) * 0.42 + 2, 95),
                     (50 + (x - 50) * 0.42 - 3, 95)]), '#e0483c')
    p.raw('</g>')
    p.flat(cone, 'none')
    p.shape(rrect(15, 47, 70, 9, 3), '#e0483c', rim=1.5, hl=False)
    p.shape(smooth([(62, 48), (76, 42), (88, 46), (84, 55), (70, 55)]), '#d8262e', rim=1.5, sw=2.6)
    p.glint(72, 46, 1.5)


def cupcake():
    p = dish('food7')
    p.soft_shadow(50, 92, 30, 5)
    # wrapper
    p.shape(poly([(28, 60), (72, 60), (66, 92), (34, 92)]), '#8a6fd1', rim=3)
    for x in (36, 44, 52, 60, 68):
        p.stroke([(x, 62), (x - (x - 50) * 0.2, 90)], 1.8, '#5e4aa0')
    # chocolate frosting, dark as grave soil
    p.shape(smooth([(24, 62), (26, 52), (34, 44), (44, 41), (56, 40), (66, 43), (74, 50), (76, 62),
                    (50, 66)]), '#5a3020')
    p.stroke([(32, 54), (42, 50), (54, 52), (64, 49), (70, 54)], 2, '#8e5440')
    # a tall tombstone biscuit with a cross and a little green grass
    p.shape(path('M38,48 V18 A12,12 0 0 1 62,18 V48Z', (38, 6, 62, 48)), '#b8b8c8', rim=2.6)
    p.stroke([(44, 20), (56, 20)], 2.4, '#6f6f82')
    p.stroke([(50, 13), (50, 32)], 2.4, '#6f6f82')
    for x in (33, 38, 60, 65):
        p.shape(poly([(x, 48), (x + 2, 40), (x + 4, 48)]), '#6fcf5a', rim=0.6, sw=1.8, hl=False)
    for x, y, c in ((30, 56, '#ff7ab0'), (68, 56, '#ffe066'), (46, 58, '#8ef0ff'), (58, 60, '#ff7ab0')):
        p.fill(rrect(x, y, 4, 2, 1), c)


def ghost_pudding():
    p = dish('dessert1')
    a, b = REALMS[1]
    plate(p, cy=84, col='#cfeee6')
    body = smooth([(24, 80), (22, 54), (30, 30), (50, 18), (70, 30), (78, 54), (76, 80), (66, 76),
                   (58, 82), (50, 77), (42, 82), (34, 76)])
    p.shape(body, '#f4fffb', shade='#a6dccf')
    p.fill(smooth([(26, 46), (32, 30), (50, 20), (68, 30), (74, 46), (62, 40), (50, 44), (38, 40)]),
           '#7a4a2a')
    p.stroke([(26, 46), (38, 40), (50, 44), (62, 40), (74, 46)], 2.2, '#5a3420')
    p.flat(body, 'none')
    p.eye(41, 56, 5.5, look=(0.1, 0.2), white=INK, pupil=INK)
    p.glint(39.5, 54.5, 1.8)
    p.eye(59, 56, 5.5, look=(0.1, 0.2), white=INK, pupil=INK)
    p.glint(57.5, 54.5, 1.8)
    p.fill(ellipse(50, 66, 4, 3), INK)
    p.fill(ellipse(33, 63, 3.5, 2), '#ffb3c8', 0.8)
    p.fill(ellipse(67, 63, 3.5, 2), '#ffb3c8', 0.8)
    p.shape(circle(58, 16, 5), b, rim=1.4)
    p.stroke([(58, 11), (62, 5)], 1.6, a)


def velvet_cake():
    p = dish('dessert2')
    a, b = REALMS[2]
    plate(p, cy=84, col='#f2e2dc')
    # a slice seen from the side: red sponge, cream layers, a chocolate bat on top
    side = poly([(16, 48), (70, 40), (70, 80), (16, 84)])
    p.shape(side, '#b8243c')
    p.fill(poly([(16, 60), (70, 54), (70, 59), (16, 65)]), '#fff4ec')
    p.fill(poly([(16, 72), (70, 67), (70, 71), (16, 77)]), '#fff4ec')
    p.flat(side, 'none')
    p.shape(poly([(70, 40), (86, 46), (86, 82), (70, 80)]), '#8e1a2e', rim=1.5, hl=False)
    p.shape(poly([(16, 48), (38, 32), (86, 46), (70, 40)]), '#fff4ec', rim=1.5)
    p.shape(smooth([(18, 48), (30, 44), (44, 46), (58, 42), (70, 42), (70, 47), (56, 49), (42, 52),
                    (26, 52)]), '#fff4ec', rim=1)
    bat = poly([(36, 30), (42, 20), (46, 25), (50, 18), (54, 25), (58, 20), (64, 30), (56, 28),
                (50, 32), (44, 28)])
    p.shape(bat, '#3a1a24', rim=1.2)
    p.fill(circle(48, 25, 0.9), b)
    p.fill(circle(52, 25, 0.9), b)
    p.shape(circle(74, 34, 5), '#d3203a', rim=1.3)


def plasma_jelly():
    p = dish('dessert3')
    a, b = REALMS[3]
    plate(p, cy=85, col='#d8eef8')
    # a wobbly ringed jelly glowing blue, with a tiny lightning bolt inside
    p.fill(ellipse(50, 58, 40, 34), b, 0.25)
    jel = smooth([(18, 82), (20, 62), (26, 44), (36, 28), (50, 22), (64, 28), (74, 44), (80, 62),
                  (82, 82), (50, 86)])
    p.shape(jel, '#39b8f0', shade='#2272c4')
    for y in (42, 60):
        p.stroke([(24 + (60 - y) * 0.1, y + 2), (50, y + 6), (76 - (60 - y) * 0.1, y + 2)], 2,
                 '#1c5aa8')
    p.fill(poly([(52, 30), (40, 54), (50, 54), (44, 76), (62, 46), (52, 46), (58, 30)]), '#eaffff', 0.95)
    p.fill(ellipse(32, 42, 4, 9), '#ffffff', 0.5)
    p.flat(jel, 'none')
    for x, y, r in ((26, 24, 3), (74, 18, 2.4), (82, 36, 1.8)):
        p.shape(circle(x, y, r), b, rim=0.5, sw=1.8, hl=False)


def dew_ice_cream():
    p = dish('dessert4')
    a, b = REALMS[4]
    p.soft_shadow(50, 94, 14, 3)
    cone = poly([(30, 50), (70, 50), (50, 96)])
    p.shape(cone, '#e3a857')
    for i in range(4):
        p.stroke([(33 + i * 9, 52), (52 - i * 2, 90 - i * 2)], 1.4, '#b07a33')
        p.stroke([(67 - i * 9, 52), (48 + i * 2, 90 - i * 2)], 1.4, '#b07a33')
    p.flat(cone, 'none')
    p.shape(circle(38, 46, 14), b)
    p.shape(circle(62, 46, 14), '#9fe07a')
    p.shape(circle(50, 28, 16), '#d8ffb0')
    # a leaf and a dew drop
    p.shape(smooth([(56, 14), (66, 4), (80, 6), (72, 16)]), '#3a9a5a', rim=1.4)
    p.stroke([(58, 13), (74, 8)], 1.2, '#1e6a3a')
    p.shape(path('M40,10 Q44,18 44,21 A4,4 0 0 1 36,21 Q36,18 40,10Z', (36, 10, 44, 25)),
            '#bff7ff', rim=1, sw=2.2)
    for x, y in ((30, 40), (66, 52), (48, 22)):
        p.fill(circle(x, y, 1.6), '#ffffff', 0.8)


def fire_cream():
    p = dish('dessert5')
    a, b = REALMS[5]
    plate(p, cy=86, col='#f5e4d0')
    # a ramekin of caramel cream, its sugar top burning with a friendly flame
    p.shape(path('M16,54 L20,84 Q50,90 80,84 L84,54Z', (16, 54, 84, 90)), '#f4f0ea')
    for x in range(24, 80, 8):
        p.stroke([(x, 58), (x + 0.5, 84)], 1.2, '#d5cfc6')
    p.shape(ellipse(50, 54, 34, 9), '#e6a03a', rim=2)
    p.fill(ellipse(50, 53, 27, 5.5), '#c4661c', 0.6)
    p.shape(smooth([(34, 50), (30, 34), (38, 22), (40, 32), (48, 8), (56, 26), (62, 18), (68, 34),
                    (64, 50)]), '#ff6a1a')
    p.shape(smooth([(40, 50), (38, 38), (44, 32), (48, 22), (54, 34), (58, 30), (60, 42), (58, 50)]),
            b, rim=1.5, sw=0)
    p.fill(smooth([(45, 50), (46, 42), (50, 36), (54, 44), (54, 50)]), '#fff3b0')


for fn in (burger, shake, ramen, pizza, brain_pie, slime, fingers, cupcake, ghost_pudding,
           velvet_cake, plasma_jelly, dew_ice_cream, fire_cream):
    fn()
