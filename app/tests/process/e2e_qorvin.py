"""Step 7 of the end-to-end session: the house's members handed to the timber-list program, as a
carpenter does it. File > Holzliste > "Mit allen Hölzern starten" numbers the members, asks where to
save the transfer file (proposed beside the saved project under its name) and starts the installed
Qorvin with it; Qorvin asks for its timber settings (Escape keeps them) and opens the list.

The transfer file is read by a reader of its own, written from the file's grammar (one value a line:
the project block, the three addresses, the count and the records): every member part of the
model's extract that is handed over is one timber record of count 1 with the member's name cut to 8
characters (with "/" and the part's number when the member has several), its section and, for a
member of one part, its length, with the six decimals the file writes; its element code is its
name's storey and plane part, but for the rafters and cleats of a dormer's planes, whose element is
the dormer's ("G01 " and the side's letters) while the active storey names them. The list is
sorted as a user sorts it: a cell of the length column chosen, then Edit > Aufsteigend sortieren (Alt+O). Floor
battens are entered in Data > Lagerholz... (Alt+Z), one for each of the sections of the most pieces
with its stock lengths and ticked as available, and Edit > Optimieren (Alt+T) cuts the pieces from
them. Qorvin prints through its preview, a PDF file in the user's temporary folder that the
desktop's viewer shows, or, without a viewer, a box names: the timber list (File > Drucken >
Holzliste, Ctrl+L) and the floor batten list (Ctrl+B), read back with pdftotext. The timber list
holds every piece with its description, count, section and length, sorted by length, and its total;
on the floor batten list every piece of the sections cut is on a bar (its net length is the pieces'
length with at most a saw cut each) and the bars take no more stock than one bar a piece would.
Closing Qorvin asks to save the changed list: Yes writes it back in the transfer format, which the
reader finds with the same pieces, and the floor battens go to Qorvin's stock file. Tamrol is left
at rest.

Screenshots and the PDFs are left in the working folder (end-to-end-7-*)."""

import glob
import math
import os
import re
import shutil
import subprocess
import tempfile
from collections import Counter

import e2e_model
import first_house as fh
from desktop import FRAME_TITLE, WINDOW_TIMEOUT, fail, wait_until

PICTURES = os.getcwd()
TIMBER_LIST = (fh.FILE, (97, 182), (520, 207))  # File > Holzliste > Mit allen Hölzern starten
SAVE_DIALOG = "^Holzliste speichern$"
LEFT_OUT = "^Holzliste erzeugen$"
PRESETS = "^Voreinstellungen$"
STOCK_DIALOG = "^Lagerholzliste$"
QUESTION = "^Qorvin$"
# Qorvin's window at the screen's top left: a cell of the length column in the first row.
LENGTH_CELL = (411, 122)
# The floor-batten dialog's points on the screen where it opens: its first row's edits (width,
# strength, the three lengths) and its "Available" box, 22 pixels a row; the "New floor batten" and
# OK buttons.
STOCK_ROW = 252
STOCK_FIELDS = (195, 275, 475, 555, 635)
AVAILABLE = 697  # the row's "Available" box
NEW_BATTEN = (233, 510)
STOCK_OK = (728, 510)
MAX_BATTENS = 8  # the rows the dialog shows without scrolling
KERF = 0.01  # the saw cut of the stock's defaults, in metres
# The timber list's kinds that are never handed over, and the texts of the round timber (which is
# told and left out).
NOT_HANDED_OVER = {"Dachtraglattung", "Rundholzsparren", "Rundholz", "1. Rundholzsparren"}


shot = e2e_model.shooter(7)


# ---- the transfer file, read from its grammar

