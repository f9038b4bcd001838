#!/usr/bin/env python3
"""Draws the pictures of the language libraries as XPM files (run it after changing a drawing;
the XPM files are checked in and compiled into the libraries by the resource compiler).

One style for all: flat fills from the palette below, a one-pixel dark outline, timber in warm
brown, the roof in brick red, selection and actions in blue."""
import os

PALETTE = {
    '.': None,          # transparent (cursors and icons only)
    'w': '#FFFFFF',
    'g': '#C0C0C0',     # button face
    'G': '#808080',
    'k': '#202020',     # outline
    't': '#C8904A',     # timber
    'T': '#8A5A24',     # timber, shaded
    'r': '#B03A2E',     # roof
    'b': '#2A6FC9',     # action, selection
    'y': '#F2C230',     # favourites star
    's': '#DDE6F0',     # sky
    'n': '#2E8B3A',     # confirm, green
    'l': '#F4F4F4',     # paper
    'p': '#F7E08A',     # folder
    'd': '#5A5A5A',     # dark grey
    'K': '#000000',     # clear in the tree's pictures
    'R': '#7E251C',     # roof, shaded
    'e': '#3A3E42',     # black tiles
    'E': '#1A1C1E',     # black tiles, shaded
    'v': '#3F7A4A',     # green tiles
    'V': '#27502F',     # green tiles, shaded
    'u': '#3A5FA0',     # blue tiles
    'U': '#243E6A',     # blue tiles, shaded
}


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c, width=1):
        for i in range(width):
            self.line(x0 + i, y0 + i, x1 - i, y0 + i, c)
            self.line(x0 + i, y1 - i, x1 - i, y1 - i, c)
            self.line(x0 + i, y0 + i, x0 + i, y1 - i, c)
            self.line(x1 - i, y0 + i, x1 - i, y1 - i, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, pts, fill, outline='k'):
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.set(x, y, fill)
        if outline:
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                self.line(xa, ya, xb, yb, outline)

    def save(self, name, hotspot=None):
        used = sorted({c for row in self.px for c in row})
        header = f'{self.w} {self.h} {len(used)} 1' + (f' {hotspot[0]} {hotspot[1]}' if hotspot else '')
        lines = [f'"{header}"']
        lines += [f'"{c} c {PALETTE[c] or "None"}"' for c in used]
        lines += ['"' + ''.join(row) + '"' for row in self.px]
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + '.xpm')
        with open(path, 'w') as f:
            f.write('/* XPM */\nstatic const char* %s[] = {\n' % name.replace('-', '_'))
            f.write(',\n'.join(lines) + '\n};\n')


