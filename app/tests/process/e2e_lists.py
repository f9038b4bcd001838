"""Step 6 of the end-to-end session: the main program's lists of the house, as a user prints and
exports them. View > Lists > "Sparren und Schifter" with all roof planes opens the rafter list;
"Drucken" of the list's context menu prints it on the list printer, the printer that writes PDF
files on a machine without printers, into end-to-end-rafter-list.pdf; "Export Microsoft Word"
writes end-to-end-rafter-list.htm and opens it in the word processor the registry names (a script
of the test). The wall and floor timber list (View > Lists > "Wand- und Deckenhölzer") is offered
once the building has wall carriers or floors: then it is printed into end-to-end-timber-list.pdf;
for a roof on solid walls the entry stays disabled, as the menu's rules have it.

The printed list is read back by pdftotext, the page by a table reader of its own (html.parser);
both are compared with the saved project's members: every rafter of the house is one row under the
name the list gives it (the first 8 characters of its name), as many rows per plane as the plane has
rafters, and the length on the top face with the plumb cut's run at the foot (the bottom side
measure) is the member's length, each rounded as the list writes it."""

import html.parser
import os
import re
import subprocess
from collections import Counter

import e2e_model
from desktop import SCREEN, WINDOW_TIMEOUT, fail, is_highlight, wait_until

PICTURES = os.getcwd()
# The kinds a rafter position gives its members: the rafter and its jack rafters.
RAFTER_KINDS = ("IDS_KIND_RAFTER", "IDS_KIND_JACK_RAFTER", "IDS_KIND_VALLEY_JACK_RAFTER",
                "IDS_KIND_HIP_VALLEY_JACK_RAFTER", "IDS_KIND_BEAM_JACK_RAFTER", "IDS_KIND_OBLIQUE_JACK_RAFTER")
PLANE_CHOICE = "^Sparren/Schifter-Liste$"
SAVE_DIALOG = "^Speichern unter$"
MESSAGE = "^Tamrol$"
PDF_TIMEOUT = 120
# The View menu from its left edge (it moves with the sheet's menus): its title in the menu bar,
# its entry "Listen", and the column and rows of the list entries in the submenu beside it.
VIEW_TITLE, LISTS = (31, 30), (47, 181)
LIST_COLUMN = 287
RAFTER_LIST_ROW, TIMBER_LIST_ROW = 206, 506
# The list's context menu from the point of the right click: "Drucken", "Export Microsoft Word".
ON_SHEET = (800, 600)
PRINT, WORD = (100, 92), (100, 118)
# The highlight of a menu's first entry: as wide as the menu, and on this row of the screen above
# its text and beside the tool bars.
MENU_WIDTH = 200
HIGHLIGHT_ROW = 45
SCREEN_WIDTH = SCREEN[0]
# Menu texts: the enabled are drawn near black, the disabled grey.
DARK = 300
UNITS = {"[m]": 1.0, "[cm]": 100.0, "[mm]": 1000.0, "[ft]": 3.280839895013123}
NUMBER = re.compile(r"^-?\d+(,\d+)?$")
RAFTER_NAME = re.compile(r"^.{4}/[^/]{2}/$")


shot = e2e_model.shooter(6)


def listed_rafters(extract):
    """The rafters of the saved project, as the list names them: {name: [length, ...]}, and their
    sections (width, height)."""
    ids = e2e_model.kind_ids()
    kinds = {ids[name] for name in RAFTER_KINDS}
    rafters = [m for m in extract["members"] if m["kind"] in kinds]
    if not rafters:
        fail("the saved project holds no rafters to list")
    by_name = {}
    for member in rafters:
        by_name.setdefault(member["name"][:8], []).append(member["length"])
    return by_name, {(m["width"], m["height"]) for m in rafters}