class TransferReader:
    """The values of a transfer file in their order: texts, integers and reals as the C library
    reads them (a line without a number is 0); past the end every line is empty."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        lines = data.split(b"\n")
        if lines and lines[-1] == b"":
            lines.pop()
        self.lines = [line[:-1] if line.endswith(b"\r") else line for line in lines]
        self.at = 0

    def text(self):
        line = self.lines[self.at] if self.at < len(self.lines) else b""
        self.at += 1
        return line.replace(b"\xff", b"\n").replace(b"\xfe", b"\r").decode("cp1252")

    def integer(self):
        found = re.match(r"\s*([-+]?\d+)", self.text())
        return int(found.group(1)) if found else 0

    def real(self):
        found = re.match(r"\s*([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)", self.text())
        return float(found.group(1)) if found else 0.0

    def version(self, what, accepted):
        value = self.integer()
        if value not in accepted:
            fail("the transfer file's %s has the version %d" % (what, value))
        return value


def read_transfer(path):
    """The project's name and the timber records of a transfer file, each a dict; comments are
    skipped."""
    reader = TransferReader(path)
    if reader.integer() > 2:
        fail("the transfer file's version is above 2")
    block = reader.version("project block", (1, 2, 3))
    name = reader.text() if block >= 2 else os.path.splitext(os.path.basename(path))[0]
    if block >= 2:
        reader.text()  # short description
    reader.text()  # long description
    for _ in range(3):
        reader.integer()
        reader.version("date block", (1, 2))
        reader.text()
    for _ in range(3 if block == 3 else 2):
        marker = reader.integer()
        version = reader.integer() if marker == 3 else marker
        if version not in (1, 2, 3, 4):
            fail("an address of the transfer file has the version %d" % version)
        for _ in range(4 if version >= 2 else 0):
            reader.integer()
        for _ in range(12):
            reader.text()
    records = []
    for _ in range(reader.integer()):
        kind = reader.integer()
        if kind == 6:
            reader.version("comment", (1, 2))
            reader.text()
            continue
        if kind != 4:
            fail("the transfer file has a record of kind %d" % kind)
        version = reader.version("timber record", (1, 2))
        if version == 2:
            reader.integer()  # position number
            reader.text()  # comment
            reader.text()  # position list
        record = {"type": reader.text()}
        record["description"] = reader.text() or record["type"]
        reader.text()
        record["item"] = reader.text()
        record["prefix"] = reader.text()
        record["profile"] = reader.text()
        record["count"] = reader.integer()
        reader.integer()
        record["machine"] = reader.integer()
        record["length"], record["width"], record["height"] = reader.real(), reader.real(), reader.real()
        reader.real()  # planing length
        reader.integer()  # planing sides
        record["quality"], record["cut"] = reader.text(), reader.text()
        reader.integer()
        for _ in range(4):
            reader.real()
        reader.text()
        records.append(record)
    if reader.at < len(reader.lines):
        fail("the transfer file goes on after its last record")
    return name, records


def handed_over(members):
    """The extract's members that the transfer hands over: those shown, of a kind it takes."""
    return [m for m in members if not m.get("hidden") and m["kind_name"] not in NOT_HANDED_OVER]


def element_of(record, labelled_by_storey):
    """Whether the record's element code is its name's storey and plane part. A dormer's planes
    have their own element, "G", the dormer's number from 1 and a blank, and the first letters of
    their side; rafters and cleats are named by the active storey and their plane's label number
    whatever plane they lie on, so those of a dormer's planes keep their name."""
    dormer = re.fullmatch(r"G(\d{2,}) ", record["prefix"])
    if dormer and int(dormer.group(1)) < 1:
        fail("the record %s has the element %r: dormers are numbered from 1" % (record["item"], record["prefix"]))
    if dormer and record["type"] in labelled_by_storey:
        return True
    return record["item"][:4] == record["prefix"] and record["item"][5:7] == record["profile"]


def plane_part(name):
    """The part of a cut name the check compares: from the plane part on; for a member named by a
    dormer's plane (its name begins with "G"), none. The extract's tool opens the file without the
    program's services and labels the dormer's planes by their identity numbers ("G00 /0204/"),
    where the running program writes the dormer's number and the side's letters ("G01 /Li/"); the
    element check (element_of) holds those to the dormer."""
    return "G" if name.startswith("G") else name[4:8]


