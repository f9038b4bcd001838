"""A reader of BTL machine files (version "BTL V1.0") written from the file's grammar, independently of the
program's writer: the file header, the reference plane, then each piece with its piece line, its values
and its processings (a key line and a parameter line each), closed by an empty line. Every line is
parsed; a line that leaves the grammar fails the test with the line. Lengths are in tenths of a
millimetre and angles in tenths of a degree, as the file gives them."""

import re

from desktop import fail

HEADER = "BTL V1.0"
REFERENCE_KEY = "9-001-0        Bezugsebene"
REFERENCE_VALUES = "P01:00000000 P02:00000000 P03:00000000"
PIECE_KEY = "6-001-1        "
# "%08ld": eight characters with leading zeros, a minus sign within them; a wider number keeps its digits.
NUMBER = r"(\d{8,}|-\d{7,})"
KEY = re.compile(r"^(\d)-(\d{3})-(\d)        (.*)$")
PIECE_VALUES = re.compile(r"^A:(\d{3,}) P01:%s P02:%s P03:%s  P09:%s$" % ((NUMBER,) * 4))
END_GROUPS = (1, 2)

# Per processing number of the key line: its name (end groups, other groups; None where the number is
# not written in those groups) and the parameters of its parameter line in their order.
PROCESSINGS = {
    10: ("Saegeschnitt", None, (1, 6, 7)),
    12: ("Grat-Kehlschnitt", "Grat-Kehlschnitt", (2, 7, 9, 11)),
    16: ("Schlitz", "Schlitz", (1, 2, 11, 12, 13)),
    30: (None, "Blatt", (1, 2, 6, 7, 8, 11, 12, 14)),
    40: ("Bohrloch", "Bohrloch", (1, 2, 12)),
    60: ("Markierer", "Markierer", (1,)),
    70: ("Gerberstoß", "Gerberstoß", (1, 11, 12, 13, 14, 15)),
    71: ("Hakenblatt", "Hakenblatt", (1, 11, 13, 14, 15)),
    80: ("Stirnversatz", "Stirnversatzkerve", (1, 7, 11, 12, 13)),
    81: ("Fersenversatz", "Fersenversatzkerve", (1, 7, 11, 12, 13)),
    82: ("Doppelversatz", "Doppelversatzkerve", (1, 7, 11, 12, 13)),
    90: ("Hobeln", "Hobeln", (1, 4, 12)),
}
# The numbers whose parameter line depends on the name as well.
NOTCHES = {"Kerve": (1, 2, 6, 7, 9, 10, 11, 12, 13), "Hausgrundkerve": (1, 2, 6, 7, 11)}
TENONS = {"Zapfen": (1, 2, 6, 7, 11, 12, 14, 15), "Zapfenloch": (1, 2, 6, 11, 12, 13)}


class Piece:
    def __init__(self, name, count, length, height, width, number):
        self.name = name
        self.count = count
        self.length = length
        self.height = height
        self.width = width
        self.number = number
        # (group, number, side, name, {parameter: value})
        self.processings = []

    def numbers(self):
        return [p[1] for p in self.processings]


def parameters(line, expected, where):
    """The parameter line's values by their numbers; failed unless it names exactly the expected ones."""
    fields = line.split(" ")
    pattern = re.compile(r"^P(\d{2}):%s$" % NUMBER)
    values = {}
    for field in fields:
        match = pattern.match(field)
        if not match:
            fail("%s: a parameter out of the grammar: %r" % (where, line))
        values[int(match.group(1))] = int(match.group(2))
    if [int(f[1:3]) for f in fields] != list(expected):
        fail("%s: the parameters %r, not P%s" % (where, line, ", P".join("%02d" % p for p in expected)))
    return values