def view_menu_left(display):
    """The View menu's left edge: the menu opened by its key, its first entry highlighted across it."""
    display.settle()
    display.key("alt+a")

    def left():
        row = display.screen().crop((0, HIGHLIGHT_ROW, SCREEN_WIDTH, HIGHLIGHT_ROW + 1))
        runs, start = [], None
        for x in range(SCREEN_WIDTH + 1):
            lit = x < SCREEN_WIDTH and is_highlight(row.getpixel((x, 0)))
            if lit and start is None:
                start = x
            elif not lit and start is not None:
                runs.append((x - start, start))
                start = None
        widest = max(runs, default=(0, 0))
        return widest[1] if widest[0] >= MENU_WIDTH else None
    found = wait_until(left, WINDOW_TIMEOUT, "the View menu does not open by Alt+A")
    display.key("Escape")
    display.settle()
    return found


def at(left, point):
    return left + point[0], point[1]


def hover(display, point, what):
    """The pointer on a menu's entry, once the entry is shown highlighted."""
    x, y = point
    display.run("xdotool", "mousemove", str(x), str(y))
    # An entry is highlighted on the pointer's motion within it.
    wait_until(lambda: (display.run("xdotool", "mousemove_relative", "--", "1", "0") or True)
               and is_highlight(display.pixel(x, y)), WINDOW_TIMEOUT, what + " is not shown")


def open_lists(display, left):
    """View > Lists with its submenu shown."""
    display.run("xdotool", "mousemove", *(str(v) for v in at(left, VIEW_TITLE)), "click", "1")
    display.settle()
    hover(display, at(left, LISTS), "View > Lists")
    display.key("Right")
    display.settle()


def entry_enabled(display, left, row):
    x, y = at(left, (LIST_COLUMN, row))
    texts = display.screen().crop((x - 30, y - 8, x + 160, y + 8)).getcolors(1 << 16) or []
    return min(sum(colour) for _, colour in texts) < DARK


def choose(display, left, row):
    hover(display, at(left, (LIST_COLUMN, row)), "the list's entry")
    display.run("xdotool", "click", "1")


def answer_file_dialog(display, path):
    """The file dialog answered with the path; what an earlier run left there goes first, so that
    the dialog does not ask to replace it."""
    if os.path.exists(path):
        os.remove(path)
    display.wait_window(SAVE_DIALOG)
    display.settle()
    display.key("ctrl+a")
    display.type(path)
    display.key("Return")
    display.wait_gone(SAVE_DIALOG)


def context_command(display, item):
    display.menu(ON_SHEET, (ON_SHEET[0] + item[0], ON_SHEET[1] + item[1]), button=3)


def print_to_pdf(display, path):
    """The list printed by its context menu into the file; answers the text pdftotext reads."""
    context_command(display, PRINT)
    answer_file_dialog(display, path)

    def read():
        if display.windows(MESSAGE):
            display.screenshot(os.path.join(PICTURES, "end-to-end-6-print-failed.png"))
            fail("printing the list to %s was told as failed" % path)
        if not os.path.exists(path):
            return None
        result = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True)
        return result.stdout if result.returncode == 0 else None
    return wait_until(read, PDF_TIMEOUT, "the printed list %s was not written" % path)


def value(text, what):
    if not NUMBER.match(text):
        fail("%s: %r is no number" % (what, text))
    return float(text.replace(",", "."))


def decimals(text):
    return len(text.split(",")[1]) if "," in text else 0


def side_run(text, what):
    """The bottom side measure: "-" for none (below the tolerance), "*" where it cannot be computed."""
    if text == "*":
        fail("%s: the foot's side measure cannot be computed" % what)
    return 0.0 if text == "-" else value(text, what)


def within(text, saved, what):
    """A measure as the list writes it (its unit's decimals, a decimal comma) against the saved value
    in the same unit."""
    return abs(value(text, what) - saved) <= 0.5 * 10.0 ** -decimals(text) + 1e-6


