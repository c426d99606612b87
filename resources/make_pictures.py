#!/usr/bin/env python3
"""Draws the button pictures, the application icon and the help's
measurement schemes.

Run from any directory:
    python3 make_pictures.py           writes the files next to this script
    python3 make_pictures.py --check   only compares them with what it would
                                       write; exits 1 and names the stale ones

Every picture is described once, as shapes in logical pixels, and rasterised
at each scale it is needed at:

- Button pictures, at 1x (name.xpm) and 2x (name@2x.xpm).  Each holds two
  frames side by side: the normal picture on the left and the disabled
  (greyed) picture on the right.  Olive (#808000) is the background colour
  the buttons treat as transparent, so it must never be used inside a
  picture.  They are rasterised without anti-aliasing so that the olive
  background stays a clean cut-out.
- The application icon, a spiral-bound notebook page, drawn twice:
  as a 32 x 32 pixel design in the 16-colour VGA palette for the sizes below
  48 px (hard-edged at 32, averaged down for 16, 22 and 24), and as smooth
  vector shapes in the same 32 x 32 units for 48 px and up and for
  icons/scalable/lab14.svg.  The vector shapes are filled by a small
  anti-aliasing rasteriser here, with their straight edges moved onto
  whole pixels, so the PNGs come out byte for byte the same on every run.
  Each size goes to icons/NxN/lab14.png; lab14.ico holds several of them
  for the Windows executable.  The sizes are listed in icon_sizes.txt.
- The measurement schemes of Part I and Part II, labelled in each language
  of the interface: scheme_part1.svg and scheme_part2.svg in Russian,
  scheme_part1_en.svg and scheme_part2_en.svg in English, written as SVG
  only: the program draws them at the screen's scale.

Only the Python standard library is used.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BG = '.'            # background character in every button picture
OLIVE = '#808000'   # transparent colour of the button pictures

BUTTON_SCALES = (1, 2)


def read_icon_sizes():
    """The icon sizes of icon_sizes.txt, {name: (size, ...)}, which CMake
    and the program read too."""
    sizes = {}
    with open(os.path.join(HERE, 'icon_sizes.txt'), encoding='ascii') as f:
        for line in f:
            words = line.split()
            if words and not words[0].startswith('#'):
                sizes[words[0]] = tuple(int(w) for w in words[1:])
    for name in ('window', 'ico'):
        extra = set(sizes[name]) - set(sizes['drawn'])
        if extra:
            raise ValueError('icon_sizes.txt: %s sizes not drawn: %s'
                             % (name, sorted(extra)))
    return sizes


_icon_sizes = read_icon_sizes()
ICON_SIZES = _icon_sizes['drawn']
ICO_SIZES = _icon_sizes['ico']

# Colours shared by the button pictures.  The character is what appears in
# the XPM rows, so it is chosen to be readable there.
GLYPH_COLOURS = {
    BG:  OLIVE,
    'k': '#000000',   # black
    'w': '#FFFFFF',   # white (disabled highlight)
    's': '#808080',   # grey  (disabled shadow)
    'G': '#00C000',   # green
    'L': '#60F060',   # light green (highlight)
    'g': '#006000',   # dark green (edge)
    'R': '#FF0000',   # red
    'P': '#FF8080',   # pink (highlight on red)
    'r': '#800000',   # dark red (edge)
    'B': '#0000FF',   # blue
    'b': '#000080',   # navy
    'Y': '#FFC080',   # skin
}


# ---------------------------------------------------------------------------
# Shapes, in logical pixels.  Pixel (x, y) of a 1x picture covers the square
# from (x, y) to (x + 1, y + 1); at scale s, device pixel (X, Y) is sampled
# at its centre ((X + 0.5) / s, (Y + 0.5) / s).
# ---------------------------------------------------------------------------

class Shape:
    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersection(self, other)

    def __sub__(self, other):
        return Difference(self, other)


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def contains(self, x, y):
        return self.x0 <= x < self.x1 and self.y0 <= y < self.y1


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx = cx, cy, rx
        self.ry = rx if ry is None else ry

    def contains(self, x, y):
        return ((x - self.cx) / self.rx) ** 2 + ((y - self.cy) / self.ry) ** 2 <= 1.0


def Disk(cx, cy, r):
    return Ellipse(cx, cy, r)


class Ring(Shape):
    def __init__(self, cx, cy, r0, r1):
        self.cx, self.cy, self.r0, self.r1 = cx, cy, r0, r1

    def contains(self, x, y):
        d = (x - self.cx) ** 2 + (y - self.cy) ** 2
        return self.r0 ** 2 <= d <= self.r1 ** 2


class Polygon(Shape):
    def __init__(self, *points):
        self.points = points

    def contains(self, x, y):
        inside = False
        pts = self.points
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            if (y0 <= y) != (y1 <= y):
                if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                    inside = not inside
        return inside


class Stroke(Shape):
    """A line through the points, `width` wide, with round ends and joins."""

    def __init__(self, width, *points):
        self.r = width / 2.0
        self.points = points

    def contains(self, x, y):
        for (x0, y0), (x1, y1) in zip(self.points, self.points[1:]):
            dx, dy = x1 - x0, y1 - y0
            t = ((x - x0) * dx + (y - y0) * dy) / float(dx * dx + dy * dy)
            t = max(0.0, min(1.0, t))
            if (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= self.r ** 2:
                return True
        return False


class Where(Shape):
    """The points where a condition holds."""

    def __init__(self, condition):
        self.condition = condition

    def contains(self, x, y):
        return self.condition(x, y)


class Union(Shape):
    def __init__(self, *parts):
        self.parts = parts

    def contains(self, x, y):
        return any(p.contains(x, y) for p in self.parts)


class Intersection(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) and self.b.contains(x, y)


class Difference(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) and not self.b.contains(x, y)


class Turned(Shape):
    """A shape turned by half a circle inside a w x h picture."""

    def __init__(self, shape, w, h):
        self.shape, self.w, self.h = shape, w, h

    def contains(self, x, y):
        return self.shape.contains(self.w - x, self.h - y)


# ---------------------------------------------------------------------------
# Canvas and mask helpers, in device pixels.  A "mask" is a set of (x, y)
# device pixel positions.  `u` is the size of one logical pixel in device
# pixels (the scale), so that edges and shadows keep their logical width.
# ---------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h, scale=1, fill=BG):
        self.w = w * scale
        self.h = h * scale
        self.u = scale
        self.px = [[fill] * self.w for _ in range(self.h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, c):
        if self.inside(x, y):
            self.px[y][x] = c

    def mask(self, shape):
        s = float(self.u)
        return {(x, y) for y in range(self.h) for x in range(self.w)
                if shape.contains((x + 0.5) / s, (y + 0.5) / s)}

    def paint(self, mask, c):
        for x, y in mask:
            self.set(x, y, c)

    def shape(self, mask, fill, edge=None, diagonal=True):
        """Paints a mask with an edge colour drawn just outside it."""
        if edge is not None:
            self.paint(outline(mask, self.u, diagonal), edge)
        self.paint(mask, fill)

    def blit(self, other, dx, dy, transparent=None):
        for y in range(other.h):
            for x in range(other.w):
                c = other.get(x, y)
                if c != transparent:
                    self.set(x + dx, y + dy, c)

    def rows(self):
        return [''.join(r) for r in self.px]

    def used(self, fill=BG):
        return {(x, y) for y in range(self.h) for x in range(self.w)
                if self.px[y][x] != fill}


def outline(mask, u=1, diagonal=True):
    """The pixels within u of the mask, outside it: a square neighbourhood
    when diagonal, a diamond otherwise."""
    steps = [(dx, dy) for dx in range(-u, u + 1) for dy in range(-u, u + 1)
             if (dx or dy) and (diagonal or abs(dx) + abs(dy) <= u)]
    out = set()
    for x, y in mask:
        for dx, dy in steps:
            p = (x + dx, y + dy)
            if p not in mask:
                out.add(p)
    return out


def shifted(mask, dx, dy):
    return {(x + dx, y + dy) for x, y in mask}


# ---------------------------------------------------------------------------
# Disabled frame: the picture's silhouette in grey with a white copy shifted
# one logical pixel down and to the right, the way classic Windows draws
# disabled pictures.  A picture made of several overlapping parts passes them
# as layers (back to front); each layer is cut out of the ones behind it by a
# one pixel gap, so the parts stay apart once they are all the same grey.
# ---------------------------------------------------------------------------

def disabled(normal, layers):
    u = normal.u
    res = Canvas(normal.w // u, normal.h // u, u)
    body = set().union(*layers)
    res.paint(shifted(body, u, u), 'w')
    done = set()
    for layer in layers:
        gap = (outline(layer, u, False) & done) - layer
        res.paint(gap, BG)
        res.paint(shifted(layer, u, u) & gap, 'w')
        res.paint(layer, 's')
        done |= layer
    return res


def button(normal, layers=None):
    """Normal frame and disabled frame side by side."""
    if layers is None:
        layers = [normal.used()]
    dis = disabled(normal, layers)
    both = Canvas(normal.w * 2, normal.h)
    both.blit(normal, 0, 0)
    both.blit(dis, normal.w, 0)
    return both


# ---------------------------------------------------------------------------
# The button pictures (18 x 18 frames, 18 x 19 for the double check), each
# drawn at scale s.
# ---------------------------------------------------------------------------

def tick(vx, vy, short, long_, thick=3):
    """Check mark made of two diagonal bands, `thick` pixels wide in every
    row, meeting at the bottom pixel row vy, whose left pixel is vx."""
    long_band = Polygon((vx + long_ + 0.5, vy - long_), (vx + long_ + thick + 0.5, vy - long_),
                        (vx + thick - 0.5, vy + 1), (vx - 0.5, vy + 1))
    short_band = Polygon((vx - short - 0.5, vy - short), (vx - short + thick - 0.5, vy - short),
                         (vx + thick + 0.5, vy + 1), (vx + 0.5, vy + 1))
    point = Rect(vx + 1, vy + 1, vx + thick - 1, vy + 2)
    return long_band | short_band | point


def draw_check(s):
    c = Canvas(18, 18, s)
    m = c.mask(tick(5, 12, 3, 8))
    u = c.u
    c.shape(m, 'G', 'g')
    # light edge on the upper-left side of both strokes
    c.paint({(x, y) for x, y in m if (x - u, y) not in m and (x, y + u) in m
             and y < 12 * u}, 'L')
    return button(c)


def small_tick(dx, dy):
    """A narrower check mark with a steep long stroke, for the double check;
    its box is 10 x 12 pixels with its top left corner at dx, dy."""
    long_band = Polygon((8, 0), (10.5, 0), (5, 11), (2.5, 11))
    short_band = Polygon((-2.5, 6), (0.5, 6), (5.5, 11), (2.5, 11)) & Rect(0, 0, 10, 12)
    point = Rect(3, 11, 4, 12)
    return Where(lambda x, y: (long_band | short_band | point).contains(x - dx, y - dy))


def draw_double_check(s):
    c = Canvas(18, 19, s)
    back = c.mask(small_tick(1, 2))
    front = c.mask(small_tick(6, 5))
    c.shape(back, 'G', 'g')
    c.shape(front, 'G', 'g')
    return button(c, [back | outline(back, s), front | outline(front, s)])


def draw_cross(s):
    c = Canvas(18, 18, s)
    m = c.mask(Polygon((1.5, 3), (4.5, 3), (16.5, 15), (13.5, 15))
               | Polygon((13.5, 3), (16.5, 3), (4.5, 15), (1.5, 15)))
    u = c.u
    c.shape(m, 'R', 'r')
    c.paint({(x, y) for x, y in m if (x - u, y) not in m and y < 8 * u}, 'P')
    return button(c)


def draw_no(s):
    c = Canvas(18, 18, s)
    cx = cy = 9.0
    r_in, r_out = 5.0, 7.3
    band = c.mask(Ring(cx, cy, r_in, r_out))
    face = c.mask(Disk(cx, cy, r_in)) - band
    bar = face & c.mask(Where(lambda x, y: abs((x - cx) - (y - cy)) <= 1.0))
    edge = outline(band, c.u, False) - face
    c.paint(edge, 'r')
    c.paint(face, 'w')
    c.paint(band | bar, 'R')
    return button(c, [band | bar | edge])


# The walking figure, stepping out to the right, back to front.
WALKER = [
    ('B', Polygon((9, 4), (12, 4), (13, 7), (7, 7)) | Rect(8, 7, 11, 11)),       # shirt
    ('B', Polygon((6.75, 7), (8.75, 7), (5.75, 10), (3.75, 10))),                 # back arm
    ('B', Polygon((11.25, 7), (13.25, 7), (16.25, 10), (14.25, 10))),             # front arm
    ('Y', Rect(4, 10, 6, 11) | Rect(15, 9, 17, 10)),                              # hands
    ('b', Rect(8, 11, 12, 12)),                                                   # hips
    ('b', Polygon((7.25, 12), (10.25, 12), (9, 13.5), (6, 15), (6, 16),
                  (2.5, 16), (4, 15), (5.25, 14))),                               # back leg
    ('b', Polygon((10.75, 12), (12.75, 12), (16.75, 16), (14.75, 16))),           # front leg
    ('k', Rect(2, 16, 4, 17) | Rect(14, 16, 17, 17)),                             # shoes
    ('Y', Rect(10, 2, 13, 4)),                                                    # face
    ('k', Rect(9, 1, 13, 2) | Rect(9, 2, 10, 3)),                                 # hair
]


def draw_walk(s):
    c = Canvas(18, 18, s)
    for colour, shape in WALKER:
        c.paint(c.mask(shape), colour)
    return button(c)


def draw_arrows(s):
    c = Canvas(18, 18, s)
    u = c.u
    # The upper arrow runs clockwise over the top and points down on the
    # right; the lower one is the same arrow turned by half a circle.
    top = (Ring(9.0, 9.0, 4.5, 6.5) & Where(lambda x, y: y < (7 if x > 9 else 6))) \
        | Polygon((9.5, 7), (17.5, 7), (13.5, 11))
    bottom = Turned(top, 18, 18)
    for shape, fill, dark in ((top, 'G', 'g'), (bottom, 'B', 'b')):
        m = c.mask(shape)
        c.paint(m, fill)
        c.paint({(x, y) for x, y in m if (x + u, y + u) not in m}, dark)
    return button(c, [c.mask(top), c.mask(bottom)])


BUTTONS = {
    'check': draw_check,
    'walk': draw_walk,
    'cross': draw_cross,
    'double_check': draw_double_check,
    'no': draw_no,
    'arrows': draw_arrows,
}


# ---------------------------------------------------------------------------
# Application icon below 48 px: a spiral-bound notebook page with a coloured
# picture and lines of text, 32 x 32 logical pixels in the 16-colour VGA
# palette, drawn back to front.
# ---------------------------------------------------------------------------

ICON_COLOURS = {
    'k': '#000000',   # black
    'g': '#008000',   # green
    's': '#C0C0C0',   # silver
    'd': '#808080',   # grey
    'G': '#00FF00',   # lime
    'Y': '#FFFF00',   # yellow
    'A': '#00FFFF',   # aqua
    'w': '#FFFFFF',   # white
}


def icon_shapes():
    shapes = []

    def add(colour, shape):
        shapes.append((colour, shape))

    # page with a shadow on the right and bottom
    add('d', Rect(28, 6, 30, 31) | Rect(5, 29, 30, 31))
    add('k', Rect(3, 4, 28, 29))
    add('w', Rect(4, 5, 27, 28))
    # spiral rings along the top edge, each going through a punched hole
    for rx in range(6, 26, 3):
        add('k', Rect(rx, 6, rx + 1, 7))
        add('d', Rect(rx, 4, rx + 1, 6) | Rect(rx + 1, 1, rx + 2, 2))
        add('s', Rect(rx, 2, rx + 1, 4))
        add('k', Rect(rx + 1, 2, rx + 2, 4))
    # picture: sky, sun and hills in a black frame
    add('k', Rect(6, 9, 17, 18))
    sky = Rect(7, 10, 16, 17)
    add('A', sky)
    add('Y', sky & Disk(14.0, 12.5, 1.7))
    add('g', sky & Ellipse(16.0, 17.5, 3.5, 3.6))
    add('G', sky & Ellipse(8.5, 18.0, 5.0, 6.0))
    # lines of text beside and under the picture, the first one a heading
    for y, length in ((10, 7), (12, 6), (14, 7), (16, 5)):
        add('d', Rect(18, y, 18 + length, y + 1))
    for y, length in ((20, 19), (22, 17), (24, 19), (26, 12)):
        add('k' if y == 20 else 'd', Rect(6, y, 6 + length, y + 1))
    return shapes


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def render_icon(size):
    """RGBA rows of the icon at size x size pixels.  At whole multiples of 32
    each pixel takes the colour of the top shape at its centre; at other sizes
    it averages 8 x 8 samples, so thin lines stay visible as thinner shades."""
    s = size / 32.0
    n = 1 if size % 32 == 0 else 8
    shapes = icon_shapes()
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0]
            hits = 0
            for j in range(n):
                for i in range(n):
                    px = (x + (i + 0.5) / n) / s
                    py = (y + (j + 0.5) / n) / s
                    colour = None
                    for c, shape in reversed(shapes):
                        if shape.contains(px, py):
                            colour = c
                            break
                    if colour is not None:
                        r, g, b = rgb(ICON_COLOURS[colour])
                        acc[0] += r
                        acc[1] += g
                        acc[2] += b
                        hits += 1
            if hits:
                row.append((round(acc[0] / hits), round(acc[1] / hits),
                            round(acc[2] / hits), round(255 * hits / (n * n))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# The icon from 48 px up and the SVG: the same notebook page drawn smooth, as
# vector shapes in the same 32 x 32 units.  Each shape writes itself as SVG
# and gives its outline as polygons, which the rasteriser below fills with
# anti-aliasing, so the PNGs and the SVG show one drawing.
# ---------------------------------------------------------------------------

SMOOTH_FROM = 48        # sizes from this up are drawn from the vector shapes
ARC_STEPS = 96          # polygon points per full turn of a circle

# Every coordinate is rounded to a 1/1024 of a device pixel before it is
# filled, so that the last bit of a sine cannot change an output byte.
GRID = 1024.0
# Each pixel row is measured along this many lines across it.
SUBROWS = 16


def arc_points(cx, cy, rx, ry, a0, a1):
    """Points on an elliptical arc from angle a0 to a1 (radians, y down, so
    growing angles turn clockwise on the screen), both ends included."""
    steps = max(2, int(math.ceil(abs(a1 - a0) / (2 * math.pi) * ARC_STEPS)))
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / steps),
             cy + ry * math.sin(a0 + (a1 - a0) * i / steps))
            for i in range(steps + 1)]


def num(v):
    return ('%.4f' % v).rstrip('0').rstrip('.')


class Box:
    """A rectangle with corners rounded by r."""

    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def contour(self):
        x0, y0, x1, y1, r = self.x0, self.y0, self.x1, self.y1, self.r
        if not r:
            return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        q = math.pi / 2
        return (arc_points(x1 - r, y0 + r, r, r, -q, 0)
                + arc_points(x1 - r, y1 - r, r, r, 0, q)
                + arc_points(x0 + r, y1 - r, r, r, q, 2 * q)
                + arc_points(x0 + r, y0 + r, r, r, 2 * q, 3 * q))

    def contours(self):
        return [self.contour()]

    def path(self):
        x0, y0, x1, y1, r = self.x0, self.y0, self.x1, self.y1, self.r
        if not r:
            return 'M%s %sH%sV%sH%sZ' % tuple(map(num, (x0, y0, x1, y1, x0)))
        a = 'A%s %s 0 0 1 ' % (num(r), num(r))
        return ('M%s %sH%s' % (num(x0 + r), num(y0), num(x1 - r))
                + a + '%s %sV%s' % (num(x1), num(y0 + r), num(y1 - r))
                + a + '%s %sH%s' % (num(x1 - r), num(y1), num(x0 + r))
                + a + '%s %sV%s' % (num(x0), num(y1 - r), num(y0 + r))
                + a + '%s %sZ' % (num(x0 + r), num(y0)))

    def svg(self):
        s = '<rect x="%s" y="%s" width="%s" height="%s"' % tuple(
            map(num, (self.x0, self.y0, self.x1 - self.x0, self.y1 - self.y0)))
        if self.r:
            s += ' rx="%s"' % num(self.r)
        return s


class Oval:
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx = cx, cy, rx
        self.ry = rx if ry is None else ry

    def contours(self):
        return [arc_points(self.cx, self.cy, self.rx, self.ry, 0, 2 * math.pi)[:-1]]

    def svg(self):
        if self.rx == self.ry:
            return '<circle cx="%s" cy="%s" r="%s"' % tuple(map(num, (self.cx, self.cy, self.rx)))
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % tuple(
            map(num, (self.cx, self.cy, self.rx, self.ry)))


class Border:
    """The band between an outer and an inner box (an even-odd path)."""

    def __init__(self, outer, inner):
        self.outer, self.inner = outer, inner

    def contours(self):
        return [self.outer.contour(), self.inner.contour()[::-1]]

    def svg(self):
        return '<path fill-rule="evenodd" d="%s%s"' % (self.outer.path(), self.inner.path())


class Wire:
    """A line `width` wide with round ends and joins along straight pieces
    and circular arcs.  Steps are ('line', x, y) and ('arc', cx, cy, r, a0,
    a1), each starting where the one before ended."""

    def __init__(self, width, start, *steps):
        self.width, self.start, self.steps = width, start, steps

    def points(self):
        pts = [self.start]
        for step in self.steps:
            if step[0] == 'line':
                pts.append(step[1:])
            else:
                _, cx, cy, r, a0, a1 = step
                pts += arc_points(cx, cy, r, r, a0, a1)[1:]
        return pts

    def contours(self):
        # The union of a round-ended band along each piece; every band goes
        # round the same way, so the non-zero fill joins them.
        h = self.width / 2.0
        out = []
        pts = self.points()
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            d = math.hypot(x1 - x0, y1 - y0)
            if d == 0:
                continue
            a = math.atan2(y1 - y0, x1 - x0)
            out.append(arc_points(x1, y1, h, h, a - math.pi / 2, a + math.pi / 2)
                       + arc_points(x0, y0, h, h, a + math.pi / 2, a + 3 * math.pi / 2))
        return out

    def path(self):
        d = 'M%s %s' % tuple(map(num, self.start))
        for step in self.steps:
            if step[0] == 'line':
                d += 'L%s %s' % tuple(map(num, step[1:]))
            else:
                _, cx, cy, r, a0, a1 = step
                d += 'A%s %s 0 %d %d %s %s' % (
                    num(r), num(r), abs(a1 - a0) > math.pi, a1 > a0,
                    num(cx + r * math.cos(a1)), num(cy + r * math.sin(a1)))
        return d


class Clipped:
    """A shape cut to a box without rounded corners (a clip path in the SVG,
    named by `name`)."""

    def __init__(self, shape, box, name):
        self.shape, self.box, self.name = shape, box, name

    def contours(self):
        return [clip_polygon(c, self.box) for c in self.shape.contours()]

    def svg(self):
        return '%s clip-path="url(#%s)"' % (self.shape.svg(), self.name)


def clip_polygon(points, box):
    """Sutherland-Hodgman: the polygon cut to the box."""
    edges = ((lambda p: p[0] >= box.x0, 0, box.x0), (lambda p: p[0] <= box.x1, 0, box.x1),
             (lambda p: p[1] >= box.y0, 1, box.y0), (lambda p: p[1] <= box.y1, 1, box.y1))
    for keep, axis, v in edges:
        out = []
        for a, b in zip(points, points[1:] + points[:1]):
            if keep(a):
                out.append(a)
            if keep(a) != keep(b):
                t = (v - a[axis]) / (b[axis] - a[axis])
                p = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
                out.append((v, p[1]) if axis == 0 else (p[0], v))
        points = out
        if not points:
            break
    return points


def smooth_icon_shapes(size=None):
    """(colour, opacity, shape) back to front, for the SVG (size None) or for
    a size x size picture.  Wires are stroked, the rest filled.  For a
    picture, straight edges are moved to whole pixels and widths to whole
    pixels of at least one, so that the small sizes stay crisp; the SVG keeps
    the exact values."""
    shapes = []

    def add(colour, shape, opacity=1.0):
        shapes.append((colour, opacity, shape))

    k = None if size is None else size / 32.0     # pixels per unit

    def at(v):
        return v if k is None else math.floor(v * k + 0.5) / k

    def wide(v, least=1):
        return v if k is None else max(least, math.floor(v * k + 0.5)) / k

    def box(x0, y0, x1, y1, r=0.0):
        return Box(at(x0), at(y0), at(x1), at(y1), r)

    def band(x0, y0, x1, y1, w, r_out, r_in):
        # a border w wide just inside the box
        outer = box(x0, y0, x1, y1, r_out)
        w = wide(w)
        return outer, Border(outer, Box(outer.x0 + w, outer.y0 + w, outer.x1 - w, outer.y1 - w, r_in)), w

    # shadow on the right and bottom
    add('#000000', box(4.6, 5.6, 29.8, 30.8, 1.6), 0.18)
    add('#000000', box(4.4, 5.4, 29.3, 30.3, 1.2), 0.22)

    # The spiral: a wire loop through each punched hole, up over the top edge
    # and down behind the page, a dark wire with a light core.  In pixels the
    # wire is at least 3 wide (edge, core, edge), below 128 px its far side
    # shows just one pixel beside the near side, and the rings stand a whole
    # number of pixels apart, so that at 48 and 64 px they stay apart.
    wire, core = wide(1.15, 3), wide(1.15, 3) - 2 * wide(0.3)
    apart = 1.2 if k is None else (math.floor(1.2 * k) if k >= 4 else 1) / k
    turn = apart / 2                                 # radius of the turn
    pitch = wide(3)
    top = 2.4                                        # where the loops turn
    rings = [at(15.5 - 1.15 / 2 + (i - 3) * pitch) + wire / 2 for i in range(7)]

    def loop(x, width, front):
        steps = [('line', x, top),
                 ('arc', x + turn, top, turn, math.pi, 1.5 * math.pi if front else 2 * math.pi)]
        if not front:
            steps.append(('line', x + 2 * turn, 4.6))
        return Wire(width, (x, 6.4 if front else 4.6), *steps)

    for x in rings:
        add('#202020', loop(x, wire, False))
        add('#808080', loop(x, core, False))

    # the page with a black edge; the white reaches halfway under the edge
    outer, edge, w = band(3, 4, 28, 29, 0.7, 1.2, 0.6)
    add('#FFFFFF', Box(outer.x0 + w / 2, outer.y0 + w / 2, outer.x1 - w / 2, outer.y1 - w / 2, 0.9))
    add('#000000', edge)

    # punched holes and the near side of the loops going into them
    for x in rings:
        add('#404040', Oval(x, 6.7, 0.8, 0.5))
        add('#202020', loop(x, wire, True))
        add('#C0C0C0', loop(x, core, True))
        if k is None or k >= 4:
            add('#FFFFFF', Wire(0.2, (x - 0.1, 5.6), ('line', x - 0.1, top)))

    # picture: sky, sun and hills in a black frame
    outer, frame, w = band(6, 9, 17, 18, 0.9, 0.4, 0.0)
    sky = Box(outer.x0 + w / 2, outer.y0 + w / 2, outer.x1 - w / 2, outer.y1 - w / 2)
    add('#00FFFF', sky)
    add('#FFFF00', Oval(14.0, 12.5, 1.7))
    add('#008000', Clipped(Oval(16.0, 17.5, 3.5, 3.6), sky, 'sky'))
    add('#00FF00', Clipped(Oval(8.5, 18.0, 5.0, 6.0), sky, 'sky'))
    add('#000000', frame)

    # lines of text beside and under the picture, the first one a heading
    def text(x, y, length, colour, h=0.8):
        y0 = at(y + 0.5 - h / 2)
        h = wide(h)
        add(colour, Box(at(x), y0, at(x + length), y0 + h, h / 2))

    for y, length in ((10, 7), (12, 6), (14, 7), (16, 5)):
        text(18, y, length, '#808080')
    text(6, 20, 19, '#000000', 0.9)
    for y, length in ((22, 17), (24, 19), (26, 12)):
        text(6, y, length, '#808080')
    return shapes


def coverage(contours, size):
    """How much of each pixel of a size x size picture the polygons cover
    (non-zero rule), as {row: [coverage of each pixel]}.  Each pixel row is
    cut into SUBROWS lines; along each line the covered part of every pixel
    is measured exactly."""
    S = SUBROWS
    scale = size / 32.0
    crossings = {}
    for contour in contours:
        pts = [(round(x * scale * GRID) / GRID, round(y * scale * GRID) / GRID)
               for x, y in contour]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            if y0 == y1:
                continue
            winding = 1 if y1 > y0 else -1
            lo, hi = min(y0, y1), max(y0, y1)
            k0 = max(0, int(math.ceil(lo * S - 0.5)))
            k1 = min(size * S, int(math.ceil(hi * S - 0.5)))
            for k in range(k0, k1):
                y = (k + 0.5) / S
                crossings.setdefault(k, []).append(
                    (x0 + (y - y0) * (x1 - x0) / (y1 - y0), winding))
    rows = {}
    w = 1.0 / S
    for k in sorted(crossings):
        row = rows.get(k // S)
        if row is None:
            row = rows[k // S] = ([0.0] * (size + 1), [0.0] * (size + 1))
        part, full = row
        winding = 0
        for x, d in sorted(crossings[k]):
            if winding == 0:
                start = x
            winding += d
            if winding == 0:
                xa, xb = max(0.0, start), min(float(size), x)
                if xb <= xa:
                    continue
                ia, ib = int(xa), int(xb)
                if ia == ib:
                    part[ia] += (xb - xa) * w
                else:
                    part[ia] += (ia + 1 - xa) * w
                    full[ia + 1] += w
                    full[ib] -= w
                    part[ib] += (xb - ib) * w
    out = {}
    for y, (part, full) in rows.items():
        run, cov = 0.0, []
        for x in range(size):
            run += full[x]
            cov.append(min(1.0, part[x] + run))
        out[y] = cov
    return out



def render_smooth(size):
    """RGBA rows of the vector icon at size x size pixels."""
    # premultiplied red, green, blue (0..255) and alpha (0..1) of each pixel
    px = [[[0.0, 0.0, 0.0, 0.0] for _ in range(size)] for _ in range(size)]
    for colour, opacity, shape in smooth_icon_shapes(size):
        r, g, b = rgb(colour)
        for y, cov in coverage(shape.contours(), size).items():
            line = px[y]
            for x, c in enumerate(cov):
                if c > 0:
                    a = c * opacity
                    p = line[x]
                    p[0] = r * a + p[0] * (1 - a)
                    p[1] = g * a + p[1] * (1 - a)
                    p[2] = b * a + p[2] * (1 - a)
                    p[3] = a + p[3] * (1 - a)
    rows = []
    for line in px:
        row = []
        for r, g, b, a in line:
            if a * 255 < 0.5:
                row.append((0, 0, 0, 0))
            else:
                row.append((min(255, round(r / a)), min(255, round(g / a)),
                            min(255, round(b / a)), round(a * 255)))
        rows.append(row)
    return rows


def icon_svg():
    shapes = smooth_icon_shapes()
    clips = []
    for _, _, shape in shapes:
        if isinstance(shape, Clipped) and shape.name not in [c.name for c in clips]:
            clips.append(shape)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">']
    if clips:
        lines.append('<defs>%s</defs>' % ''.join(
            '<clipPath id="%s">%s/></clipPath>' % (c.name, c.box.svg()) for c in clips))
    for colour, opacity, shape in shapes:
        alpha = '' if opacity == 1 else ' %s-opacity="%s"' % (
            'stroke' if isinstance(shape, Wire) else 'fill', num(opacity))
        if isinstance(shape, Wire):
            lines.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"%s/>'
                         % (shape.path(), colour, num(shape.width), alpha))
        else:
            lines.append('%s fill="%s"%s/>' % (shape.svg(), colour, alpha))
    lines += ['</svg>', '']
    return '\n'.join(lines).encode('ascii')


# ---------------------------------------------------------------------------
# The measurement schemes (scheme_part1.svg, scheme_part2.svg, and in English
# scheme_part1_en.svg, scheme_part2_en.svg): the generator, the influencing
# circuit, the cable samples, the voltmeters and the earth of each part, in
# SCHEME_SIZE units with a white ground, so that they read on a dark desktop
# too.  The two languages' pictures are the same drawing, their labels taken
# from SCHEME_LABELS.  Wires are 2 units wide along whole
# units, so that at 100 % and at 200 % they cover whole pixels and stay sharp.
# The labels are text in Arial, which Linux draws with the metric-compatible
# Liberation Sans.  The help draws each picture above its caption, which is
# the picture's text alternative; the SVG's own title says the same briefly.
# ---------------------------------------------------------------------------

SCHEME_SIZE = (560, 250)
EARTH_Y = 222          # the earth, a line with hatching below it

# Every label of the schemes, by language: the file's name ends in the
# language's suffix ('' for Russian, the interface's source language).
SCHEME_LABELS = {
    '': {
        'title1': 'Схема измерения КЗД',
        'title2': 'Схема измерения влияния между цепями',
        'earth': 'земля',
        'generator': 'Г',
        'switch': 'К',
        'load': 'Rн',
        'influencing circuit': 'влияющая цепь',
        'sample': 'образец кабеля',
        'sheath': 'оболочка',
        'core': 'жила',
        'influencing cable': 'влияющий кабель',
        'affected cable': 'подверженный кабель',
        'U out': 'U вых',
        'U sheath': 'U об',
    },
    '_en': {
        'title1': 'Circuit for measuring the screening factor',
        'title2': 'Circuit for measuring the influence between circuits',
        'earth': 'earth',
        'generator': 'G',
        'switch': 'SW',
        'load': 'RL',
        'influencing circuit': 'influencing circuit',
        'sample': 'cable sample',
        'sheath': 'sheath',
        'core': 'core',
        'influencing cable': 'influencing cable',
        'affected cable': 'affected cable',
        'U out': 'U out',
        'U sheath': 'U sh',
    },
}


def xml_text(s):
    return s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


class Scheme:
    def __init__(self, labels, title):
        self.labels = labels
        self.title = labels[title]
        self.items = []

    def wire(self, *points):
        self.items.append('<polyline points="%s" fill="none" stroke="#000000" stroke-width="2" '
                          'stroke-linecap="square"/>' % ' '.join('%s,%s' % (num(x), num(y)) for x, y in points))

    def dot(self, x, y):
        """A joint of wires."""
        self.items.append('<circle cx="%s" cy="%s" r="3.5" fill="#000000"/>' % (num(x), num(y)))

    def text(self, x, y, words, anchor='middle', size=13, bold=False):
        self.items.append('<text x="%s" y="%s" font-family="Arial" font-size="%s"%s text-anchor="%s" '
                          'fill="#000000">%s</text>'
                          % (num(x), num(y), num(size), ' font-weight="bold"' if bold else '', anchor,
                             xml_text(words)))

    def earth(self, x0, x1):
        self.wire((x0, EARTH_Y), (x1, EARTH_Y))
        strokes = ' '.join('M%s %sl-8 8' % (num(x), num(EARTH_Y + 1)) for x in range(x0 + 10, x1 + 1, 12))
        self.items.append('<path d="%s" fill="none" stroke="#000000" stroke-width="1.5"/>' % strokes)
        self.text(x1, EARTH_Y + 21, self.labels['earth'], anchor='end')

    def to_earth(self, x, y):
        """A wire from (x, y) straight down to the earth, joined to it."""
        self.wire((x, y), (x, EARTH_Y))
        self.dot(x, EARTH_Y)

    def generator(self, x, y, r=18):
        """An alternating-voltage generator, terminals at the top and the
        bottom, with its letter on the left."""
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="#000000" stroke-width="2"/>'
                          % (num(x), num(y), num(r)))
        self.items.append('<path d="M%s %sc4 -10 8 -10 11 0s7 10 11 0" fill="none" stroke="#000000" '
                          'stroke-width="2"/>' % (num(x - 11), num(y)))
        self.text(x - r - 6, y + 5, self.labels['generator'], anchor='end', size=15, bold=True)

    def source(self, y, *line):
        """The generator at (45, y) and the voltmeter V1 across it at
        (100, y), both earthed below. The wire from the generator's top
        runs along the points of `line`, the first of them above it, the
        second along the same height; V1 joins it there."""
        self.generator(45, y)
        self.to_earth(45, y + 18)
        self.wire((45, y - 18), *line)
        top = line[0][1]
        self.dot(100, top)
        self.wire((100, top), (100, y - 15))
        self.voltmeter(100, y, 'V1')
        self.to_earth(100, y + 15)

    def voltmeter(self, x, y, name, r=15):
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="#000000" stroke-width="2"/>'
                          % (num(x), num(y), num(r)))
        self.text(x, y + 5, name, size=13, bold=True)

    def cable(self, x0, x1, y, core0, core1):
        """A cable sample: its sheath from x0 to x1, 24 high, round y, and
        its core along y from core0 to core1, out of both ends."""
        self.items.append('<rect x="%s" y="%s" width="%s" height="24" fill="#C8C8C8" stroke="#000000" '
                          'stroke-width="2"/>' % (num(x0), num(y - 12), num(x1 - x0)))
        self.wire((core0, y), (core1, y))

    def resistor(self, x, y0, y1):
        """A resistor standing between y0 and y1."""
        self.wire((x, y0), (x, y0 + 10))
        self.items.append('<rect x="%s" y="%s" width="12" height="%s" fill="#FFFFFF" stroke="#000000" '
                          'stroke-width="2"/>' % (num(x - 6), num(y0 + 10), num(y1 - y0 - 20)))
        self.wire((x, y1 - 10), (x, y1))

    def switch(self, x, y0, y1):
        """An open switch between (x, y0) and (x, y1)."""
        self.dot(x, y0)
        self.dot(x, y1)
        self.wire((x, y1), (x + 14, y0 + 6))

    def svg(self):
        w, h = SCHEME_SIZE
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                 % (w, h, w, h),
                 '<title>%s</title>' % xml_text(self.title),
                 '<rect width="%d" height="%d" fill="#FFFFFF"/>' % (w, h)]
        lines += self.items + ['</svg>', '']
        return '\n'.join(lines).encode('utf-8')


def scheme_part1(labels):
    """Part I: the generator feeds an influencing wire laid along the cable
    sample, returning through the earth; V2 reads the voltage induced between
    the core and the earth, with the sheath earthed at the far end and
    through the switch К at the near end."""
    s = Scheme(labels, 'title1')
    s.earth(20, 540)
    # the influencing circuit: generator, wire along the sample, earth
    s.source(120, (45, 40), (525, 40))
    s.to_earth(525, 40)
    s.text(285, 32, labels['influencing circuit'])
    # the sample, its core earthed at the far end and read by V2 at the near end
    s.cable(220, 460, 130, 175, 500)
    s.text(340, 110, labels['sample'])
    s.text(340, 160, labels['sheath'])
    s.text(197, 123, labels['core'])
    s.to_earth(500, 130)
    s.wire((175, 130), (175, 165))
    s.voltmeter(175, 180, 'V2')
    s.to_earth(175, 195)
    # the sheath, earthed at the far end and through К at the near end
    s.wire((240, 142), (240, 164))
    s.switch(240, 164, 196)
    s.text(262, 188, labels['switch'], anchor='start', size=15, bold=True)
    s.to_earth(240, 196)
    s.to_earth(440, 142)
    return s.svg()


def scheme_part2(labels):
    """Part II: the generator feeds the core of the influencing cable,
    loaded by Rн at the far end; V2 reads the voltage between the core and
    the sheath of the affected cable beside it, its core joined to its
    sheath at the far end; both sheaths are earthed at both ends."""
    s = Scheme(labels, 'title2')
    s.earth(20, 540)
    # the influencing circuit: generator, the influencing cable's core, Rн, earth
    s.source(100, (45, 62), (150, 62))
    s.text(122, 105, labels['U out'], anchor='start')
    s.cable(170, 490, 62, 150, 510)
    s.text(330, 42, labels['influencing cable'])
    s.wire((510, 62), (535, 62), (535, 80))
    s.resistor(535, 80, 130)
    s.text(524, 110, labels['load'], anchor='end')
    s.to_earth(535, 130)
    s.to_earth(185, 74)
    s.to_earth(475, 74)
    # the affected cable: V2 between its core and its sheath at the near
    # end, the core joined to the sheath at the far end
    s.cable(225, 425, 158, 200, 450)
    s.text(325, 192, labels['affected cable'])
    s.to_earth(245, 170)
    s.to_earth(405, 170)
    s.wire((450, 158), (450, 130), (415, 130), (415, 146))
    s.dot(415, 146)
    s.wire((200, 158), (200, 118), (220, 118))
    s.voltmeter(235, 118, 'V2')
    s.wire((250, 118), (265, 118), (265, 146))
    s.dot(265, 146)
    s.text(235, 96, labels['U sheath'])
    return s.svg()


SCHEMES = {
    'scheme_part1': scheme_part1,
    'scheme_part2': scheme_part2,
}


# ---------------------------------------------------------------------------
# Output formats
# ---------------------------------------------------------------------------

def xpm(name, canvas, colours):
    rows = canvas.rows()
    used = []
    for r in rows:
        for ch in r:
            if ch not in used:
                used.append(ch)
    order = [ch for ch in colours if ch in used]
    missing = [ch for ch in used if ch not in colours]
    if missing:
        raise ValueError('%s: no colour for %r' % (name, missing))
    var = ''.join(ch if ch.isalnum() else '_' for ch in name)
    lines = ['/* XPM */',
             'static const char *const %s[] = {' % var,
             '"%d %d %d 1",' % (canvas.w, canvas.h, len(order))]
    lines += ['"%s c %s",' % (ch, colours[ch]) for ch in order]
    lines += ['"%s",' % r for r in rows[:-1]]
    lines += ['"%s"' % rows[-1], '};', '']
    return '\n'.join(lines).encode('ascii')


def png(rows):
    """An 8-bit RGBA PNG of the rows, unfiltered."""
    h, w = len(rows), len(rows[0])
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def ico(images):
    """A Windows icon holding the PNG images, given as (size, png bytes)."""
    head = struct.pack('<HHH', 0, 1, len(images))
    offset = len(head) + 16 * len(images)
    entries, data = b'', b''
    for size, image in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32,
                               len(image), offset + len(data))
        data += image
    return head + entries + data


def png_content(data):
    """What a PNG shows, whatever the compressor made of it: its header and
    its decompressed image data."""
    pos, header, idat = 8, b'', b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = body
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    return header, zlib.decompress(idat)


def ico_content(data):
    count = struct.unpack('<H', data[4:6])[0]
    images = []
    for i in range(count):
        entry = data[6 + 16 * i:22 + 16 * i]
        length, offset = struct.unpack('<II', entry[8:16])
        images.append((entry[:8], png_content(data[offset:offset + length])))
    return images


def outputs():
    """Every file the generator writes: path relative to this folder, bytes."""
    files = {}
    for name, draw in BUTTONS.items():
        for s in BUTTON_SCALES:
            stem = name if s == 1 else '%s@%dx' % (name, s)
            files[stem + '.xpm'] = xpm(stem, draw(s), GLYPH_COLOURS)
    pngs = {size: png(render_smooth(size) if size >= SMOOTH_FROM else render_icon(size))
            for size in ICON_SIZES}
    for size, data in pngs.items():
        files['icons/%dx%d/lab14.png' % (size, size)] = data
    files['icons/scalable/lab14.svg'] = icon_svg()
    files['lab14.ico'] = ico([(size, pngs[size]) for size in ICO_SIZES])
    for name, draw in SCHEMES.items():
        for suffix, labels in SCHEME_LABELS.items():
            files[name + suffix + '.svg'] = draw(labels)
    return files


def same(path, old, new):
    if path.endswith('.png'):
        return png_content(old) == png_content(new)
    if path.endswith('.ico'):
        return ico_content(old) == ico_content(new)
    return old == new


def main(argv):
    check = argv[1:] == ['--check']
    if argv[1:] and not check:
        print(__doc__)
        return 2
    stale = []
    for path, data in sorted(outputs().items()):
        full = os.path.join(HERE, *path.split('/'))
        if check:
            try:
                with open(full, 'rb') as f:
                    if same(path, f.read(), data):
                        continue
            except OSError:
                pass
            stale.append(path)
        else:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'wb') as f:
                f.write(data)
    if stale:
        print('make_pictures: out of date with the drawing code: %s' % ', '.join(stale))
        print('make_pictures: run python3 resources/make_pictures.py and commit the result')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
