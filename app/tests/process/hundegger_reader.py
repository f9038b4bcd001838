"""A reader of Hundegger K1 machine files (.BVN) written from the file's grammar, independently of the
program's writer: the pass header (four blanks and the project's name), then for each piece its lines,
each keyed by the piece number in six digits and a blank: the header line with the piece's name, the
size line with its count and extents, its machine lines (code, type, ten values in their columns; the
text line of code 601 with its text), and the closing line that marks a purlin's start. Every line is
parsed; a line that leaves the grammar fails the test with the line. Lengths are in tenths of a
millimetre and angles in tenths of a degree, as the file gives them."""

import re

from desktop import fail

KEY = re.compile(r"^(\d{6}) (.*)$")
# "%16d%8d%8ld%8ld%8ld": count, 0, height, width, length.
SIZE_COLUMNS = ((0, 16), (16, 8), (24, 8), (32, 8), (40, 8))
# "%04d %02d%9ld" and "%8ld" for each further value; a negative type takes its sign in the type's columns.
LINE_START = re.compile(r"^(\d{4}) ([ \d-]\d)$")
# The machine codes by what they make; the closing line's drilling (400) is the same code as a drilling.
END_CUTS = {100, 103, 500, 501, 900, 901, 902, 1001, 1200, 1300, 1700, 1701, 1705}
FAMILIES = {
    "cut": {100, 101, 102, 103, 109, 320},
    "notch": {200, 201, 202, 203, 205, 210},
    "lap": {300, 301, 302, 303, 304, 306, 700, 800, 1200, 1300},
    "tenon": {500, 501, 502, 503, 556},
    "dovetail": {1700, 1701, 1702, 1703, 1705},
    "step joint": {1000, 1001},
    "drilling": {400, 401},
    "marking": {600, 601},
    "planing": {1400},
    "profile": {900, 901, 902, 903},
    "groove": {1500, 1501},
    "block log": {1600},
}
CODES = set().union(*FAMILIES.values())


class Piece:
    def __init__(self, number, header):
        self.number = number
        self.header = header
        self.count = self.height = self.width = self.length = None
        # (code, type, [values]); the text line's text is its last value.
        self.lines = []

    def codes(self):
        return [line[0] for line in self.lines]


def integer(field, where, line):
    """A right-aligned whole number filling its column."""
    if not re.fullmatch(r" *-?\d+", field):
        fail("%s: %r is no number in its column: %r" % (where, field, line))
    return int(field)


def columns(text, widths, where, line):
    values = []
    at = 0
    for width in widths:
        values.append(integer(text[at:at + width], where, line))
        at += width
    return values, text[at:]


def machine_line(text, where):
    """One machine line after its key: (code, type, values)."""
    start = LINE_START.match(text[:7])
    if not start:
        fail("%s: no code and type: %r" % (where, text))
    code = int(start.group(1))
    kind = integer(start.group(2), where, text)
    if code not in CODES:
        fail("%s: no machine operation has the code %d: %r" % (where, code, text))
    if code == 601:
        # "%9ld%8ld%8ld%8ld%8ld%8ld %s             %01ld": five values, the text in 20 columns, one flag.
        values, rest = columns(text[7:], (9, 8, 8, 8, 8, 8), where, text)
        if len(rest) == 1 + 20 + 13 + 1 and rest[0] == " " and rest[21:34] == " " * 13:
            return code, kind, values + [integer(rest[34], where, text), rest[1:21]]
        # The closing text line: the piece number after a blank.
        if rest[:1] == " " and rest[1:].isdigit():
            return code, kind, values + [rest[1:]]
        fail("%s: a text line out of its columns: %r" % (where, text))
    if code == 400 and len(text) == 7 + 9 + 5 * 8 + 1 and text.endswith(" "):
        # The closing line's drill hole at the start: six values and a blank.
        values, _ = columns(text[7:-1], (9, 8, 8, 8, 8, 8), where, text)
        return code, kind, values
    if len(text) != 7 + 9 + 9 * 8:
        fail("%s: a machine line of %d characters, not 88: %r" % (where, len(text), text))
    values, _ = columns(text[7:], (9,) + (8,) * 9, where, text)
    return code, kind, values


def crlf_lines(path, what):
    """The lines of a machine's file, failed unless each ends in CR LF."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n") or b"\n" in data.replace(b"\r\n", b""):
        fail("the %s's lines do not all end in CR LF" % what)
    return data.decode("cp850").split("\r\n")[:-1]


def read(path):
    """The project name of the pass header and the pieces of a K1 machine file in their order."""
    lines = crlf_lines(path, "machine file")
    if not lines or not lines[0].startswith("    "):
        fail("the machine file has no pass header: %r" % lines[:1])
    pieces = []
    for number, line in enumerate(lines[1:], 2):
        where = "BVN line %d" % number
        key = KEY.match(line)
        if not key:
            fail("%s: a line without its piece's key: %r" % (where, line))
        number, text = int(key.group(1)), key.group(2)
        if not pieces or pieces[-1].number != number:
            if any(p.number == number for p in pieces):
                fail("%s: the piece %d is written twice" % (where, number))
            pieces.append(Piece(number, header(text, where)))
            continue
        piece = pieces[-1]
        if piece.count is None:
            if len(text) != 48:
                fail("%s: a size line of %d characters, not 48: %r" % (where, len(text), line))
            (piece.count, zero, piece.height, piece.width, piece.length), _ = columns(
                text, [w for _, w in SIZE_COLUMNS], where, line)
            if zero != 0:
                fail("%s: the size line's second value is not 0: %r" % (where, line))
            continue
        piece.lines.append(machine_line(text, where))
    if any(p.count is None for p in pieces):
        fail("a piece of the machine file has no size line")
    return lines[0][4:], pieces


def header(text, where):
    """The header line after its key: the name field, 19 blanks, storey, plane and material columns,
    and the name as the storey test gives it."""
    if len(text) < 20 + 19 + 23 + 1 or text[20:39] != " " * 19:
        fail("%s: a header line out of its columns: %r" % (where, text))
    return {"field": text[:20].rstrip(), "codes": text[39:62], "name": text[62:]}


def ends_done(piece):
    """Whether each end of the piece is cut or joined: a start-end line has a negative type."""
    starts = {kind < 0 for code, kind, _ in piece.lines if code in END_CUTS}
    return starts == {True, False}


def check_piece(piece):
    where = "K1 piece %d (%s)" % (piece.number, piece.header["field"])
    if piece.count < 1 or min(piece.height, piece.width, piece.length) <= 0:
        fail("%s has no count or extents of a member: %r" % (where, vars(piece)))
    if not ends_done(piece):
        fail("%s: an end is neither cut nor joined: %r" % (where, piece.lines))
    for code, kind, values in piece.lines:
        # The first value of every line but the planing's is a distance from the far end.
        if code != 1400 and not 0 <= values[0] <= piece.length:
            fail("%s: a line lies off the piece (length %d): %r" % (where, piece.length, (code, kind, values)))