def check_rafters(rows, groups, unit, rafters, what, blanks_kept):
    """The rafter rows (their cells) and the group rows ("b / h" texts) against the saved rafters.
    A page's text may close up the blanks of a name."""
    by_name, sections = rafters

    def key(name):
        return name if blanks_kept else name.replace(" ", "")
    names = Counter(key(row[0]) for row in rows)
    expected = Counter({key(name): len(lengths) for name, lengths in by_name.items()})
    if names != expected:
        fail("%s lists the rafters %s, the saved project %s" % (what, dict(names), dict(expected)))
    scale = UNITS[unit]
    for group in groups:
        if not any(within(group[0], w * scale, what) and within(group[1], h * scale, what) for w, h in sections):
            fail("%s has a section %s / %s that no rafter has" % (what, *group))
    for name, lengths in by_name.items():
        # The member's length: its top face's length and the run its plumb cut adds below it at
        # the foot (the bottom side measure), each rounded as written.
        derived = sorted((value(row[4], what) + side_run(row[7], what),
                          0.5 * 10.0 ** -decimals(row[4]) + 0.5 * 10.0 ** -decimals(row[7]))
                         for row in rows if key(row[0]) == key(name))
        for (listed, rounding), saved in zip(derived, sorted(length * scale for length in lengths)):
            if abs(listed - saved) > rounding + 1e-6:
                fail("%s: a rafter of %s is %.4f %s long with its foot, the saved one %.6f" % (what, name, listed,
                                                                                             unit, saved))


GROUP_ROW = re.compile(r"^\s*(-?\d+(?:,\d+)?) / (-?\d+(?:,\d+)?)\s*$")
# A rafter's name as the list cuts it: the storey code of four characters (blanks in it may be
# closed up), the plane code and their slashes.
PRINTED_NAME = re.compile(r"^\s*(\S[^/]{0,7}/[^/\s]{2}/)\s+(.*)$")


def pdf_rafter_rows(text):
    """The rafter rows, group rows and length unit of the printed list."""
    rows, groups, unit = [], [], None
    for line in text.splitlines():
        if unit is None and line.split() and line.split()[0] in UNITS:
            unit = line.split()[0]
        elif GROUP_ROW.match(line):
            groups.append(GROUP_ROW.match(line).groups())
        elif PRINTED_NAME.match(line):
            name, rest = PRINTED_NAME.match(line).groups()
            cells = rest.split()
            if len(cells) != 10:
                fail("the printed rafter row %r has not its ten measures" % line)
            rows.append([name] + cells)
    if unit is None:
        fail("the printed rafter list has no length unit: %r" % text[:2000])
    return rows, groups, unit


