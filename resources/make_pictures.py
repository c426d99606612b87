#!/usr/bin/env python3
"""Draws the button pictures and the application icon.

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
- The application icon, a 32 x 32 design in the 16-colour VGA palette:
  icons/NxN/lab14.png for the sizes below (hard-edged where the size is a
  whole multiple of 32, anti-aliased otherwise), icons/scalable/lab14.svg
  drawn from the same shapes, and lab14.ico holding several sizes for the
  Windows executable.

Only the Python standard library is used.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BG = '.'            # background character in every button picture
OLIVE = '#808000'   # transparent colour of the button pictures

BUTTON_SCALES = (1, 2)
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 24, 32, 48, 64, 256)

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

    def svg(self):
        return '<rect x="%g" y="%g" width="%g" height="%g"' % (
            self.x0, self.y0, self.x1 - self.x0, self.y1 - self.y0)


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx = cx, cy, rx
        self.ry = rx if ry is None else ry

    def contains(self, x, y):
        return ((x - self.cx) / self.rx) ** 2 + ((y - self.cy) / self.ry) ** 2 <= 1.0

    def svg(self):
        return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"' % (
            self.cx, self.cy, self.rx, self.ry)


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
# Application icon: a spiral-bound notebook page with a coloured picture and
# lines of text, 32 x 32 logical pixels in the 16-colour VGA palette, drawn
# back to front.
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
    add('Y', Clip(Disk(14.0, 12.5, 1.7), sky))
    add('g', Clip(Ellipse(16.0, 17.5, 3.5, 3.6), sky))
    add('G', Clip(Ellipse(8.5, 18.0, 5.0, 6.0), sky))
    # lines of text beside and under the picture, the first one a heading
    for y, length in ((10, 7), (12, 6), (14, 7), (16, 5)):
        add('d', Rect(18, y, 18 + length, y + 1))
    for y, length in ((20, 19), (22, 17), (24, 19), (26, 12)):
        add('k' if y == 20 else 'd', Rect(6, y, 6 + length, y + 1))
    return shapes


class Clip(Shape):
    """A shape cut to a rectangle (kept apart from Intersection so the SVG
    can say it with a clip path)."""

    def __init__(self, shape, rect):
        self.shape, self.rect = shape, rect

    def contains(self, x, y):
        return self.rect.contains(x, y) and self.shape.contains(x, y)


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


def icon_svg():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">',
             '<defs><clipPath id="sky"><rect x="7" y="10" width="9" height="7"/></clipPath></defs>']
    for colour, shape in icon_shapes():
        fill = ICON_COLOURS[colour]
        if isinstance(shape, Clip):
            lines.append('%s fill="%s" clip-path="url(#sky)"/>' % (shape.shape.svg(), fill))
        elif isinstance(shape, Union):
            for part in shape.parts:
                lines.append('%s fill="%s"/>' % (part.svg(), fill))
        else:
            lines.append('%s fill="%s"/>' % (shape.svg(), fill))
    lines += ['</svg>', '']
    return '\n'.join(lines).encode('ascii')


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
    pngs = {size: png(render_icon(size)) for size in ICON_SIZES}
    for size, data in pngs.items():
        files['icons/%dx%d/lab14.png' % (size, size)] = data
    files['icons/scalable/lab14.svg'] = icon_svg()
    files['lab14.ico'] = ico([(size, pngs[size]) for size in ICO_SIZES])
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
