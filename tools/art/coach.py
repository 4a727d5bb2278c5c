"""The first night's coach: a pointing hand that shows the next useful tap."""
from lib import *
import catalogue


def hand():
    # Points straight down: the fingertip is the bottom middle-left of the picture, so the game
    # places it on the thing to tap and the hand rises above it.
    p = register(Pic('hand', 100, 132, 180, sw=4))
    p.pad(2)
    p.soft_shadow(44, 127, 12, 3, 0.3)
    skin, fold = '#f6dcc0', '#d9b08c'
    p.shape(smooth([(22, 30), (80, 28), (88, 50), (86, 80), (72, 96), (48, 98), (28, 92), (18, 72),
                    (16, 46)]), skin, shade=fold)
    # the three folded fingers lie across the fist, beside the pointing one
    for y in (44, 60, 76):
        p.shape(rrect(50, y, 38, 16, 8), skin, shade=fold, rim=2, sw=3.2, hl=False)
    p.shape(rrect(29, 50, 23, 78, 11.5), skin, shade=fold, rim=3)
    p.stroke([(33, 106), (48, 106)], 2.2, '#b98a66')
    p.fill(ellipse(40.5, 120, 6, 4), '#ffffff', 0.55)  # the nail
    p.shape(ellipse(20, 58, 8, 17, rot=14), skin, shade=fold, rim=2, sw=3.2, hl=False)
    p.shape(rrect(18, 4, 66, 28, 8), GOLD, shade='#b8843e', rim=4)
    p.stroke([(24, 22), (78, 22)], 2.5, '#fff0c8', opacity=0.8)
    p.glint(30, 12, 3)


hand()
catalogue.ENTRIES['hand'] = ('pointing hand with a gold cuff, fingertip at the bottom',
                             'first-night coach over the next useful tap', '96')