class TableReader(html.parser.HTMLParser):
    """The rows of an HTML page's tables, each a list of its cells' texts."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows = []
        self._cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self._cell = ""

    def handle_endtag(self, tag):
        if tag == "td" and self._cell is not None:
            self.rows[-1].append(self._cell)
            self._cell = None

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data


def html_rafter_rows(path):
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"<HTML>\r\n") or not data.endswith(b"</HTML>\r\n"):
        fail("the exported page %s is not a whole HTML page" % path)
    reader = TableReader()
    try:
        reader.feed(data.decode("ascii"))
    except UnicodeDecodeError:
        fail("the exported page %s holds letters beyond ASCII that are no entities" % path)
    table = reader.rows
    if len(table) < 4 or any(len(row) != 11 for row in table[:4]):
        fail("the exported rafter list lacks its four header rows: %r" % table[:4])
    unit = table[3][4]
    if unit not in UNITS:
        fail("the exported rafter list has no length unit: %r" % table[3])
    rows, groups = [], []
    for row in table[4:]:
        if len(row) == 1 and GROUP_ROW.match(row[0]):
            groups.append(GROUP_ROW.match(row[0]).groups())
        elif len(row) == 11 and RAFTER_NAME.match(row[0]):
            rows.append(row)
        else:
            fail("the exported rafter list has a row that is neither a section nor a rafter: %r" % row)
    return rows, groups, unit


def word_processor(session):
    """The word processor the registry names: a script that notes the page it is asked to open."""
    folder = os.path.join(session.home, "word")
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "WINWORD.EXE")
    with open(script, "w") as f:
        f.write('#!/bin/sh\necho "$1" >> "$HOME/word-opened"\n')
    os.chmod(script, 0o755)
    registry = os.path.join(session.home, ".config", "Tamrol", "registry.ini")
    with open(registry, "a", encoding="cp1252") as f:
        f.write('[HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\APP PATHS\\WINWORD.EXE]\n'
                'Path="%s"\n' % folder)
    return os.path.join(session.home, "word-opened")


def rafter_list(session, display, house, rafters, left):
    open_lists(display, left)
    choose(display, left, RAFTER_LIST_ROW)
    display.wait_window(PLANE_CHOICE)
    shot(display, "plane-choice")
    # "Alle Dachflächen" is checked: Anzeigen.
    display.key("Return")
    display.wait_gone(PLANE_CHOICE)
    shot(display, "rafter-list")

    pdf = os.path.join(PICTURES, "end-to-end-rafter-list.pdf")
    text = print_to_pdf(display, pdf)
    if house.name not in text:
        fail("the printed rafter list's head does not name the project %s" % house.name)
    rows, groups, unit = pdf_rafter_rows(text)
    check_rafters(rows, groups, unit, rafters, "the printed rafter list", False)

    opened = word_processor(session)
    page = os.path.join(PICTURES, "end-to-end-rafter-list.htm")
    context_command(display, WORD)
    answer_file_dialog(display, page)
    wait_until(lambda: os.path.exists(opened) or display.windows(MESSAGE), WINDOW_TIMEOUT,
               "the exported rafter list was not handed to the word processor")
    if display.windows(MESSAGE):
        shot(display, "export-failed")
        fail("the export of the rafter list to %s was told as failed" % page)
    with open(opened) as f:
        if f.read().splitlines() != [page]:
            fail("the word processor was asked to open something else than %s" % page)
    html_rows, html_groups, html_unit = html_rafter_rows(page)
    check_rafters(html_rows, html_groups, html_unit, rafters, "the exported rafter list", True)
    if [row[0].replace(" ", "") for row in html_rows] != [row[0].replace(" ", "") for row in rows] or \
            [row[1:] for row in html_rows] != [row[1:] for row in rows]:
        fail("the exported rafter list's rows are not the printed ones")
    shot(display, "exported")
    return len(rows)


# A member row of the wall and floor timber list: its number (three digits or more), the count,
# width/height, the length and the two end-cut angles; a plate's row ends after its thickness.
TIMBER_ROW = re.compile(r"^\s*(\d{3,})\s+(\d+)\s+(-?\d+(?:,\d+)?)/(-?\d+(?:,\d+)?)\s+(-?\d+(?:,\d+)?)"
                        r"\s+\S+\s+\S+\s*$", re.M)


def timber_list(display, house, extract, left):
    """The wall and floor timber list where the building has wall carriers or floors; answers what
    was seen."""
    open_lists(display, left)
    shot(display, "lists-menu")
    if not entry_enabled(display, left, TIMBER_LIST_ROW):
        display.key("Escape", "Escape")
        display.settle()
        return "the wall and floor timber list not offered (no wall carriers or floors)"
    choose(display, left, TIMBER_LIST_ROW)
    shot(display, "timber-list")
    pdf = os.path.join(PICTURES, "end-to-end-timber-list.pdf")
    text = print_to_pdf(display, pdf)
    if house.name not in text:
        fail("the printed timber list's head does not name the project %s" % house.name)
    units = [word for word in text.split() if word in UNITS]
    scale = UNITS[units[0]] if units else 1.0
    by_number = {}
    for member in extract["members"]:
        by_number.setdefault(member["number"], []).append(member)
    rows = 0
    for match in TIMBER_ROW.finditer(text):
        number, count = int(match.group(1)), int(match.group(2))
        members = by_number.get(number, [])
        if not members or count > len(members):
            fail("the printed timber list has %d of number %d, the saved project %d" % (count, number, len(members)))
        width, height, length = (match.group(i) for i in (3, 4, 5))
        what = "the printed timber list"
        if not any(within(length, m["length"] * scale, what) and within(width, m["width"] * scale, what)
                   and within(height, m["height"] * scale, what) for m in members):
            fail("the printed timber list's member %d is not the saved one: %r" % (number, match.group(0)))
        rows += 1
    return "the wall and floor timber list printed with %d member rows" % rows


def step_6(session, display, house):
    # Saved first: the lists' head names the project's file.
    extract = house.extract(display)
    rafters = listed_rafters(extract)
    left = view_menu_left(display)
    listed = rafter_list(session, display, house, rafters, left)
    seen = timber_list(display, house, extract, left)
    return "the rafter list printed and exported with %d rafters; %s" % (listed, seen)
