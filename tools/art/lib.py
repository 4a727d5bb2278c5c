"""Shared drawing vocabulary for the game's SVG art.

Every picture is a flat cartoon: a fill with a darker rim on the lower right (light comes from
the upper left), one soft highlight, and a clean dark outline drawn last. Shapes are built in
the picture's own view box; the pixel size of the raster is written into the SVG so that
rsvg-convert needs no options.
"""
import math
import os

INK = '#141d1b'

# Interface colours of the screens.
PURPLE = '#39483e'
LAVENDER = '#ccc4aa'
CREAM = '#eee6cf'
GOLD = '#e7b665'
ROSE = '#f57b5c'
MINT = '#9ed49b'
NIGHT = '#0d1616'

# The two theme colours of each realm.
REALMS = [
    ('#8461ce', '#f6a1cb'),  # midnight alleys
    ('#226e86', '#87f7d1'),  # foggy cemetery
    ('#862a61', '#fd9077'),  # vampire castle
    ('#21599a', '#7fe5ff'),  # zombie laboratory
    ('#27644e', '#c5f58a'),  # cursed forest
    ('#a23839', '#ffbb63'),  # hell's restaurant
]


# The width of an outline on screen, in room units at the room's own scale: everything drawn in the
# dining room (the room picture, furniture, guests, waiters, order bubbles) is outlined this wide,
# so no piece looks heavier or thinner than its neighbours.
ROOM_LINE = 4


def room_line(drawn, vw=100):
    """The outline width, in view units, of a picture vw units wide that the room draws `drawn`
    room units wide."""
    return ROOM_LINE * vw / drawn


def rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


def shade_of(c):
    # Shadows lean towards a cool violet rather than plain black: friendlier at night.
    return mix(mix(c, '#2a1f45', 0.32), '#000000', 0.12)


def light_of(c):
    return mix(c, '#fffbea', 0.5)


def f(v):
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


class Shape:
    def __init__(self, d, box):
        self.d = d
        self.box = box  # x0, y0, x1, y1

    @property
    def w(self):
        return self.box[2] - self.box[0]

    @property
    def h(self):
        return self.box[3] - self.box[1]


def _box(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (min(xs), min(ys), max(xs), max(ys))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry, rot=0):
    d = 'M%s,%sa%s,%s %s 1,0 %s,0a%s,%s %s 1,0 %s,0Z' % (
        f(cx - rx), f(cy), f(rx), f(ry), f(rot), f(2 * rx), f(rx), f(ry), f(rot), f(-2 * rx))
    if rot:
        a = math.radians(rot)
        x0, y0 = cx - rx * math.cos(a), cy - rx * math.sin(a)
        d = 'M%s,%sa%s,%s %s 1,0 %s,%sa%s,%s %s 1,0 %s,%sZ' % (
            f(x0), f(y0), f(rx), f(ry), f(rot), f(2 * rx * math.cos(a)), f(2 * rx * math.sin(a)),
            f(rx), f(ry), f(rot), f(-2 * rx * math.cos(a)), f(-2 * rx * math.sin(a)))
        m = max(rx, ry)
        return Shape(d, (cx - m, cy - m, cx + m, cy + m))
    return Shape(d, (cx - rx, cy - ry, cx + rx, cy + ry))


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    d = ('M%s,%sh%sa%s,%s 0 0 1 %s,%sv%sa%s,%s 0 0 1 %s,%sh%sa%s,%s 0 0 1 %s,%sv%sa%s,%s 0 0 1 %s,%sZ'
         % (f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r),
            f(r), f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r), f(-(h - 2 * r)), f(r), f(r), f(r),
            f(-r)))
    return Shape(d, (x, y, x + w, y + h))


def poly(pts):
    d = 'M' + 'L'.join('%s,%s' % (f(x), f(y)) for x, y in pts) + 'Z'
    return Shape(d, _box(pts))