def check_records(records, members):
    """Every handed member's parts are records of its cut name, section and (for one part) length;
    nothing else is in the file. A name is compared from its plane part on; its storey part is
    checked against the element code (element_of)."""
    ids = e2e_model.kind_ids()
    labelled_by_storey = {m["kind_name"] for m in members
                          if m["kind"] in (ids["IDS_KIND_RAFTER"], ids["IDS_KIND_CLEAT"])}
    expected = Counter()
    parted = Counter()
    for member in handed_over(members):
        cut = plane_part(member["name"])
        section = (round(member["width"], 6), round(member["height"], 6))
        parts = member.get("parts", 1)
        if parts == 1:
            expected[(cut, section, round(member["length"], 6))] += 1
        else:
            for part in range(1, parts + 1):
                parted[("%s/%d" % (cut, part), section)] += 1
    found = Counter()
    found_parted = Counter()
    for record in records:
        if record["count"] != 1:
            fail("the record %s has the count %d, not 1" % (record["item"], record["count"]))
        if not element_of(record, labelled_by_storey):
            fail("the record %s does not have its storey and plane as its element" % record["item"])
        section = (round(record["width"], 6), round(record["height"], 6))
        cut = plane_part(record["item"])
        if len(record["item"]) > 8:
            found_parted[(cut + record["item"][8:], section)] += 1
        else:
            found[(cut, section, round(record["length"], 6))] += 1
    if found != expected or found_parted != parted:
        fail("the transfer file's records are not the members' parts: missing %s, extra %s"
             % (list((expected - found) + (parted - found_parted))[:5],
                list((found - expected) + (found_parted - parted))[:5]))


def shown_mm(metres):
    """A length as Qorvin reads it (four decimals) and shows it: rounded up to three decimals, an
    excess below a thousandth of the last place dropped; in millimetres."""
    return math.ceil(round(metres, 4) * 1000 - 1e-3)


def pieces(records):
    """The pieces as Qorvin shows them: description, section and length in millimetres, each with its
    count."""
    counted = Counter()
    for record in records:
        counted[(record["description"], shown_mm(record["width"]), shown_mm(record["height"]),
                 shown_mm(record["length"]))] += record["count"]
    return counted


# ---- the printed lists

def number(text):
    return float(text.replace(",", "."))


def pdf_text(path):
    result = subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, text=True)
    if result.returncode != 0:
        fail("pdftotext cannot read %s: %s" % (path, result.stderr))
    return result.stdout


# A row of the printed timber list: its number, description, machine number, count, width, height,
# length and total length (three decimals with a comma), the cells as pdftotext runs them together.
PRINTED_ROW = re.compile(r"(?<![\d,])(\d{1,4}) ?([^\d\s][^\d]*?) ?(\d+) (\d+) (\d+,\d{3}) ?(\d+,\d{3}) ?"
                         r"(\d+,\d{3}) ?(\d+,\d{3})")


def printed_rows(path):
    """The rows of a printed timber list in their order, and its total ("Gesamt: pieces length")."""
    flat = " ".join(pdf_text(path).split())
    rows = [(int(nr), description.strip(), int(count), round(number(width) * 1000), round(number(height) * 1000),
             round(number(length) * 1000))
            for nr, description, _, count, width, height, length, _ in PRINTED_ROW.findall(flat)]
    total = re.search(r"Gesamt: (\d+) (\d+,\d{3})", flat)
    if not total:
        fail("the printed timber list has no total")
    return rows, int(total.group(1)), number(total.group(2))


def check_printed_list(path, records):
    rows, total_count, total_length = printed_rows(path)
    if [row[0] for row in rows] != list(range(1, len(rows) + 1)):
        fail("the printed timber list's rows are not numbered 1 to %d: %s" % (len(rows), [r[0] for r in rows]))
    shown = Counter()
    for _, description, count, width, height, length in rows:
        shown[(description, width, height, length)] += count
    if shown != pieces(records):
        fail("the printed timber list does not hold the transfer's pieces: missing %s, extra %s"
             % (list(pieces(records) - shown)[:5], list(shown - pieces(records))[:5]))
    lengths = [row[5] for row in rows]
    if lengths != sorted(lengths):
        fail("the printed timber list is not sorted by length: %s" % lengths)
    shown_length = sum(shown_mm(r["length"]) for r in records) / 1000
    if total_count != len(records) or abs(total_length - shown_length) > 0.0005:
        fail("the printed total (%d pieces, %.3f m) is not the transfer's (%d, %.3f m)"
             % (total_count, total_length, len(records), shown_length))
    return len(rows)


def stock_lengths(longest):
    """The stock lengths offered for a section: 5 m, 6 m and the whole metres that take its longest
    piece."""
    return [5, 6, max(7, math.ceil(longest + 2 * KERF))]