def processing_layout(group, number, name, where):
    """The parameters a key line's processing writes; failed when the key leaves the grammar."""
    end = group in END_GROUPS
    if number == 20:
        if name not in NOTCHES:
            fail("%s: processing 20 named %r" % (where, name))
        return NOTCHES[name]
    if number == 50:
        expected = "Zapfen" if end else "Zapfenloch"
        if name != expected:
            fail("%s: processing 50 in group %d named %r, not %r" % (where, group, name, expected))
        return TENONS[name]
    if number not in PROCESSINGS:
        fail("%s: no processing has the number %d" % (where, number))
    end_name, other_name, layout = PROCESSINGS[number]
    expected = end_name if end else other_name
    if expected is None or name != expected:
        fail("%s: processing %d in group %d named %r, not %r" % (where, number, group, name, expected))
    return layout


def lines_of(data):
    """The file's lines: every one ends in the same line break."""
    text = data.decode("cp1252")
    newline = "\r\n" if text.startswith(HEADER + "\r\n") else "\n"
    if not text.endswith(newline) or (newline == "\r\n" and "\n" in text.replace("\r\n", "")):
        fail("the BTL file's lines do not all end in one line break")
    return text[:-len(newline)].split(newline)


def read(path):
    """The project title of the header and the pieces of a BTL file."""
    with open(path, "rb") as f:
        lines = lines_of(f.read())
    if lines[:1] != [HEADER]:
        fail("the BTL file does not begin with %r: %r" % (HEADER, lines[:1]))
    if len(lines) < 5 or not lines[1].startswith("Bauvorhaben: ") or len(lines[1]) > 30:
        fail("the BTL file has no project line of at most 30 characters: %r" % lines[1:2])
    if lines[2] != "Bearbeiter:" or lines[3] != REFERENCE_KEY or lines[4] != REFERENCE_VALUES:
        fail("the BTL file's header is out of the grammar: %r" % lines[2:5])
    pieces = []
    at = 5
    while at < len(lines):
        where = "BTL line %d" % (at + 1)
        if not lines[at].startswith(PIECE_KEY) or at + 1 >= len(lines):
            fail("%s: no piece line: %r" % (where, lines[at]))
        values = PIECE_VALUES.match(lines[at + 1])
        if not values:
            fail("%s: the piece's values are out of the grammar: %r" % (where, lines[at + 1]))
        piece = Piece(lines[at][len(PIECE_KEY):], *(int(v) for v in values.groups()))
        at += 2
        while at < len(lines) and lines[at] != "":
            where = "BTL line %d (piece %s)" % (at + 1, piece.name)
            if lines[at].startswith(PIECE_KEY):
                fail("%s: the piece is not closed by an empty line before %r" % (where, lines[at]))
            key = KEY.match(lines[at])
            if not key or at + 1 >= len(lines):
                fail("%s: no processing key: %r" % (where, lines[at]))
            group, number, side = (int(v) for v in key.groups()[:3])
            if group > 4 or side > 4:
                fail("%s: no processing has the group %d or the side %d: %r" % (where, group, side, lines[at]))
            name = key.group(4)
            layout = processing_layout(group, number, name, where)
            piece.processings.append((group, number, side, name, parameters(lines[at + 1], layout, where)))
            at += 2
        if at >= len(lines):
            fail("the piece %s is not closed by an empty line" % piece.name)
        at += 1
        pieces.append(piece)
    return lines[1][len("Bauvorhaben: "):], pieces


def check_piece(piece):
    """What holds for every piece of the file: its count and extents are a member part's, its
    processings run along it in ascending P01 and both its ends are cut or joined."""
    where = "BTL piece %s" % piece.name
    if piece.count < 1 or min(piece.length, piece.height, piece.width) <= 0:
        fail("%s has no count or extents of a member: %r" % (where, vars(piece)))
    # The processings go in the order of their first value: P01, for a hip or valley cut P02.
    order = [p[4][2 if p[1] == 12 else 1] for p in piece.processings]
    if order != sorted(order):
        fail("%s: its processings are not in ascending order of their first values: %r" % (where, order))
    positions = [p[4][1] for p in piece.processings if p[1] != 12]
    if any(not 0 <= x <= piece.length for x in positions):
        fail("%s: a processing lies off the piece (length %d): %r" % (where, piece.length, positions))
    groups = {p[0] for p in piece.processings}
    if not set(END_GROUPS) <= groups:
        fail("%s: an end is neither cut nor joined: groups %r" % (where, sorted(groups)))