def smooth(pts, closed=True, k=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    d = 'M%s,%s' % (f(pts[0][0]), f(pts[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        d += 'C%s,%s %s,%s %s,%s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    if closed:
        d += 'Z'
    return Shape(d, _box(pts))


def path(d, box):
    return Shape(d, box)


def mirror_pts(pts, cx):
    return [(2 * cx - x, y) for x, y in pts]


class Pic:
    """One SVG picture under construction."""

    def __init__(self, pid, vw, vh, px, sheet='atlas', sw=3.5, bg=None):
        self.id = pid
        self.vw, self.vh = vw, vh
        self.px = px
        self.sheet = sheet
        self.sw = sw
        self.body = []
        self.defs = []
        self.n = 0
        self.flip = False
        self.bg = bg
        # room added around the view box (left, top, right, bottom, in view units) for a picture
        # whose drawing reaches past it; the raster grows with it, so nothing is cut and the
        # pixels per unit stay the same
        self.margin = (0, 0, 0, 0)

    def pad(self, left, top=None, right=None, bottom=None):
        top = left if top is None else top
        right = left if right is None else right
        bottom = top if bottom is None else bottom
        self.margin = (left, top, right, bottom)
        return self

    def box(self):
        l, t, r, b = self.margin
        return (-l, -t, self.vw + l + r, self.vh + t + b)

    def raster(self):
        x, y, w, h = self.box()
        pw = int(round(self.px * w / self.vw))
        return pw, int(round(pw * h / w))

    # -- raw output -------------------------------------------------------------------------
    def raw(self, s):
        self.body.append(s)

    def defn(self, s):
        self.defs.append(s)

    def uid(self, base='c'):
        self.n += 1
        return '%s%d' % (base, self.n)

    # -- painted shapes -----------------------------------------------------------------------
    def shape(self, s, fill, shade=None, hl=True, sw=None, rim=None, line=INK, opacity=1,
              hlc=None, hls=1.0):
        """A filled shape with its lower-right rim in shadow, one highlight and an outline."""
        sw = self.sw if sw is None else sw
        shade = shade_of(fill) if shade is None else shade
        k = self.uid()
        self.defn('<clipPath id="%s"><path d="%s"/></clipPath>' % (k, s.d))
        r = rim if rim is not None else max(0.6, 0.13 * min(s.w, s.h))
        dx = r if self.flip else -r
        op = '' if opacity == 1 else ' opacity="%s"' % f(opacity)
        out = ['<g%s>' % op]
        if shade == fill:
            out.append('<path d="%s" fill="%s"/>' % (s.d, fill))
        else:
            out.append('<g clip-path="url(#%s)"><path d="%s" fill="%s"/>' % (k, s.d, shade))
            out.append('<path d="%s" fill="%s" transform="translate(%s,%s)"/>' % (
                s.d, fill, f(dx * 0.8), f(-r)))
            if hl:
                x0, y0, x1, y1 = s.box
                hx = x0 + (x1 - x0) * (0.7 if self.flip else 0.3)
                hy = y0 + (y1 - y0) * 0.27
                rx = (x1 - x0) * 0.14 * hls
                ry = (y1 - y0) * 0.09 * hls
                out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.75" '
                           'transform="rotate(%s %s %s)"/>' % (
                               f(hx), f(hy), f(rx), f(ry), hlc or light_of(fill),
                               f(35 if self.flip else -35), f(hx), f(hy)))
            out.append('</g>')
        if line and sw > 0:
            out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                       'stroke-linejoin="round"/>' % (s.d, line, f(sw)))
        out.append('</g>')
        self.body.append(''.join(out))

    def flat(self, s, fill, opacity=1, sw=None, line=INK):
        """A filled shape with an outline and no shading (small details)."""
        sw = self.sw if sw is None else sw
        op = '' if opacity == 1 else ' opacity="%s"' % f(opacity)
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (line, f(sw)) \
            if line and sw > 0 else ''
        self.body.append('<path d="%s" fill="%s"%s%s/>' % (s.d, fill, st, op))

    def fill(self, s, fill, opacity=1):
        """A bare fill: patches, glints, soft shadows."""
        self.flat(s, fill, opacity, sw=0)

    def stroke(self, pts, width=None, color=INK, closed=False, curve=True, opacity=1, cap='round'):
        width = self.sw if width is None else width
        if curve and len(pts) > 2:
            d = smooth(pts, closed=closed).d
        else:
            d = 'M' + 'L'.join('%s,%s' % (f(x), f(y)) for x, y in pts) + ('Z' if closed else '')
        op = '' if opacity == 1 else ' opacity="%s"' % f(opacity)
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="%s" stroke-linejoin="round"%s/>' % (
                             d, color, f(width), cap, op))

    def eye(self, cx, cy, r, look=(0.25, 0.1), white='#fffdf3', pupil=INK, sw=None, lid=None):
        """A round cartoon eye; lid is the colour of a half-closed upper lid."""
        sw = self.sw * 0.8 if sw is None else sw
        self.flat(circle(cx, cy, r), white, sw=sw)
        # inside a mirrored group the gaze turns with the body, but the glint stays on the
        # side the light comes from
        pr = r * 0.56
        px, py = cx + look[0] * r, cy + look[1] * r
        self.fill(circle(px, py, pr), pupil)
        gx = 0.3 if self.flip else -0.3
        self.fill(circle(px + gx * pr, py - 0.35 * pr, pr * 0.38), '#ffffff')
        if lid:
            self.flat(path('M%s,%sA%s,%s 0 0 1 %s,%sZ' % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy)),
                           (cx - r, cy - r, cx + r, cy)), lid, sw=sw)

    def glint(self, cx, cy, r, color='#ffffff', opacity=0.9):
        self.fill(circle(cx, cy, r), color, opacity)

    def glow(self, cx, cy, rx, ry, color, opacity=0.5):
        k = self.uid('g')
        self.defn('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                  '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (
                      k, color, f(opacity), color))
        self.raw('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (
            f(cx), f(cy), f(rx), f(ry), k))

    def soft_shadow(self, cx, cy, rx, ry, opacity=0.35):
        self.fill(ellipse(cx, cy, rx, ry), '#000000', opacity)

    def group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append('</g>')

    # -- output ----------------------------------------------------------------------------------
    def svg(self):
        pw, ph = self.raster()
        bx, by, bw, bh = self.box()
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
               % (pw, ph, f(bx), f(by), f(bw), f(bh))]
        out.append('<!-- Tarragon art: %s -->' % self.id)
        if self.defs:
            out.append('<defs>' + ''.join(self.defs) + '</defs>')
        if self.bg:
            out.append('<rect width="%s" height="%s" fill="%s"/>' % (f(self.vw), f(self.vh), self.bg))
        out.extend(self.body)
        out.append('</svg>\n')
        return '\n'.join(out)


PICS = []


def register(pic):
    PICS.append(pic)
    return pic


def write_all(root):
    seen = set()
    for p in PICS:
        if p.id in seen:
            raise SystemExit('picture %s made twice' % p.id)
        seen.add(p.id)
        d = os.path.join(root, p.sheet)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, p.id + '.svg'), 'w') as out:
            out.write(p.svg())
    return seen