def shortest_bar(piece, lengths):
    return min(s for s in lengths if s > piece)


def check_floor_battens(path, records, lengths_by_section):
    """Every piece of the sections cut is on a bar, and the bars take no more stock than one bar a
    piece would."""
    flat = " ".join(pdf_text(path).split())
    totals = {}
    for key in ("Netto", "Verschnitt", "Brutto"):
        found = re.search(key + r" gesamt: Länge: (\d+\.\d{3}) m", flat)
        if not found:
            fail("the floor batten list has no %s total" % key)
        totals[key] = float(found.group(1))
    # A bar's used length is its pieces' lengths (as Qorvin reads them) with a saw cut between two,
    # rounded up to millimetres.
    pieces_length = sum(round(r["length"], 4) for r in records)
    if not pieces_length - 0.0005 <= totals["Netto"] <= pieces_length + len(records) * (KERF + 0.001):
        fail("the floor battens' net length %.3f m is not the pieces' %.3f m" % (totals["Netto"], pieces_length))
    one_each = sum(shortest_bar(shown_mm(r["length"]) / 1000, lengths_by_section[(r["width"], r["height"])])
                   for r in records)
    if not totals["Netto"] <= totals["Brutto"] <= one_each + 0.001:
        fail("the floor battens take %.3f m of stock, one bar a piece %.3f m" % (totals["Brutto"], one_each))
    if abs(totals["Brutto"] - totals["Netto"] - totals["Verschnitt"]) > 0.002:
        fail("the floor battens' waste is not gross less net: %s" % totals)
    return totals


def new_preview(display, keys, before, name):
    """The preview of a print command: a new PDF of the user's temporary folder, shown by the desktop's
    viewer, or, without one, named in Qorvin's box; kept in the working folder under the name."""
    display.key(keys)

    def written():
        for path in set(glob.glob(os.path.join(tempfile.gettempdir(), "tampreview*"))) - before:
            with open(path, "rb") as f:
                if f.read().rstrip().endswith(b"%%EOF"):
                    return path
        return None
    path = wait_until(written, 120, "the print command %s wrote no preview" % keys)
    if not shutil.which("xdg-open"):
        display.wait_window(QUESTION)
        shot(display, name + "-told")
        display.key("Return")
        display.wait_gone(QUESTION)
    before.add(path)
    kept = os.path.join(PICTURES, "end-to-end-7-%s.pdf" % name)
    shutil.copy(path, kept)
    os.remove(path)
    return kept


# ---- the user's steps

def hand_over(display, house):
    """Tamrol's transfer of all timber of the saved project, into the file it proposes: the project's
    name with ".HLZ", beside it. Answers the file's path."""
    display.menu(*TIMBER_LIST)
    display.wait_window(SAVE_DIALOG)
    shot(display, "save-dialog")
    display.key("Return")
    display.wait_gone(SAVE_DIALOG)
    path = os.path.splitext(house.path)[0] + ".HLZ"

    def written():
        # Round timber and metal parts are told as they are left out; the rest is handed over.
        if display.windows(LEFT_OUT):
            display.wait_window(LEFT_OUT)
            shot(display, "left-out")
            display.key("Return")
            display.wait_gone(LEFT_OUT)
        return os.path.exists(path)
    wait_until(written, 120, "the transfer file %s was not written" % path)
    return path


def open_in_qorvin(display, path):
    """Qorvin started by the transfer: its timber settings first, then the list's window."""
    display.wait_window(PRESETS, 120)
    shot(display, "timber-settings")
    display.key("Escape")
    display.wait_gone(PRESETS)
    # The timber settings applied to the list may mark it changed at once.
    title = r"^%s - Qorvin\*?$" % re.escape(os.path.basename(path))
    window = display.wait_window(title, 120)
    shot(display, "list")
    return title, window


def sort_by_length(display):
    fh.click(display, LENGTH_CELL)
    display.key("Escape")
    display.key("alt+o")
    shot(display, "sorted")


