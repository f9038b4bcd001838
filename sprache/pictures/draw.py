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


def cursor():
    c = Canvas(32, 32, '.')
    for (x0, y0, x1, y1) in ((15, 2, 15, 12), (15, 18, 15, 29), (2, 15, 12, 15), (18, 15, 29, 15)):
        c.line(x0, y0, x1, y1, 'k')
    c.frame(13, 13, 17, 17, 'b')
    c.save('cursor-main', hotspot=(15, 15))


def icon():
    c = Canvas(32, 32, '.')
    house(c, 2, 3, 29, 29)
    c.save('icon-app')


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
cursor()
icon()