def house(c, x0, y0, x1, y1):
    """A gable house: timber walls with studs under a red roof."""
    mid = (x0 + x1) // 2
    eave = y0 + (y1 - y0) * 2 // 5
    c.rect(x0 + 2, eave, x1 - 2, y1, 't')
    for x in range(x0 + 2, x1 - 1, max(3, (x1 - x0) // 6)):
        c.line(x, eave, x, y1, 'T')
    c.frame(x0 + 2, eave, x1 - 2, y1, 'k')
    c.polygon([(x0, eave), (mid, y0), (x1, eave)], 'r')


def about():
    c = Canvas(80, 120, 's')
    c.rect(0, 96, 79, 119, 'g')
    house(c, 8, 30, 72, 96)
    # rafters and collar tie of the truss, drawn over the gable
    c.line(12, 58, 40, 32, 'T')
    c.line(68, 58, 40, 32, 'T')
    c.line(24, 47, 56, 47, 'T')
    c.rect(34, 76, 46, 96, 'T')
    c.frame(34, 76, 46, 96, 'k')
    c.save('about')


def star(c, cx, cy, fill):
    c.polygon([(cx, cy - 6), (cx + 2, cy - 2), (cx + 6, cy - 2), (cx + 3, cy + 1), (cx + 4, cy + 5),
               (cx, cy + 3), (cx - 4, cy + 5), (cx - 3, cy + 1), (cx - 6, cy - 2), (cx - 2, cy - 2)], fill)


def favourites(name, pressed, badge):
    c = Canvas(16, 15, 'g')
    o = 1 if pressed else 0
    c.frame(0, 0, 15, 14, 'G' if pressed else 'w')
    if not pressed:
        c.line(15, 0, 15, 14, 'G')
        c.line(0, 14, 15, 14, 'G')
    star(c, 6 + o, 7 + o, 'y')
    if badge == 'add':
        c.rect(11 + o, 9 + o, 13 + o, 9 + o, 'b')
        c.rect(12 + o, 8 + o, 12 + o, 10 + o, 'b')
    else:  # search: an arrow into the folder of favourites
        c.line(10 + o, 11 + o, 14 + o, 11 + o, 'b')
        c.line(12 + o, 9 + o, 14 + o, 11 + o, 'b')
        c.line(12 + o, 13 + o, 14 + o, 11 + o, 'b')
    c.save(name)


def file_type(name, shape):
    """A sheet of paper with the kind of dormer (or file) it holds."""
    c = Canvas(32, 32, 'w')
    c.polygon([(5, 1), (21, 1), (27, 7), (27, 30), (5, 30)], 'w')
    c.polygon([(21, 1), (21, 7), (27, 7)], 'g')
    roof = {
        'shed': [(8, 24), (8, 15), (24, 20), (24, 24)],
        'flat': [(8, 24), (8, 15), (24, 15), (24, 24)],
        'gable': [(8, 24), (8, 18), (16, 11), (24, 18), (24, 24)],
        'triangle': [(8, 24), (16, 11), (24, 24)],
        'arch': [(8, 24), (8, 18), (10, 14), (13, 12), (19, 12), (22, 14), (24, 18), (24, 24)],
        'trapezoid': [(8, 24), (11, 14), (21, 14), (24, 24)],
        'hip': [(8, 24), (8, 19), (12, 13), (20, 13), (24, 19), (24, 24)],
        'eyebrow': [(7, 24), (11, 18), (16, 16), (21, 18), (25, 24)],
        'ridge': [(8, 24), (8, 20), (16, 15), (24, 20), (24, 24)],
    }
    if shape == 'all':
        for dx in (0, 3, 6):
            c.frame(8 + dx, 12 + dx - 6, 18 + dx, 22 + dx - 6, 'k')
            c.rect(9 + dx, 13 + dx - 6, 17 + dx, 21 + dx - 6, 'w')
        c.frame(14, 12, 24, 22, 'k')
        c.line(16, 15, 22, 15, 'G')
        c.line(16, 18, 22, 18, 'G')
    else:
        c.polygon(roof[shape], 'r')
        c.rect(13, 20, 19, 24, 't')
        c.frame(13, 20, 19, 24, 'k')
    c.line(5, 30, 27, 30, 'k')
    c.save(name)


def type_frame(name, colour):
    c = Canvas(32, 32, 'g')
    c.frame(0, 0, 31, 31, colour, 3)
    c.save(name)


def check_box(focus, checked, enabled):
    """The square of the self-painted check box: sunken, white while enabled, grey when not, a
    check mark when checked and a blue frame while it has the focus."""
    c = Canvas(13, 13, 'g')
    c.rect(2, 2, 10, 10, 'w' if enabled else 'g')
    c.line(0, 0, 12, 0, 'G')
    c.line(0, 0, 0, 12, 'G')
    c.line(1, 1, 11, 1, 'k')
    c.line(1, 1, 1, 11, 'k')
    c.line(12, 0, 12, 12, 'w')
    c.line(0, 12, 12, 12, 'w')
    if checked:
        mark = 'k' if enabled else 'G'
        for x, y in ((3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4)):
            c.line(x, y, x, y + 1, mark)
    if focus:
        c.frame(2, 2, 10, 10, 'b')
    name = 'check-%s%s%s' % ('f' if focus else 'n', 'c' if checked else 'n', 'e' if enabled else 'n')
    c.save(name)


MARKER_SETS = {'U': ((32, 32), 'b'), 'T': ((24, 24), 't'), 'K': ((16, 20), 'G'), 'R': ((16, 20), 'r')}


def marker_state(picture_set, state):
    """The state of a generated dialog's value: given a filled disc, computed a ring with an equals
    sign, free an empty grey ring, a choice (check or list) a small down-pointing triangle."""
    (w, h), colour = MARKER_SETS[picture_set]
    c = Canvas(w, h, 'g')
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) * 3 // 8
    for y in range(h):
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if state == 'I' and d <= r:
                c.set(x, y, colour)
            elif state in 'CU' and r - 1.2 <= d <= r:
                c.set(x, y, colour if state == 'C' else 'G')
    if state == 'C':
        half = max(2, r // 2)
        for dy in (-1 - r // 5, 1 + r // 5):
            c.line(int(cx - half), int(cy + dy), int(cx + half), int(cy + dy), colour)
    if state == 'A':
        c.polygon([(int(cx - r), int(cy - r // 2)), (int(cx + r), int(cy - r // 2)), (int(cx), int(cy + r // 2 + 1))],
                  colour)
    c.save('marker-%s-%s' % (picture_set.lower(), state.lower()))


def marker_group(picture_set, position):
    """A value's place in a dependency group: a bracket along the left edge that opens at the
    first member (T), runs through the middle ones (M) and closes at the last (B)."""
    _, colour = MARKER_SETS[picture_set]
    c = Canvas(32, 60, 'g')
    top, bottom = {'T': (30, 59), 'M': (0, 59), 'B': (0, 30)}[position]
    c.rect(3, top, 5, bottom, colour)
    if position != 'M':
        c.rect(3, 29, 12, 31, colour)
    c.save('marker-%s-g%s' % (picture_set.lower(), position.lower()))


def tree_picture(name, kind):
    """The 16 x 16 pictures of the tree dialog on black, which the tree shows as clear."""
    c = Canvas(16, 16, 'K')
    if kind in ('folder', 'open'):
        c.polygon([(1, 3), (6, 3), (7, 5), (14, 5), (14, 13), (1, 13)], 'p')
        if kind == 'open':
            c.polygon([(3, 8), (15, 8), (13, 13), (1, 13)], 'y')
    elif kind in ('item', 'selected'):
        c.polygon([(3, 1), (10, 1), (13, 4), (13, 14), (3, 14)], 'l')
        for y in (5, 8, 11):
            c.line(5, y, 11, y, 'b' if kind == 'selected' else 'G')
    elif kind == 'cdrom':
        for y in range(16):
            for x in range(16):
                r = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
                if r <= 7:
                    c.set(x, y, 'k' if r > 6 else ('g' if r > 2 else ('d' if r > 1 else 'K')))
        c.line(9, 4, 11, 6, 'w')
    else:
        # A drive: a grey box with its light, a cable below for the network, a slot for the
        # removable drive, chip legs for the RAM disk.
        c.polygon([(1, 5), (14, 5), (14, 10), (1, 10)], 'g')
        c.set(12, 8, 'n')
        if kind == 'network':
            c.line(7, 11, 7, 13, 'k')
            c.line(2, 14, 13, 14, 'k')
        elif kind == 'removable':
            c.line(3, 7, 9, 7, 'k')
        elif kind == 'ram':
            for x in range(3, 13, 2):
                c.line(x, 2, x, 4, 'k')
                c.line(x, 11, x, 13, 'k')
    c.save('tree-' + name)


def cursor():
    c = Canvas(32, 32, '.')
    for (x0, y0, x1, y1) in ((15, 2, 15, 12), (15, 18, 15, 29), (2, 15, 12, 15), (18, 15, 29, 15)):
        c.line(x0, y0, x1, y1, 'k')
    c.frame(13, 13, 17, 17, 'b')
    c.save('cursor-main', hotspot=(15, 15))


def tool_cursors():
    """The polygon pick and the side choice: the pick cross with a polygon or an arrow beside it;
    the polygon move: four arrows."""
    def cross():
        c = Canvas(32, 32, '.')
        for (x0, y0, x1, y1) in ((15, 0, 15, 12), (15, 18, 15, 31), (0, 15, 12, 15), (18, 15, 31, 15)):
            c.line(x0, y0, x1, y1, 'k')
        return c

    c = cross()
    for (x0, y0, x1, y1) in ((20, 28, 22, 20), (22, 20, 28, 22), (28, 22, 30, 28), (30, 28, 20, 28)):
        c.line(x0, y0, x1, y1, 'b')
    c.save('cursor-pick-polygon', hotspot=(15, 15))

    c = cross()
    c.line(20, 24, 30, 24, 'b')
    c.line(30, 24, 27, 21, 'b')
    c.line(30, 24, 27, 27, 'b')
    c.save('cursor-pick-side', hotspot=(15, 15))

    c = Canvas(32, 32, '.')
    c.line(15, 2, 15, 29, 'k')
    c.line(2, 15, 29, 15, 'k')
    for (x, y, dx, dy) in ((15, 2, 1, 1), (15, 29, 1, -1), (2, 15, 1, 1), (29, 15, -1, 1)):
        if x == 15:
            c.line(x, y, x - 3, y + 3 * dy, 'k')
            c.line(x, y, x + 3, y + 3 * dy, 'k')
        else:
            c.line(x, y, x + 3 * dx, y - 3, 'k')
            c.line(x, y, x + 3 * dx, y + 3, 'k')
    c.frame(13, 13, 17, 17, 'b')
    c.save('cursor-move-polygon', hotspot=(15, 15))


def icon():
    c = Canvas(32, 32, '.')
    house(c, 2, 3, 29, 29)
    c.save('icon-app')


# ---- tool bar pictures
# Every picture is drawn once on a 16 x 15 grid; the large symbols (26 x 25) are the same drawing
# scaled, with strokes two pixels wide and text twice the size.

FONT = {  # 3 x 5 glyphs, rows top to bottom
    '0': ['111', '101', '101', '101', '111'], '1': ['010', '110', '010', '010', '111'],
    '2': ['111', '001', '111', '100', '111'], '5': ['111', '100', '111', '001', '111'],
    '7': ['111', '001', '010', '010', '010'], 'A': ['010', '101', '111', '101', '101'],
    'D': ['110', '101', '101', '101', '110'], 'N': ['101', '111', '111', '111', '101'],
    'T': ['111', '010', '010', '010', '010'], 'X': ['101', '101', '010', '101', '101'],
    '?': ['111', '001', '011', '000', '010'], 'i': ['010', '000', '010', '010', '010'],
    'm': ['000', '110', '111', '101', '101'], '+': ['000', '010', '111', '010', '000'],
    '-': ['000', '000', '111', '000', '000'], '=': ['000', '111', '000', '111', '000'],
}


class Pic:
    """A picture on the 16 x 15 grid, drawn in either size on a canvas of its own."""

    def __init__(self, large):
        w, h = (26, 25) if large else (16, 15)
        self.c, self.large = Canvas(w, h, 'g'), large
        self.sx = 25 / 15 if large else 1.0
        self.sy = 24 / 14 if large else 1.0

    def X(self, x):
        return int(round(x * self.sx))

    def Y(self, y):
        return int(round(y * self.sy))

    def rect(self, x0, y0, x1, y1, col):
        self.c.rect(self.X(x0), self.Y(y0), self.X(x1), self.Y(y1), col)

    def frame(self, x0, y0, x1, y1, col):
        for a, b in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
            self.line(*a, *b, col, bold=False)

    def line(self, x0, y0, x1, y1, col, bold=True):
        self.c.line(self.X(x0), self.Y(y0), self.X(x1), self.Y(y1), col)
        if self.large and bold:
            if abs(x1 - x0) >= abs(y1 - y0):
                self.c.line(self.X(x0), self.Y(y0) + 1, self.X(x1), self.Y(y1) + 1, col)
            else:
                self.c.line(self.X(x0) + 1, self.Y(y0), self.X(x1) + 1, self.Y(y1), col)

    def poly(self, pts, fill, outline='k'):
        self.c.polygon([(self.X(x), self.Y(y)) for x, y in pts], fill, outline)

    def dot(self, x, y, col):
        self.c.rect(self.X(x), self.Y(y), self.X(x) + (1 if self.large else 0), self.Y(y) + (1 if self.large else 0),
                    col)

    def text(self, s, x, y, col):
        size = 2 if self.large else 1
        px = self.X(x)
        for ch in s:
            for r, row in enumerate(FONT[ch]):
                for k, bit in enumerate(row):
                    if bit == '1':
                        self.c.rect(px + k * size, self.Y(y) + r * size, px + k * size + size - 1,
                                    self.Y(y) + r * size + size - 1, col)
            px += 4 * size

    def circle(self, cx, cy, r, col, start=0, end=360):
        import math
        pts = []
        for a in range(start, end + 1, 6):
            t = math.radians(a)
            pts.append((cx + r * math.cos(t), cy - r * math.sin(t)))
        for a, b in zip(pts, pts[1:]):
            self.line(*a, *b, col, bold=False)

    def disc(self, cx, cy, r, fill):
        import math
        self.poly([(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))) for a in range(0, 360, 30)],
                  fill)


# Shapes that several pictures share.
def page(p, fill='l'):
    p.poly([(3, 1), (10, 1), (13, 4), (13, 14), (3, 14)], fill)
    p.poly([(10, 1), (10, 4), (13, 4)], 'g')


def lines_on_page(p):
    for y in (6, 8, 10, 12):
        p.line(5, y, 11, y, 'G', bold=False)


def window(p):
    p.rect(1, 1, 14, 13, 'w')
    p.frame(1, 1, 14, 13, 'k')
    p.rect(2, 2, 13, 3, 'b')


def beam(p, x0, y0, x1, y1, fill='t'):
    p.rect(x0, y0, x1, y1, fill)
    p.frame(x0, y0, x1, y1, 'k')
    if y1 - y0 >= 3:
        p.line(x0 + 1, (y0 + y1) // 2, x1 - 1, (y0 + y1) // 2, 'T', bold=False)


def post(p, x0, y0, x1, y1):
    p.rect(x0, y0, x1, y1, 't')
    p.frame(x0, y0, x1, y1, 'k')


def magnifier(p, sign):
    p.disc(6, 6, 4.5, 's')
    p.circle(6, 6, 4.5, 'k')
    p.line(9, 9, 14, 14, 'k')
    p.line(10, 9, 14, 13, 'd')
    if sign == '+':
        p.line(4, 6, 8, 6, 'b')
        p.line(6, 4, 6, 8, 'b')
    elif sign == '-':
        p.line(4, 6, 8, 6, 'b')
    elif sign == 'frame':
        for x in (3, 5, 7, 9):
            p.dot(x, 4, 'b')
            p.dot(x, 8, 'b')
        p.dot(3, 6, 'b')
        p.dot(9, 6, 'b')
    elif sign == 'reset':
        p.text('=', 5, 4, 'b')


def printer(p):
    p.rect(4, 1, 11, 5, 'l')
    p.frame(4, 1, 11, 5, 'k')
    p.rect(1, 5, 14, 11, 'G')
    p.frame(1, 5, 14, 11, 'k')
    p.rect(4, 9, 11, 14, 'l')
    p.frame(4, 9, 11, 14, 'k')
    p.dot(12, 7, 'n')


def small_printer(p):
    p.rect(7, 7, 15, 12, 'G')
    p.frame(7, 7, 15, 12, 'k')
    p.rect(9, 10, 13, 14, 'l')
    p.frame(9, 10, 13, 14, 'k')


def roof(p, x0=1, x1=14, top=2, eave=10):
    p.poly([(x0, eave), ((x0 + x1) / 2, top), (x1, eave)], 'r')


def house_front(p):
    roof(p, 1, 14, 1, 7)
    p.rect(3, 7, 12, 14, 't')
    p.frame(3, 7, 12, 14, 'k')
    p.rect(6, 10, 8, 14, 'T')


def dimension(p, x0, y0, x1, y1, col='b'):
    p.line(x0, y0, x1, y1, col)
    if y0 == y1:
        p.line(x0, y0 - 2, x0, y0 + 2, 'k', bold=False)
        p.line(x1, y1 - 2, x1, y1 + 2, 'k', bold=False)
    else:
        p.line(x0 - 2, y0, x0 + 2, y0, 'k', bold=False)
        p.line(x1 - 2, y1, x1 + 2, y1, 'k', bold=False)


def arrow_right(p, x0, x1, y, col='b'):
    p.line(x0, y, x1, y, col)
    p.line(x1 - 2, y - 2, x1, y, col)
    p.line(x1 - 2, y + 2, x1, y, col)


def drop_mark(p):
    p.poly([(11, 12), (15, 12), (13, 14)], 'k', None)


def stacked_storeys(p, highlight):
    for i, y in enumerate((2, 6, 10)):
        p.poly([(1, y + 2), (5, y), (15, y), (11, y + 2)], 'b' if i == highlight else 't')
        p.rect(1, y + 2, 11, y + 3, 'T')


def grid(p, col='G', step=3):
    for v in range(2, 15, step):
        p.line(v, 1, v, 14, col, bold=False)
        p.line(1, v, 14, v, col, bold=False)


def grid_points(p, col='k'):
    for x in range(2, 15, 3):
        for y in range(2, 15, 3):
            p.dot(x, y, col)


def crosshair(p, col='k'):
    p.line(7, 1, 7, 13, col, bold=False)
    p.line(1, 7, 13, 7, col, bold=False)


def snap_box(p, x, y):
    p.frame(x - 2, y - 2, x + 2, y + 2, 'b')


def two_beams(p):
    beam(p, 1, 8, 14, 12)
    beam(p, 3, 1, 7, 12)


# The pictures by command.
def pic_new(p):
    page(p)
    p.line(12, 9, 15, 9, 'y')
    p.line(13, 7, 13, 11, 'y')


def pic_open(p):
    p.poly([(1, 3), (5, 3), (6, 5), (12, 5), (12, 13), (1, 13)], 'p')
    p.poly([(3, 7), (15, 7), (12, 13), (1, 13)], 'y')


def pic_save(p):
    p.rect(1, 1, 14, 14, 'b')
    p.frame(1, 1, 14, 14, 'k')
    p.rect(4, 1, 11, 6, 'l')
    p.rect(4, 9, 11, 14, 'G')
    p.rect(8, 2, 10, 5, 'k')


def pic_export_arcon(p):
    page(p)
    house_front_small(p)
    arrow_right(p, 7, 15, 4)


def house_front_small(p):
    p.poly([(4, 10), (7, 7), (10, 10)], 'r')
    p.rect(5, 10, 9, 13, 't')
    p.frame(5, 10, 9, 13, 'k')


def pic_print(p):
    printer(p)


def bar_window(kind):
    def draw(p):
        window(p)
        if kind == 'measure':
            p.rect(2, 4, 13, 6, 'y')
            for x in range(3, 13, 2):
                p.line(x, 4, x, 5, 'k', bold=False)
        elif kind == 'navigation':
            p.poly([(7, 5), (9, 9), (7, 8), (5, 9)], 'b')
            p.poly([(7, 13), (5, 9), (7, 10), (9, 9)], 'r')
        elif kind == 'positioning':
            p.line(7, 5, 7, 12, 'k', bold=False)
            p.line(3, 8, 12, 8, 'k', bold=False)
            snap_box(p, 7, 8)
        elif kind == 'cad':
            p.poly([(4, 12), (11, 5), (12, 6), (5, 13)], 'y')
            p.line(3, 13, 4, 12, 'k')
        elif kind == 'special':
            for x in (3, 6, 9, 12):
                p.rect(x, 5, x + 1, 6, 't')
            house_front_small(p)
        elif kind == 'status':
            p.rect(2, 11, 13, 12, 'G')
            p.rect(3, 11, 7, 12, 'r')
    return draw


def pic_drawing_settings(p):
    page(p)
    lines_on_page(p)
    p.poly([(6, 13), (13, 6), (14, 7), (7, 14)], 'y')


def pic_legend(p):
    page(p)
    p.rect(7, 10, 13, 14, 'w')
    p.frame(7, 10, 13, 14, 'k')
    p.line(7, 12, 13, 12, 'k', bold=False)
    p.line(10, 10, 10, 14, 'k', bold=False)


def pic_storey_selection(p):
    stacked_storeys(p, 1)


def pic_3d_view(p):
    p.poly([(2, 8), (8, 11), (8, 15), (2, 12)], 't')
    p.poly([(8, 11), (14, 8), (14, 12), (8, 15)], 'T')
    p.poly([(2, 8), (5, 2), (11, 2), (14, 8), (8, 11)], 'r')
    p.line(5, 2, 8, 11, 'k', bold=False)


def plan_outline(p):
    p.poly([(1, 3), (10, 3), (10, 7), (14, 7), (14, 14), (1, 14)], 'l')


def pic_numeric_plan(p):
    plan_outline(p)
    p.text('12', 3, 6, 'b')


def pic_graphic_plan(p):
    plan_outline(p)
    p.poly([(4, 12), (11, 5), (12, 6), (5, 13)], 'y')


def pic_joist_series(p):
    for x in (1, 5, 9, 13):
        p.rect(x, 2, x + 1, 13, 't')
        p.frame(x, 2, x + 1, 13, 'k')
    p.line(0, 7, 15, 7, 'b', bold=False)


def pic_roof_timber(p):
    roof(p, 0, 15, 2, 12)
    for x in (4, 7.5, 11):
        p.line(x, 12, 7.5, 2, 'T')
    p.line(0, 12, 15, 12, 'k')


def wall_frame(p, x0=1, x1=14, y0=2, y1=13):
    beam(p, x0, y0, x1, y0 + 1)
    beam(p, x0, y1 - 1, x1, y1)
    for x in range(x0, x1, 4):
        post(p, x, y0 + 2, x + 1, y1 - 2)
    post(p, x1 - 1, y0 + 2, x1, y1 - 2)


def pic_wall_timber(p):
    wall_frame(p)


def pic_floor_timber(p):
    for i, x in enumerate((1, 5, 9)):
        p.poly([(x, 13), (x + 2, 13), (x + 6, 2), (x + 4, 2)], 't')
    p.line(0, 13, 15, 13, 'k')


def pic_rotate_wall(p):
    p.rect(5, 4, 10, 13, 't')
    p.frame(5, 4, 10, 13, 'k')
    p.circle(7.5, 8, 6.5, 'b', 20, 160)
    p.line(13, 5, 13, 2, 'b')
    p.line(13, 5, 10, 5, 'b')


def pic_refresh(p):
    p.circle(7.5, 7.5, 5.5, 'n', 30, 300)
    p.poly([(11, 1), (14, 5), (10, 6)], 'n')


def pic_finish(p):
    p.line(2, 8, 6, 12, 'n')
    p.line(6, 12, 13, 3, 'n')
    p.line(2, 9, 6, 13, 'n')
    p.line(6, 13, 13, 4, 'n')


def pic_cancel(p):
    for d in (0, 1):
        p.line(3 + d, 3, 12 + d, 12, 'r')
        p.line(12 + d, 3, 3 + d, 12, 'r')


def pic_timber_info(p):
    beam(p, 1, 7, 14, 11)
    p.disc(11, 4, 3.5, 'b')
    p.text('i', 10, 2, 'w')


def pic_help(p):
    p.disc(7.5, 7.5, 6.5, 'b')
    p.text('?', 6, 5, 'w')


def pic_context_help(p):
    p.poly([(1, 1), (1, 12), (4, 9), (7, 14), (8, 13), (6, 8), (10, 8)], 'w')
    p.text('?', 11, 2, 'b')


def pic_export_head(p):
    pic_export_arcon(p)
    drop_mark(p)


def pic_bars_head(p):
    bar_window('special')(p)
    drop_mark(p)


def pic_chain_measure(p):
    p.line(1, 8, 14, 8, 'b')
    for x in (1, 6, 14):
        p.line(x, 5, x, 11, 'k', bold=False)


def pic_single_measure(p):
    dimension(p, 2, 10, 13, 10)
    p.text('5', 6, 2, 'k')


def pic_user_text(p):
    p.text('T', 2, 3, 'k')
    p.line(8, 12, 14, 12, 'b', bold=False)
    p.line(8, 9, 14, 9, 'b', bold=False)


def pic_angle(p):
    p.line(2, 13, 14, 13, 'k')
    p.line(2, 13, 11, 2, 'k')
    p.circle(2, 13, 8, 'b', 0, 50)


def measuring_mode(kind):
    def draw(p):
        if kind == 'horizontal':
            p.line(2, 12, 13, 5, 'G', bold=False)
            dimension(p, 2, 3, 13, 3)
        elif kind == 'vertical':
            p.line(3, 13, 10, 2, 'G', bold=False)
            dimension(p, 13, 2, 13, 13)
        elif kind == 'aligned':
            p.line(2, 13, 11, 4, 'G', bold=False)
            p.line(5, 14, 14, 5, 'b')
        elif kind == 'perpendicular':
            p.line(1, 13, 14, 13, 'k')
            p.line(7, 13, 7, 2, 'b')
            p.frame(7, 10, 10, 13, 'k')
        elif kind == 'radius':
            p.circle(7, 8, 6, 'k')
            p.line(7, 8, 12, 4, 'b')
            p.dot(7, 8, 'k')
        elif kind == 'height':
            p.poly([(3, 5), (9, 5), (6, 9)], 'b')
            p.line(1, 9, 14, 9, 'k')
            p.text('+', 10, 1, 'k')
    return draw


def pic_roof_macro(p):
    roof(p, 0, 13, 3, 13)
    p.line(10, 5, 15, 0, 'k')
    p.dot(13, 2, 'y')
    p.dot(15, 4, 'y')


def pic_dormer_macro(p):
    roof(p, 0, 15, 2, 13)
    p.rect(5, 8, 10, 12, 'l')
    p.poly([(4, 8), (7.5, 5), (11, 8)], 'r')
    p.frame(5, 8, 10, 12, 'k')


def pic_timber_macro(p):
    beam(p, 0, 8, 11, 12)
    p.line(9, 6, 15, 0, 'k')
    p.dot(12, 1, 'y')
    p.dot(14, 5, 'y')


def pic_roof_intersection(p):
    roof(p, 0, 15, 2, 13)
    p.line(7.5, 2, 2, 13, 'y')
    p.line(7.5, 2, 13, 13, 'y')


def joint(kind):
    def draw(p):
        if kind == 'butt':
            beam(p, 1, 8, 14, 12)
            beam(p, 5, 1, 9, 7)
        elif kind == 'mitre':
            p.poly([(1, 9), (9, 9), (13, 13), (1, 13)], 't')
            p.poly([(9, 1), (13, 1), (13, 13), (9, 9)], 'T')
        elif kind == 'lap':
            beam(p, 1, 5, 14, 9)
            beam(p, 5, 1, 9, 14)
            p.rect(6, 6, 8, 8, 'T')
        elif kind == 'any_edge':
            beam(p, 2, 5, 13, 10)
            arrow_right(p, 9, 15, 13)
            p.line(0, 13, 6, 13, 'b')
            p.line(0, 13, 2, 11, 'b')
            p.line(0, 13, 2, 15, 'b')
        elif kind == 'edge':
            beam(p, 1, 5, 10, 10)
            arrow_right(p, 10, 15, 7)
        elif kind == 'cut':
            two_beams(p)
            p.line(1, 7, 14, 7, 'r')
        elif kind == 'straight_lap':
            beam(p, 0, 4, 8, 8)
            beam(p, 7, 7, 15, 11)
            p.line(7, 4, 7, 11, 'r')
        elif kind == 'gerber':
            p.poly([(0, 5), (9, 5), (9, 8), (6, 8), (6, 10), (0, 10)], 't')
            p.poly([(9, 8), (15, 8), (15, 13), (6, 13), (6, 10), (9, 10)], 'T')
        elif kind == 'hooked':
            p.poly([(0, 5), (8, 5), (8, 7), (10, 7), (10, 9), (0, 9)], 't')
            p.poly([(10, 9), (8, 9), (8, 7), (6, 7), (6, 11), (15, 11), (15, 9)], 'T')
        elif kind == 'cuts':
            beam(p, 0, 5, 15, 10)
            p.line(5, 3, 5, 12, 'r')
            p.line(10, 3, 10, 12, 'r')
        elif kind == 'tenon':
            beam(p, 0, 3, 8, 12)
            p.rect(9, 6, 13, 9, 'y')
            p.frame(9, 6, 13, 9, 'k')
    return draw


def snap(kind):
    def draw(p):
        if kind == 'none':
            crosshair(p, 'G')
            p.line(2, 2, 13, 13, 'r')
        elif kind == 'points':
            p.line(2, 12, 7, 5, 'k', bold=False)
            p.line(7, 5, 14, 10, 'k', bold=False)
            snap_box(p, 7, 5)
        elif kind == 'midpoints':
            p.line(1, 12, 14, 3, 'k', bold=False)
            snap_box(p, 7.5, 7.5)
        elif kind == 'edge':
            p.line(1, 12, 14, 3, 'k', bold=False)
            snap_box(p, 4, 10)
        elif kind == 'intersections':
            p.line(1, 2, 14, 13, 'k', bold=False)
            p.line(1, 13, 14, 2, 'k', bold=False)
            snap_box(p, 7.5, 7.5)
        elif kind == 'tangent':
            p.circle(6, 9, 5, 'k')
            p.line(0, 4, 15, 4, 'k', bold=False)
            snap_box(p, 6, 4)
        elif kind == 'perpendicular':
            p.line(1, 13, 14, 13, 'k', bold=False)
            p.line(7, 2, 7, 13, 'k', bold=False)
            snap_box(p, 7, 13)
        elif kind == 'grid':
            grid_points(p, 'G')
            snap_box(p, 8, 8)
    return draw


def grid_pic(kind):
    def draw(p):
        if kind == 'hide':
            grid(p, 'G')
            p.line(1, 14, 14, 1, 'r')
        elif kind == 'lines':
            grid(p, 'b')
        elif kind == 'points':
            grid_points(p, 'b')
        elif kind == 'origin':
            grid(p, 'G')
            p.line(2, 13, 14, 13, 'k')
            p.line(2, 13, 2, 1, 'k')
            p.disc(2, 13, 1.5, 'r')
        elif kind == 'step':
            grid(p, 'G', 5)
            arrow_right(p, 2, 7, 9)
        elif kind == 'double':
            grid(p, 'G', 6)
            p.text('2', 9, 8, 'b')
        elif kind == 'half':
            grid(p, 'G', 2)
            p.rect(8, 7, 14, 14, 'g')
            p.text('1', 9, 8, 'b')
        elif kind == 'head':
            grid(p, 'b')
            drop_mark(p)
    return draw


def pic_timber_framing(p):
    wall_frame(p)
    p.line(1, 12, 14, 3, 'T')


def pic_architecture(p):
    house_front(p)
    p.rect(9, 9, 11, 11, 's')


def pic_cam(p):
    p.disc(7.5, 7.5, 6, 'G')
    for a in range(0, 360, 45):
        import math
        t = math.radians(a)
        p.line(7.5 + 5 * math.cos(t), 7.5 - 5 * math.sin(t), 7.5 + 7 * math.cos(t), 7.5 - 7 * math.sin(t), 'k',
               bold=False)
    p.disc(7.5, 7.5, 2, 'w')


def pic_dormers(p):
    roof(p, 0, 15, 2, 13)
    p.rect(5, 8, 10, 12, 's')
    p.poly([(4, 8), (7.5, 5), (11, 8)], 'r')
    p.frame(5, 8, 10, 12, 'k')


def pic_chimney(p):
    roof(p, 0, 15, 4, 13)
    p.rect(9, 1, 12, 8, 'r')
    p.frame(9, 1, 12, 8, 'k')
    p.rect(8, 1, 13, 2, 'd')


def pic_windows(p):
    p.rect(2, 1, 13, 14, 's')
    p.frame(2, 1, 13, 14, 'k')
    p.line(7.5, 1, 7.5, 14, 'T')
    p.line(2, 7, 13, 7, 'T')


def pic_laths(p):
    for y in (2, 6, 10):
        p.poly([(1, y), (14, y), (14, y + 3), (1, y + 3)], 'r')
    for x in (4, 8, 12):
        p.line(x, 2, x, 14, 'T', bold=False)


def pic_eaves(p):
    p.poly([(0, 9), (12, 2), (15, 2), (15, 5), (3, 12), (0, 12)], 'r')
    p.rect(8, 9, 15, 14, 't')
    p.frame(8, 9, 15, 14, 'k')


def pic_wall_plane(p):
    p.poly([(1, 4), (10, 1), (14, 5), (5, 9)], 's')
    p.poly([(1, 4), (5, 9), (5, 14), (1, 9)], 't')
    p.poly([(5, 9), (14, 5), (14, 10), (5, 14)], 'T')


def pic_statics(p):
    beam(p, 0, 9, 15, 12)
    p.poly([(2, 12), (4, 14), (0, 14)], 'G')
    p.poly([(13, 12), (15, 14), (11, 14)], 'G')
    for x in (4, 8, 12):
        p.line(x, 1, x, 7, 'r')
        p.line(x - 1, 6, x, 7, 'r', bold=False)
        p.line(x + 1, 6, x, 7, 'r', bold=False)


def pic_layer_database(p):
    for y, col in ((2, 'y'), (5, 't'), (8, 'G'), (11, 's')):
        p.rect(1, y, 14, y + 2, col)
        p.frame(1, y, 14, y + 2, 'k')


def pic_quantities(p):
    page(p)
    lines_on_page(p)
    p.line(6, 6, 11, 6, 'k')
    p.line(6, 6, 8, 9, 'k', bold=False)
    p.line(8, 9, 6, 12, 'k', bold=False)
    p.line(6, 12, 11, 12, 'k')


def pic_ground_plan(p):
    p.frame(1, 2, 14, 13, 'k')
    p.rect(1, 2, 14, 3, 'd')
    p.rect(1, 12, 14, 13, 'd')
    p.rect(1, 2, 2, 13, 'd')
    p.rect(13, 2, 14, 13, 'd')
    p.rect(8, 3, 8, 12, 'd')
    p.rect(8, 6, 8, 8, 'w')


def pic_symbols(p):
    p.disc(7.5, 6, 5, 'n')
    p.rect(7, 10, 8, 14, 'T')


def pic_stairs(p):
    for i in range(5):
        p.rect(1 + 3 * i, 12 - 2.5 * i, 14, 14 - 2.5 * i, 't')
    p.line(1, 13, 14, 1, 'k', bold=False)


def pic_section(p):
    p.line(7.5, 1, 7.5, 14, 'r')
    p.poly([(7.5, 1), (13, 1), (7.5, 5)], 'r')
    p.poly([(7.5, 14), (2, 14), (7.5, 10)], 'r')
    p.text('A', 1, 2, 'k')


def pic_living_area(p):
    p.rect(1, 1, 14, 14, 's')
    p.frame(1, 1, 14, 14, 'k')
    p.text('m', 3, 5, 'b')
    p.text('2', 8, 2, 'b')


def pic_plot(p):
    p.poly([(1, 5), (9, 1), (14, 8), (6, 14)], 'l')
    for (x, y) in ((1, 5), (9, 1), (14, 8), (6, 14)):
        p.dot(x, y, 'r')
    p.disc(8, 7, 2.5, 'n')


def pic_pipe(p):
    p.rect(0, 5, 15, 9, 'G')
    p.line(0, 5, 15, 5, 'k')
    p.line(0, 9, 15, 9, 'k')
    p.line(0, 7, 15, 7, 'w', bold=False)


def pic_pipe_size(size):
    def draw(p):
        p.rect(0, 11, 15, 13, 'G')
        p.frame(0, 11, 15, 13, 'k')
        p.text(size, 1, 3, 'b')
    return draw


def pic_exchange_hatching(p):
    p.rect(1, 1, 9, 9, 'w')
    for d in range(0, 16, 3):
        p.line(1 + max(0, d - 8), 1 + min(d, 8), 1 + min(d, 8), 1 + max(0, d - 8), 'k', bold=False)
    p.frame(1, 1, 9, 9, 'k')
    arrow_right(p, 6, 15, 12, 'b')


def pic_measure(p):
    dimension(p, 1, 10, 14, 10)
    p.text('1', 4, 2, 'k')
    p.text('2', 8, 2, 'k')


def pic_material_list(p):
    page(p, 'w')
    for y in (5, 8, 11):
        p.rect(5, y, 6, y + 1, 't')
        p.line(8, y, 11, y, 'k', bold=False)


def pic_material_text(p):
    page(p, 'w')
    p.text('TXT', 3, 6, 'k')


def wall_panel(p, x0, y0, x1, y1, outline='k'):
    p.rect(x0, y0, x1, y1, 't')
    for x in range(x0 + 2, x1, 3):
        p.line(x, y0, x, y1, 'T', bold=False)
    p.frame(x0, y0, x1, y1, outline)


def pic_print_walls(kind):
    def draw(p):
        if kind == 'selected':
            wall_panel(p, 0, 1, 9, 8, 'b')
        elif kind == 'storey':
            p.poly([(0, 4), (4, 1), (12, 1), (8, 4)], 't')
            p.poly([(0, 8), (4, 5), (12, 5), (8, 8)], 'b')
        else:
            wall_panel(p, 3, 0, 11, 5)
            wall_panel(p, 0, 3, 8, 8)
        small_printer(p)
    return draw


def pic_text(p):
    p.text('A', 2, 2, 'k')
    p.text('T', 8, 7, 'b')


def pic_height_mark(p):
    p.poly([(2, 6), (10, 6), (6, 11)], 'w')
    p.line(0, 11, 15, 11, 'k')
    p.text('+', 10, 1, 'b')


def pic_enter_measure(p):
    dimension(p, 1, 12, 14, 12)
    p.rect(3, 1, 13, 8, 'w')
    p.frame(3, 1, 13, 8, 'k')
    p.text('5', 5, 2, 'b')
    p.text('0', 9, 2, 'b')


def pic_line(p):
    p.line(1, 13, 14, 2, 'k')
    p.dot(1, 13, 'b')
    p.dot(14, 2, 'b')


def pic_polygon(p):
    pts = [(1, 12), (4, 3), (10, 6), (14, 2)]
    for a, b in zip(pts, pts[1:]):
        p.line(*a, *b, 'k')
    for pt in pts:
        p.dot(*pt, 'b')


def pic_close_polygon(p):
    pts = [(1, 12), (4, 3), (12, 2), (14, 11)]
    for a, b in zip(pts, pts[1:]):
        p.line(*a, *b, 'k')
    p.line(14, 11, 1, 12, 'n')


def pic_break_polygon(p):
    p.line(1, 12, 4, 3, 'k')
    p.line(4, 3, 7, 4, 'k')
    p.line(9, 4, 14, 6, 'k')
    p.line(14, 6, 12, 13, 'k')
    p.dot(7, 4, 'r')
    p.dot(9, 4, 'r')


def pic_rectangle(p):
    p.frame(1, 3, 14, 12, 'k')
    p.frame(2, 4, 13, 11, 'k')
    p.dot(1, 3, 'b')
    p.dot(14, 12, 'b')


def pic_circle(p):
    p.circle(7.5, 7.5, 6.5, 'k')
    p.dot(7.5, 7.5, 'b')


def pic_arc(p):
    p.circle(7.5, 12, 7, 'k', 0, 180)
    p.dot(0.5, 12, 'b')
    p.dot(14.5, 12, 'b')


def pic_shorten(p):
    p.line(1, 4, 14, 4, 'k')
    p.line(1, 11, 8, 11, 'k')
    p.line(14, 11, 10, 11, 'r', bold=False)
    p.line(10, 11, 12, 9, 'r', bold=False)
    p.line(10, 11, 12, 13, 'r', bold=False)


def pic_lengthen(p):
    p.line(1, 4, 8, 4, 'k')
    p.line(1, 11, 14, 11, 'k')
    arrow_right(p, 9, 14, 4, 'n')


def pic_mirror(p):
    p.poly([(1, 12), (6, 12), (6, 3)], 't')
    p.poly([(14, 12), (9, 12), (9, 3)], 'G', 'G')
    for y in range(1, 15, 3):
        p.line(7.5, y, 7.5, y + 1, 'b', bold=False)


# Pictures that stand only in pop-up groups.
def timber_list_page(p):
    page(p)
    for y in (6, 9, 12):
        p.rect(5, y, 11, y + 1, 't')


def pic_timber_list(p):
    timber_list_page(p)


def pic_collect(p):
    """Equal timber collected into one row: two beams of the list joined by an arrow into one."""
    timber_list_page(p)
    arrow_right(p, 4, 11, 12)


def pic_transfer_visible(p):
    timber_list_page(p)
    p.disc(4, 4, 3, 's')
    p.circle(4, 4, 3, 'k')
    p.dot(4, 4, 'b')


def pic_transfer_all(p):
    timber_list_page(p)
    arrow_right(p, 0, 6, 3, 'n')


def pic_clipboard(p):
    p.rect(2, 2, 13, 14, 'T')
    p.frame(2, 2, 13, 14, 'k')
    p.rect(4, 4, 11, 13, 'l')
    p.rect(5, 1, 10, 3, 'G')
    p.frame(5, 1, 10, 3, 'k')
    house_front_small(p)


def pic_graphic_export(p):
    p.rect(1, 3, 10, 13, 'w')
    p.frame(1, 3, 10, 13, 'k')
    p.poly([(2, 12), (5, 7), (7, 10), (8, 8), (9, 12)], 'n')
    arrow_right(p, 8, 15, 4)


# The strips, in the order of the bars' picture indices.
TOOLBAR_STRIPS = {
    'toolbar-general': [
        pic_new, pic_open, pic_save, pic_export_arcon, pic_print,
        bar_window('measure'), bar_window('navigation'), bar_window('positioning'), bar_window('cad'),
        bar_window('special'), bar_window('status'),
        pic_drawing_settings, pic_legend, pic_storey_selection,
        pic_3d_view, pic_numeric_plan, pic_graphic_plan, pic_joist_series,
        pic_roof_timber, pic_wall_timber, pic_floor_timber,
        lambda p: magnifier(p, 'frame'), lambda p: magnifier(p, 'reset'), lambda p: magnifier(p, '-'),
        lambda p: magnifier(p, '+'),
        pic_rotate_wall, pic_refresh, pic_finish, pic_cancel, pic_timber_info, pic_help, pic_context_help,
        pic_export_head, pic_bars_head,
    ],
    'toolbar-measure': [
        pic_chain_measure, pic_single_measure, pic_user_text, pic_angle,
        measuring_mode('horizontal'), measuring_mode('vertical'), measuring_mode('aligned'),
        measuring_mode('perpendicular'), measuring_mode('radius'), measuring_mode('height'),
    ],
    'toolbar-3d': [pic_roof_macro, pic_dormer_macro, pic_timber_macro, pic_roof_intersection],
    'toolbar-timber': [
        joint('butt'), joint('mitre'), joint('lap'), joint('any_edge'), joint('edge'), joint('cut'),
        joint('straight_lap'), joint('gerber'), joint('hooked'), joint('cuts'), joint('tenon'),
    ],
    'toolbar-positioning': [
        snap('none'), snap('points'), snap('midpoints'), snap('edge'), snap('intersections'), snap('tangent'),
        snap('perpendicular'), snap('grid'),
        grid_pic('hide'), grid_pic('lines'), grid_pic('points'),
        grid_pic('origin'), grid_pic('step'), grid_pic('double'), grid_pic('half'), grid_pic('head'),
    ],
    'toolbar-navigation': [
        pic_timber_framing, pic_architecture, pic_cam, pic_dormers, pic_chimney, pic_windows, pic_laths,
        pic_eaves, pic_wall_plane, pic_statics, pic_layer_database, pic_quantities,
    ],
    'toolbar-architecture': [
        pic_ground_plan, pic_symbols, pic_stairs, pic_section, pic_living_area, pic_plot,
        pic_pipe, pic_pipe_size('50'), pic_pipe_size('70'), pic_pipe_size('100'), pic_exchange_hatching,
        pic_measure,
    ],
    'toolbar-wall': [pic_material_list, pic_material_text, pic_print_walls('selected'), pic_print_walls('storey'),
                     pic_print_walls('all')],
    'toolbar-cad': [
        pic_text, pic_height_mark, pic_angle, pic_enter_measure, pic_measure,
        pic_line, pic_polygon, pic_close_polygon, pic_break_polygon, pic_rectangle, pic_circle, pic_arc,
        pic_shorten, pic_lengthen, pic_mirror,
    ],
}


# The render page's previews of the roof and wall pictures.
TEXTURE_W, TEXTURE_H = 64, 40


def pantiles(name, light, dark):
    c = Canvas(TEXTURE_W, TEXTURE_H, light)
    for y in range(TEXTURE_H):
        for x in range(TEXTURE_W):
            # the wave of each tile shades towards its right edge; a shadow below each course
            if x % 12 >= 9 or y % 10 == 9:
                c.set(x, y, dark)
    c.save(name)


def beaver_tails(name, light, dark):
    c = Canvas(TEXTURE_W, TEXTURE_H, light)
    for y in range(TEXTURE_H):
        shift = 4 if (y // 10) % 2 else 0
        for x in range(TEXTURE_W):
            u, v = (x + shift) % 8, y % 10
            # the joints between the tiles and their rounded lower ends
            if u == 0 or (v == 9 and u in (1, 7)) or (v == 8 and u in (1, 7)):
                c.set(x, y, dark)
    c.save(name)


def speckle(c, fill, every):
    for y in range(c.h):
        for x in range(c.w):
            if (x * 7 + y * 13 + x * y) % every == 0:
                c.set(x, y, fill)


def bricks(c):
    for y in range(c.h):
        shift = 8 if (y // 6) % 2 else 0
        for x in range(c.w):
            if y % 6 == 5 or (x + shift) % 16 == 15:
                c.set(x, y, 'g')
            elif (x * 5 + y * 3) % 11 == 0:
                c.set(x, y, 'R')


def timber_frame(c):
    c.rect(0, 0, c.w - 1, 3, 'T')
    c.rect(0, c.h - 4, c.w - 1, c.h - 1, 'T')
    for x0 in (0, 30, 60):
        c.rect(x0, 0, x0 + 3, c.h - 1, 'T')
    for i in range(4):
        c.line(4, c.h - 5 - i, 29, 4 + 3 - i, 'T')


def wall_picture(name, kind):
    c = Canvas(TEXTURE_W, TEXTURE_H, 'r' if 'clinker' in kind else 'l')
    if 'clinker' in kind:
        bricks(c)
    else:
        speckle(c, 'g', 9)
    if 'frame' in kind:
        timber_frame(c)
    c.save(name)


def boarding(name):
    c = Canvas(TEXTURE_W, TEXTURE_H, 't')
    for y in range(TEXTURE_H):
        for x in range(TEXTURE_W):
            if x % 8 == 7 or (x % 8 == 3 and (y // 5) % 3 == x // 8 % 3):
                c.set(x, y, 'T')
    c.save(name)


def toolbar_strip(name, pictures, large):
    """The pictures one after the other, in rows as long as a picture may be wide (256 pixels)."""
    w, h = (26, 25) if large else (16, 15)
    per_row = 256 // w
    rows = (len(pictures) + per_row - 1) // per_row
    c = Canvas(w * min(per_row, len(pictures)), h * rows, 'g')
    for i, draw in enumerate(pictures):
        pic = Pic(large)
        draw(pic)
        for y in range(h):
            for x in range(w):
                c.set(i % per_row * w + x, i // per_row * h + y, pic.c.px[y][x])
    c.save(name + ('-large' if large else ''))


# The buttons of the pop-up groups, each a picture of button size (23 x 21 or 33 x 31) with its
# symbol as on the tool bar, and greyed with a white relief while its command is disabled. The order
# is that of the resource ids.
def strip_picture(strip, index):
    return TOOLBAR_STRIPS[strip][index]


POPUP_PICTURES = [
    (36324, pic_timber_list), (34330, pic_transfer_visible), (34331, pic_transfer_all),
    (36029, strip_picture('toolbar-general', 3)), (20004, pic_clipboard), (20002, pic_graphic_export),
] + [(command, strip_picture('toolbar-general', index)) for command, index in (
    (33940, 5), (34534, 6), (34533, 7), (34540, 8), (33942, 9), (33941, 10), (33361, 11), (406, 12), (36375, 13))
] + [(command, strip_picture('toolbar-measure', index)) for command, index in (
    (33511, 0), (33512, 1), (33524, 4), (33525, 5), (33526, 6), (33527, 7), (33528, 8), (33559, 9))
] + [(command, strip_picture('toolbar-positioning', index)) for command, index in (
    (20072, 8), (20073, 9), (20074, 10), (20038, 11), (20039, 12), (20076, 13), (20075, 14))
] + [(command, strip_picture('toolbar-cad', index)) for command, index in (
    (20115, 0), (20171, 1), (33558, 2), (20117, 3), (20118, 4), (20078, 5), (20089, 6), (20172, 7), (20173, 8),
    (20168, 12), (20169, 13), (20175, 14))
]


def popup_picture(command, draw, large, disabled):
    w, h = (33, 31) if large else (23, 21)
    pic = Pic(large)
    draw(pic)
    c = Canvas(w, h, 'g')
    symbol = [(x, y) for y in range(pic.c.h) for x in range(pic.c.w) if pic.c.px[y][x] != 'g']
    if disabled:
        for x, y in symbol:
            c.set(x + 4, y + 4, 'w')
    for x, y in symbol:
        c.set(x + 3, y + 3, 'G' if disabled else pic.c.px[y][x])
    c.save('popup-%d%s%s' % (command, '-large' if large else '', '-disabled' if disabled else ''))


def raised(c, state):
    """The edges of a push button: raised, pressed (sunken) or raised with the focus frame."""
    w, h = c.w - 1, c.h - 1
    light, dark = ('G', 'w') if state == 'down' else ('w', 'G')
    c.line(0, 0, w, 0, light)
    c.line(0, 0, 0, h, light)
    c.line(w, 0, w, h, 'k' if state != 'down' else dark)
    c.line(0, h, w, h, 'k' if state != 'down' else dark)
    c.line(w - 1, 1, w - 1, h - 1, dark)
    c.line(1, h - 1, w - 1, h - 1, dark)
    if state == 'focus':
        c.frame(3, 3, w - 3, h - 3, 'b')


def layout_page(name, kind, state):
    """A partition button: a landscape page divided into its sections, or a rubber band."""
    c = Canvas(48, 36, 'g')
    o = 1 if state == 'down' else 0
    x0, y0, x1, y1 = 7 + o, 6 + o, 40 + o, 29 + o
    c.rect(x0, y0, x1, y1, 'l')
    c.frame(x0, y0, x1, y1, 'k')
    xm, ym = (x0 + x1) // 2, (y0 + y1) // 2
    if kind in ('halves', 'left', 'right', 'quarters'):
        c.line(xm, y0, xm, y1, 'b')
    if kind in ('left', 'quarters'):
        c.line(x0, ym, xm, ym, 'b')
    if kind in ('right', 'quarters'):
        c.line(xm, ym, x1, ym, 'b')
    if kind == 'free':
        for x in range(x0 + 5, x1 - 7, 2):
            c.set(x, y0 + 5, 'b')
            c.set(x, y1 - 6, 'b')
        for y in range(y0 + 5, y1 - 5, 2):
            c.set(x0 + 5, y, 'b')
            c.set(x1 - 8, y, 'b')
        c.polygon([(x1 - 8, y1 - 6), (x1 - 2, y1 - 3), (x1 - 5, y1 - 2)], 'k')
    raised(c, state)
    c.save(name)


def layout_take_over(name, back, state):
    """The take-over buttons: an arrow into the layout page, or one back out of it."""
    c = Canvas(48, 36, 'g')
    o = 1 if state == 'down' else 0
    c.rect(26 + o, 6 + o, 40 + o, 29 + o, 'l')
    c.frame(26 + o, 6 + o, 40 + o, 29 + o, 'k')
    c.frame(29 + o, 9 + o, 37 + o, 17 + o, 'b')
    y = 18 + o
    if back:
        c.rect(12 + o, y - 1, 24 + o, y + 1, 'G')
        c.polygon([(6 + o, y), (13 + o, y - 6), (13 + o, y + 6)], 'G')
    else:
        c.rect(6 + o, y - 1, 18 + o, y + 1, 'n')
        c.polygon([(24 + o, y), (17 + o, y - 6), (17 + o, y + 6)], 'n')
    raised(c, state)
    c.save(name)


def title_block_button(name, action, disabled=False):
    """The tool buttons of the title block: a small block of rows with the row or cells acted on;
    disabled, in grey."""
    wide = action in ('append', 'delete')
    c = Canvas(64 if wide else 32, 24, 'g')
    x0, x1 = (5, 40) if wide else (4, 27)
    rows = (3, 8, 13, 18)
    c.rect(x0, rows[0], x1, rows[-1], 'l')
    for y in rows:
        c.line(x0, y, x1, y, 'k')
    c.line(x0, rows[0], x0, rows[-1], 'k')
    c.line(x1, rows[0], x1, rows[-1], 'k')
    xm = (x0 + x1) // 2
    if action == 'append':
        c.rect(x0 + 1, rows[2] + 1, x1 - 1, rows[3] - 1, 'b')
        c.rect(48, 10, 58, 12, 'n')
        c.rect(52, 6, 54, 16, 'n')
    elif action == 'delete':
        c.rect(x0 + 1, rows[2] + 1, x1 - 1, rows[3] - 1, 'r')
        c.line(47, 6, 57, 16, 'r')
        c.line(48, 6, 58, 16, 'r')
        c.line(57, 6, 47, 16, 'r')
        c.line(58, 6, 48, 16, 'r')
    elif action == 'group':
        c.line(xm, rows[0], xm, rows[1], 'k')
        c.line(xm, rows[2], xm, rows[3], 'k')
        c.rect(x0 + 1, rows[1] + 1, x1 - 1, rows[2] - 1, 'b')
    else:
        for y0, y1 in zip(rows, rows[1:]):
            c.line(xm, y0, xm, y1, 'k')
        c.rect(x0 + 1, rows[1] + 1, xm - 1, rows[2] - 1, 'b')
        c.rect(xm + 1, rows[1] + 1, x1 - 1, rows[2] - 1, 'b')
    if disabled:
        for row in c.px:
            for x, colour in enumerate(row):
                if colour in 'kbrn':
                    row[x] = 'G'
    raised(c, 'up')
    c.save(name)


about()
favourites('fav-search', False, 'search')
favourites('fav-search-pressed', True, 'search')
favourites('fav-add', False, 'add')
favourites('fav-add-pressed', True, 'add')
for name, shape in (('ext-tgs', 'shed'), ('ext-tgf', 'flat'), ('ext-tgd', 'triangle'), ('ext-tgn', 'gable'),
                    ('ext-tag', 'arch'), ('ext-tgt', 'trapezoid'), ('ext-tgw', 'hip'), ('ext-tgo', 'eyebrow'),
                    ('ext-tgl', 'ridge'), ('ext-all', 'all')):
    file_type(name, shape)
type_frame('ext-frn', 'G')
type_frame('ext-frs', 'b')
for focus in (False, True):
    for checked in (False, True):
        for enabled in (False, True):
            check_box(focus, checked, enabled)
for picture_set in MARKER_SETS:
    for state in 'ACIU':
        marker_state(picture_set, state)
    for position in 'TMB':
        marker_group(picture_set, position)
for name, kind in (('folder', 'folder'), ('folder-open', 'open'), ('item', 'item'), ('item-selected', 'selected'),
                   ('cdrom', 'cdrom'), ('disk', 'disk'), ('network', 'network'), ('removable', 'removable'),
                   ('ramdisk', 'ram')):
    tree_picture(name, kind)
cursor()
tool_cursors()
icon()
for name, pictures in TOOLBAR_STRIPS.items():
    toolbar_strip(name, pictures, False)
    toolbar_strip(name, pictures, True)
# The timber-list program's bar has the small pictures only.
toolbar_strip('toolbar-qorvin', [pic_new, pic_open, pic_save, pic_collect, pic_help], False)
for command, draw in POPUP_PICTURES:
    for large in (False, True):
        for disabled in (False, True):
            popup_picture(command, draw, large, disabled)
for name, light, dark in (('render-pantile-red', 'r', 'R'), ('render-pantile-black', 'e', 'E'),
                          ('render-pantile-green', 'v', 'V'), ('render-pantile-blue', 'u', 'U')):
    pantiles(name, light, dark)
beaver_tails('render-beaver-tail-red', 'r', 'R')
for name, kind in (('render-clinker', 'clinker'), ('render-finery', 'finery'),
                   ('render-frame-clinker', 'frame clinker'), ('render-frame-finery', 'frame finery')):
    wall_picture(name, kind)
boarding('render-boarding')
for kind in ('whole', 'halves', 'left', 'right', 'quarters', 'free'):
    for state in ('up', 'down', 'focus'):
        layout_page('layout-%s-%s' % (kind, state), kind, state)
for back in (False, True):
    for state in ('up', 'down', 'focus'):
        layout_take_over('layout-%s-%s' % ('back' if back else 'take-over', state), back, state)
for action in ('append', 'delete', 'group', 'ungroup'):
    title_block_button('title-block-' + action, action)
for action in ('group', 'ungroup'):
    title_block_button('title-block-%s-disabled' % action, action, True)