def enter_floor_battens(display, lengths_by_section):
    """One floor batten a section (centimetres), with its stock lengths, ticked as available."""
    display.key("alt+z")
    display.wait_window(STOCK_DIALOG)
    display.settle()
    for row, ((width, height), lengths) in enumerate(sorted(lengths_by_section.items())):
        fh.click(display, NEW_BATTEN)
        display.settle()
        y = STOCK_ROW + 22 * row
        for x, value in zip(STOCK_FIELDS, ["%g" % round(width * 100, 1), "%g" % round(height * 100, 1)]
                            + ["%d" % length for length in lengths]):
            fh.click(display, (x, y))
            display.key("ctrl+a")
            display.type(value)
        fh.click(display, (AVAILABLE, y + 1))
    shot(display, "floor-battens")
    fh.click(display, STOCK_OK)
    display.wait_gone(STOCK_DIALOG)


def close_qorvin(display, title, path, records):
    """Alt+F4 asks to save the changed list; Yes writes it back, with the same pieces."""
    display.key("alt+F4")
    display.wait_window(QUESTION)
    shot(display, "save-question")
    display.key("Return")
    display.wait_gone(title, 60)
    _, saved = read_transfer(path)
    if pieces(saved) != pieces(records):
        fail("the list Qorvin saved does not hold the pieces it was handed")
    return saved


def check_stock_file(session, lengths_by_section):
    """The floor battens Qorvin keeps in its data folder, in the stock file's fixed columns."""
    stock = os.path.join(e2e_model.data_folder(session), "LHOLZ.DAT")
    wait_until(lambda: os.path.exists(stock), WINDOW_TIMEOUT, "Qorvin did not keep its floor battens")
    with open(stock, "rb") as f:
        lines = f.read().decode("cp1252").splitlines()
    if int(lines[0]) != len(lengths_by_section):
        fail("the stock file holds %s floor battens, not %d" % (lines[0], len(lengths_by_section)))
    kept = {}
    for line in lines[1:]:
        values = [int(line[i:i + 10]) for i in range(0, 50, 10)]
        if line[50:70] != "%10s%10s" % ("-", "-") or line[70:] != "1":
            fail("a floor batten of the stock file is not of no class and available: %r" % line)
        kept[(values[0], values[1])] = values[2:]
    entered = {(int(w * 1000 + 1e-6), int(h * 1000 + 1e-6)): [n * 1000 for n in lengths]
               for (w, h), lengths in lengths_by_section.items()}
    if kept != entered:
        fail("the stock file holds %s, not the floor battens entered %s" % (kept, entered))


def step_7(session, display, house):
    extract = house.extract(display)
    path = hand_over(display, house)
    name, records = read_transfer(path)
    check_records(records, extract["members"])
    title, _ = open_in_qorvin(display, path)
    # The sections of the most pieces, as many as the floor-batten dialog shows at once.
    by_section = {}
    for record in records:
        by_section.setdefault((record["width"], record["height"]), []).append(record)
    chosen = sorted(by_section, key=lambda section: -len(by_section[section]))[:MAX_BATTENS]
    lengths_by_section = {section: stock_lengths(max(r["length"] for r in by_section[section]))
                          for section in chosen}
    cut = [record for section in chosen for record in by_section[section]]

    sort_by_length(display)
    enter_floor_battens(display, lengths_by_section)
    display.key("alt+t")
    display.settle()
    shot(display, "optimised")
    before = set(glob.glob(os.path.join(tempfile.gettempdir(), "tampreview*")))
    timber_list = new_preview(display, "ctrl+l", before, "timber-list")
    rows = check_printed_list(timber_list, records)
    battens = new_preview(display, "ctrl+b", before, "floor-battens")
    totals = check_floor_battens(battens, cut, lengths_by_section)
    saved = close_qorvin(display, title, path, records)
    check_stock_file(session, lengths_by_section)
    if not session.alive():
        fail("Tamrol ended while Qorvin had the list")
    display.wait_window(FRAME_TITLE)
    shot(display, "back-in-tamrol")
    return ("step 7: %d member parts handed to Qorvin in %s (project %r), shown in %d rows sorted by length, "
            "saved back as %d rows; %d pieces cut from %d floor battens: net %.3f m, gross %.3f m"
            % (len(records), os.path.basename(path), name, rows, len(saved), len(cut), len(lengths_by_section),
               totals["Netto"], totals["Brutto"]))
