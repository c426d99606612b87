#!/usr/bin/env python3
"""Draws the button glyphs and the application icon and writes them as XPM.

Run from any directory:  python3 make_pictures.py
The .xpm files are written next to this script.

Button glyphs hold two frames side by side: the normal picture on the left
and the disabled (greyed) picture on the right.  Olive (#808000) is the
background colour the buttons treat as transparent, so it must never be used
inside a glyph.

Only the Python standard library is used.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

BG = '.'            # background character in every button glyph
OLIVE = '#808000'   # transparent colour of the button glyphs

# Colours shared by the button glyphs.  The character is what appears in the
# XPM rows, so it is chosen to be readable there.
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
# Canvas and shape helpers.  A "mask" is a set of (x, y) pixel positions;
# pixel (x, y) has its centre at (x, y), so a shape centred between pixels
# 8 and 9 uses the centre 8.5.
# ---------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h, fill=BG):
        self.w = w
        self.h = h
        self.px = [[fill] * w for _ in range(h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, c):
        if self.inside(x, y):
            self.px[y][x] = c

    def paint(self, mask, c):
        for x, y in mask:
            self.set(x, y, c)

    def shape(self, mask, fill, edge=None, diagonal=True):
        """Paints a mask with an edge colour drawn just outside it."""
        if edge is not None:
            self.paint(outline(mask, diagonal), edge)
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


def outline(mask, diagonal=True):
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    out = set()
    for x, y in mask:
        for dx, dy in steps:
            p = (x + dx, y + dy)
            if p not in mask:
                out.add(p)
    return out


def shifted(mask, dx, dy):
    return {(x + dx, y + dy) for x, y in mask}


def grid(w, h):
    return ((x, y) for y in range(h) for x in range(w))


def disk(cx, cy, r, w=32, h=32):
    return {(x, y) for x, y in grid(w, h)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r}


def ring(cx, cy, r0, r1, w=32, h=32):
    return {(x, y) for x, y in grid(w, h)
            if r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1}


def from_rows(rows, chars, dx=0, dy=0):
    """Mask of the given characters in a list of strings."""
    return {(x + dx, y + dy) for y, row in enumerate(rows)
            for x, c in enumerate(row) if c in chars}


def tick(vx, vy, short, long_, thick=3):
    """Check mark made of two diagonal bands meeting at the bottom vertex
    (vx, vy).  Each band is `thick` pixels wide in every row."""
    m = set()
    for k in range(long_ + 1):
        for j in range(thick):
            m.add((vx + k + j, vy - k))
    for k in range(short + 1):
        for j in range(thick):
            m.add((vx - k + j, vy - k))
    for j in range(1, thick - 1):
        m.add((vx + j, vy + 1))
    return m


# ---------------------------------------------------------------------------
# Disabled frame: the glyph silhouette in grey with a white copy shifted one
# pixel down and to the right, the way classic Windows draws disabled
# pictures.  A glyph made of several overlapping parts passes them as layers
# (back to front); each layer is cut out of the ones behind it by a one pixel
# gap, so the parts stay apart once they are all the same grey.
# ---------------------------------------------------------------------------

def disabled(w, h, layers):
    res = Canvas(w, h)
    body = set().union(*layers)
    res.paint(shifted(body, 1, 1), 'w')
    done = set()
    for layer in layers:
        gap = (outline(layer, False) & done) - layer
        res.paint(gap, BG)
        res.paint(shifted(layer, 1, 1) & gap, 'w')
        res.paint(layer, 's')
        done |= layer
    return res


def button(normal, layers=None):
    """Normal frame and disabled frame side by side."""
    if layers is None:
        layers = [normal.used()]
    dis = disabled(normal.w, normal.h, layers)
    both = Canvas(normal.w * 2, normal.h)
    both.blit(normal, 0, 0)
    both.blit(dis, normal.w, 0)
    return both


# ---------------------------------------------------------------------------
# The button glyphs (18 x 18 frames, 18 x 19 for the double check).
# ---------------------------------------------------------------------------

def draw_check():
    c = Canvas(18, 18)
    m = tick(5, 12, 3, 8)
    c.shape(m, 'G', 'g')
    # light edge on the upper-left side of both strokes
    c.paint({(x, y) for x, y in m if (x - 1, y) not in m and (x, y + 1) in m
             and y < 12}, 'L')
    return button(c)


# a narrower check mark with a steep long stroke, for the double check
SMALL_TICK = [
    "........##",
    ".......###",
    ".......##.",
    "......###.",
    "......##..",
    ".....###..",
    "#....##...",
    "##..###...",
    "###.##....",
    ".#####....",
    "..###.....",
    "...#......",
]


def draw_double_check():
    c = Canvas(18, 19)
    back = from_rows(SMALL_TICK, '#', 1, 2)
    front = from_rows(SMALL_TICK, '#', 6, 5)
    c.shape(back, 'G', 'g')
    c.shape(front, 'G', 'g')
    return button(c, [back | outline(back), front | outline(front)])


def draw_cross():
    c = Canvas(18, 18)
    m = set()
    for k in range(12):
        for j in range(3):
            m.add((2 + k + j, 3 + k))
            m.add((13 - k + j, 3 + k))
    c.shape(m, 'R', 'r')
    c.paint({(x, y) for x, y in m if (x - 1, y) not in m and y < 8}, 'P')
    return button(c)


def draw_no():
    c = Canvas(18, 18)
    cx = cy = 8.5
    r_in, r_out = 5.0, 7.3
    band = ring(cx, cy, r_in, r_out, 18, 18)
    face = disk(cx, cy, r_in, 18, 18) - band
    bar = {(x, y) for x, y in face if abs((x - cx) - (y - cy)) <= 1.0}
    edge = outline(band, False) - face
    c.paint(edge, 'r')
    c.paint(face, 'w')
    c.paint(band | bar, 'R')
    return button(c, [band | bar | edge])


WALKER = [
    # k: hair and shoes, Y: face and hands, B: shirt, b: trousers
    "..................",
    ".........kkkk.....",
    ".........kYYY.....",
    "..........YYY.....",
    ".........BBB......",
    "........BBBB......",
    ".......BBBBBB.....",
    "......BBBBB.BB....",
    ".....BB.BBB..BB...",
    "....BB..BBB...BYY.",
    "....YY..BBB.......",
    "........bbbb......",
    ".......bbb.bb.....",
    "......bbb...bb....",
    ".....bb......bb...",
    "...bbb........bb..",
    "..kk..........kkk.",
    "..................",
]


def draw_walk():
    c = Canvas(18, 18)
    for y, row in enumerate(WALKER):
        for x, ch in enumerate(row):
            if ch != '.':
                c.set(x, y, ch)
    return button(c)


def rot180(mask, w=18, h=18):
    return {(w - 1 - x, h - 1 - y) for x, y in mask}


def draw_arrows():
    c = Canvas(18, 18)
    band = ring(8.5, 8.5, 4.5, 6.5, 18, 18)
    # The upper arrow runs clockwise over the top and points down on the
    # right; the lower one is the same arrow turned by half a circle.
    top = {(x, y) for x, y in band if y <= (6 if x >= 9 else 5)}
    for i in range(4):                       # arrow head, 7-5-3-1 wide
        top |= {(x, 7 + i) for x in range(10 + i, 17 - i)}
    bottom = rot180(top)
    for m, fill, dark in ((top, 'G', 'g'), (bottom, 'B', 'b')):
        c.paint(m, fill)
        c.paint({(x, y) for x, y in m if (x + 1, y + 1) not in m}, dark)
    return button(c, [top, bottom])


# ---------------------------------------------------------------------------
# Application icon: 32 x 32 in the 16-colour VGA palette.
# ---------------------------------------------------------------------------

ICON_COLOURS = {
    ' ': 'None',
    'k': '#000000',   # black
    'r': '#800000',   # maroon
    'g': '#008000',   # green
    'b': '#000080',   # navy
    't': '#008080',   # teal
    's': '#C0C0C0',   # silver
    'd': '#808080',   # grey
    'R': '#FF0000',   # red
    'G': '#00FF00',   # lime
    'Y': '#FFFF00',   # yellow
    'B': '#0000FF',   # blue
    'A': '#00FFFF',   # aqua
    'w': '#FFFFFF',   # white
}


def draw_icon():
    c = Canvas(32, 32, ' ')
    # page with a shadow on the right and bottom
    x0, y0, x1, y1 = 3, 4, 27, 28
    c.paint({(x, y) for x in range(x1 + 1, x1 + 3) for y in range(y0 + 2, y1 + 3)}, 'd')
    c.paint({(x, y) for x in range(x0 + 2, x1 + 3) for y in range(y1 + 1, y1 + 3)}, 'd')
    c.paint({(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}, 'k')
    c.paint({(x, y) for x in range(x0 + 1, x1) for y in range(y0 + 1, y1)}, 'w')
    # spiral rings along the top edge, each going through a punched hole
    for rx in range(6, 26, 3):
        c.set(rx, 6, 'k')
        c.set(rx, 5, 'd')
        c.set(rx, 4, 'd')
        c.set(rx, 3, 's')
        c.set(rx, 2, 's')
        c.set(rx + 1, 1, 'd')
        c.set(rx + 1, 2, 'k')
        c.set(rx + 1, 3, 'k')
    # picture: sky, sun and hills in a black frame
    px0, py0, px1, py1 = 6, 9, 16, 17
    c.paint({(x, y) for x in range(px0, px1 + 1) for y in range(py0, py1 + 1)}, 'k')
    c.paint({(x, y) for x in range(px0 + 1, px1) for y in range(py0 + 1, py1)}, 'A')
    scene = [
        "AAAAAAAAA",
        "AAAAAAYYA",
        "AGGAAYYYY",
        "GGGGAAYYA",
        "GGGGGAAgg",
        "GGGGGGggg",
        "gGGGGGGGg",
    ]
    for y, row in enumerate(scene):
        for x, ch in enumerate(row):
            c.set(px0 + 1 + x, py0 + 1 + y, ch)
    # lines of text beside and under the picture, the first one a heading
    for y, length in ((10, 7), (12, 6), (14, 7), (16, 5)):
        c.paint({(x, y) for x in range(18, 18 + length)}, 'd')
    for y, length in ((20, 19), (22, 17), (24, 19), (26, 12)):
        c.paint({(x, y) for x in range(6, 6 + length)}, 'k' if y == 20 else 'd')
    return c


# ---------------------------------------------------------------------------
# XPM output
# ---------------------------------------------------------------------------

def write_xpm(name, canvas, colours):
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
    path = os.path.join(HERE, name + '.xpm')
    with open(path, 'w', newline='\n') as f:
        f.write('\n'.join(lines))


def main():
    buttons = {
        'check': draw_check,
        'walk': draw_walk,
        'cross': draw_cross,
        'double_check': draw_double_check,
        'no': draw_no,
        'arrows': draw_arrows,
    }
    for name, draw in buttons.items():
        write_xpm(name, draw(), GLYPH_COLOURS)
    write_xpm('app_icon', draw_icon(), ICON_COLOURS)


if __name__ == '__main__':
    main()
