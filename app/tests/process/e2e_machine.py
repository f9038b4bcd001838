"""Step 8 of the end-to-end session: the members to the joinery machine, as a BTL file (File > Send to
machine > Schmidler) and as a Hundegger K1 machine file (File > Send to machine > Hundegger K1 / K2),
with the machine settings made on the settings sheet (File > Options/Settings > Settings > Machine):
each machine's data folder, every member sent, equal pieces not merged; the K1 as the machine type
and its maker's program, which this machine does not have, not started. The sheet keeps what was
entered (the machines' sections of MASCH.INI). A BTL transfer before its data folder is made tells
the user so and writes nothing. The files are found where the settings put them and named as the
program names them, each with its report naming the project; a report the program opens in the
user's text editor is the one beside them. Both files are read back by readers written from their grammars, and every member of
the saved model longer than the settings' least length is a piece of each file (every member part
one piece): its name, count, length and cross-section as the model has them in tenths of a
millimetre, both its ends cut or joined, and its machinings as the model's. The machine files stay
in the working folder (end-to-end-8-btl/, end-to-end-8-k1/), with screenshots end-to-end-8-*.png.

The points are those of the German menus and the sheet's pages on a 1600x1200 screen."""

import collections
import os
import shutil

import btl_reader
import e2e_model
import first_house as fh
import hundegger_reader
import send_to_machine as stm
from desktop import fail, is_highlight, wait_until

PICTURES = os.getcwd()
MACHINE_SETTINGS = (fh.FILE, (150, 283), (400, 283), (540, 334))
SHEET = "^Allgemeine Einstellungen$"
SCHMIDLER = (375, 332)
BTL_BOX = "^Schmidler-Übergabe$"
K1_BOX = "^Hundegger-Übergabe$"
PROGRAM_NUMBER = 8
TRANSFER_TIMEOUT = 300

# The sheet's pages counted from its first, and the controls of the two used here.
K1_PAGE = 4
SCHMIDLER_PAGE = 11
OK = (1090, 851)
K1_ALL = (393, 498)
K1_DONT_COLLECT = (683, 480)
K1_MACHINE_K1 = (683, 561)
K1_START = (673, 641)
K1_FOLDER = (1090, 503)
SMD_ALL = (393, 498)
SMD_DONT_COLLECT = (393, 763)
SMD_FOLDER = (800, 710)

# The model's machinings and the processings of the files that carry them: the BTL processing numbers
# and the K1 families, None where that file may leave the machining out by its rules (dovetails with a
# cone, drillings in an end face, grooves: the BTL file has no processing for them).
TENON = ({50}, {"tenon"})
DOVETAIL = (None, {"dovetail"})
LAP = ({16, 30, 70, 71}, {"lap"})
DRILLING = (None, {"drilling"})
CUT = ({10, 12}, {"cut"})
COGGING = ({20, 30}, {"notch", "lap"})
MACHININGS = {
    "CZapfen": TENON, "CWechselZapfen": TENON, "CZapfenMitBohrung": TENON,
    "CSchwalbe": DOVETAIL, "CWechselSchwalbe": DOVETAIL, "CSchwalbe_Schluesselloch": DOVETAIL,
    "CBlatten": LAP, "CBlatten_T_Ecke": LAP, "CFirstBlatt": LAP, "CBlattenGaupenPfosten": LAP,
    "CBlatten_Linear": LAP, "CScherzapfen": LAP,
    "CBohrung": DRILLING, "CBohrungsVerbindung": DRILLING, "CKnaggenBohrung": DRILLING,
    "CZangenPfetteBohrung": DRILLING, "CZangenSparrenBohrung": DRILLING,
    "CVersatz": ({80, 81, 82}, {"step joint"}),
    "CAbschneiden": CUT, "CAbschneiden_an_Kreis": CUT, "CAbschneiden_an_Linienzug": CUT,
    "CSchnittBearbeitung": CUT, "CKopfAbschnitt": CUT, "CTrimmen": CUT, "CDoppelSchnitt": CUT,
    "CKamm": COGGING, "CFreie_Auskaemmung": COGGING,
    "CMarker": ({60}, {"marking"}),
    "CHobel_Bearbeitung": ({90}, {"planing"}),
    "CNuten_Falzen": (None, {"groove"}),
    # An eaves-boarding seat is only cut where the roof has boarding of some thickness.
    "CSparrenTraufschalung": (None, None),
    "CGrat_und_FlugsparrenTraufschalung": (None, None),
    "CTraufschalung_Bearbeitung": (None, None),
}


shot = e2e_model.shooter(8)


def checked(display, point):
    """Whether the check box at the point shows its tick: the toolkit's selection blue within it."""
    box = display.screen().crop((point[0] - 6, point[1] - 6, point[0] + 7, point[1] + 7))
    return any(is_highlight(pixel) for pixel in box.getdata())


def type_into(display, point, text):
    fh.click(display, point)
    display.key("ctrl+a")
    display.type(text)


def to_page(display, pages):
    """The sheet's page that many tabs on, by Ctrl+PageDown."""
    for _ in range(pages):
        display.key("ctrl+Next")
    display.settle()


def machine_folder(name):
    """A data folder in the working folder, an earlier run's taken away; not made yet."""
    folder = os.path.join(PICTURES, name)
    shutil.rmtree(folder, ignore_errors=True)
    return folder


def settings(session, section):
    """A section of MASCH.INI as the sheet wrote it."""
    path = os.path.join(session.home, ".config", "Tamrol", "INITS", "MASCH.INI")
    values = {}
    current = None
    with open(path, encoding="cp1252") as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                current = line.strip("[]")
            elif current == section and "=" in line:
                key, value = line.split("=", 1)
                values[key] = value
    return values


def machine_settings(session, display, k1_folder, btl_folder):
    display.menu(*MACHINE_SETTINGS)
    display.wait_window(SHEET)
    display.settle()
    # The sheet opens on its first page.
    to_page(display, K1_PAGE)
    for point in (K1_ALL, K1_DONT_COLLECT, K1_MACHINE_K1):
        fh.click(display, point)
    if checked(display, K1_START):
        fh.click(display, K1_START)
    type_into(display, K1_FOLDER, k1_folder)
    display.settle()
    shot(display, "k1-settings")
    to_page(display, SCHMIDLER_PAGE - K1_PAGE)
    for point in (SMD_ALL, SMD_DONT_COLLECT):
        fh.click(display, point)
    type_into(display, SMD_FOLDER, btl_folder)
    display.settle()
    shot(display, "btl-settings")
    fh.click(display, OK)
    display.wait_gone(SHEET)
    kept = {
        "Einstellungen K1": {"DatenPfad EKP Programm": k1_folder, "Alle übergeben": "1", "Zusammenfassen": "0",
                             "Maschinentyp": "0", "Einzelstabprogramm starten": "0"},
        "Einstellungen SCHMIDLER": {"DatenPfad": btl_folder, "Alle übergeben": "1", "Zusammenfassen": "0"},
    }
    for section, expected in kept.items():
        written = settings(session, section)
        for key, value in expected.items():
            if written.get(key) != value:
                fail("the settings sheet did not keep %s = %r in [%s]: %r" % (key, value, section, written.get(key)))
    return float(settings(session, "Einstellungen SCHMIDLER")["kleinste Holzlänge"]), float(
        settings(session, "Einstellungen K1")["kleinste Holzlänge"])


def answer_number_dialog(display, number=None):
    """The dialog "An Maschine senden": every member sent anew (not appended to an earlier transfer),
    the program number typed where it is asked."""
    if checked(display, stm.APPEND_BOX):
        fh.click(display, stm.APPEND_BOX)
    if number is not None:
        type_into(display, stm.NUMBER_FIELD, str(number))
    display.settle()
    shot(display, "number")
    display.key("Return")
    display.wait_gone(stm.NUMBER_DIALOG)


def send(display, machine, target, number=None):
    """The machine chosen from File > Send to machine; the number dialog answered when it comes (the
    BTL transfer asks only once members carry the numbers of an earlier one); answers once the
    target file is there and the program at rest."""
    stm.open_send_to(display)
    fh.click(display, machine)

    def asked_or_written():
        return display.windows(stm.NUMBER_DIALOG) or os.path.exists(target)
    wait_until(asked_or_written, TRANSFER_TIMEOUT, "the transfer neither asks nor writes " + target)
    if display.windows(stm.NUMBER_DIALOG):
        display.wait_window(stm.NUMBER_DIALOG)
        answer_number_dialog(display, number)
    wait_until(lambda: os.path.exists(target), TRANSFER_TIMEOUT, "the machine file %s did not appear" % target)
    display.settle(120)
    for title in (BTL_BOX, K1_BOX, "^Tamrol$"):
        if display.windows(title):
            shot(display, "message")
            fail("the transfer ends with a message box %s (end-to-end-8-message.png)" % title)


def refused(display, machine, folder):
    """A transfer into a data folder that is not there: the user is told so, and nothing is written."""
    stm.open_send_to(display)
    fh.click(display, machine)
    display.wait_window(BTL_BOX, TRANSFER_TIMEOUT)
    display.settle()
    shot(display, "no-folder")
    display.key("Return")
    display.wait_gone(BTL_BOX)
    if os.path.exists(folder):
        fail("a transfer refused for its missing data folder made " + folder)


def told(opened, report, title):
    """The report beside the machine file names the project; the report the user's editor was asked
    to open, if one was, is that one."""
    with open(report, "rb") as f:
        text = f.read().decode("cp1252")
    if not text.startswith("Bauvorhaben: %s" % title):
        fail("the report %s does not name the project: %r" % (report, text[:80]))
    if not os.path.exists(opened):
        return
    with open(opened) as f:
        shown = f.read().split()
    if shown and os.path.realpath(shown[-1]) != os.path.realpath(report):
        fail("the program showed the report %s, not %s beside the machine file" % (shown[-1], report))


def tenths(metres):
    """Metres in tenths of a millimetre, rounded half away from zero."""
    value = abs(metres) * 10000 + 0.5
    return int(value) if metres >= 0 else -int(value)


def same_length(file_value, metres):
    # The extract gives six decimals: a half between two tenths may round either way.
    exact = abs(metres) * 10000
    near_half = abs(exact - int(exact) - 0.5) < 0.01
    return file_value == tenths(metres) or (near_half and abs(file_value - tenths(metres)) <= 1)


def expected_members(house, display, least):
    model = house.extract(display)
    return [m for m in model["members"] if not m["hidden"] and m["length"] > least]


def part_names(member):
    if member["parts"] == 1:
        return [member["name"]]
    return ["%s/%d" % (member["name"], part) for part in range(1, member["parts"] + 1)]


def check_extents(where, piece, member):
    if member["parts"] == 1 and not same_length(piece.length, member["length"]):
        fail("%s is %d long, the model's member %s %.6f m" % (where, piece.length, member["name"], member["length"]))
    if member["parts"] > 1 and piece.length > tenths(member["length"]):
        fail("%s is longer than its member %s" % (where, member["name"]))
    if not (same_length(piece.height, member["height"]) and same_length(piece.width, member["width"])):
        fail("%s has the section %d x %d, the model's member %s %s" % (where, piece.width, piece.height,
                                                                    member["name"], member["section"]))


def check_machinings(where, member, numbers, families, unjudged):
    for machining in member["machinings"]:
        rule = MACHININGS.get(machining)
        if rule is None:
            unjudged.add(machining)
            continue
        btl_numbers, k1_families = rule
        for what, carried, wanted in (("BTL", numbers, btl_numbers), ("K1", families, k1_families)):
            if wanted is not None and not set(carried) & wanted:
                fail("%s: the model's %s is none of the %s file's processings %r"
                     % (where, machining, what, sorted(set(carried))))


def family(code):
    return next(name for name, codes in hundegger_reader.FAMILIES.items() if code in codes)


def short_name(name):
    return name[8:] if len(name) > 8 else name


def pick(candidates, member, best, what, name):
    """The piece of the member among those of its name: the best, else the first of its extents; taken
    out of the candidates."""
    chosen = next((p for p in candidates if best(p)), None) or next(
        (p for p in candidates if same_length(p.height, member["height"]) and same_length(p.width, member["width"])
         and (member["parts"] > 1 or same_length(p.length, member["length"]))), None)
    if chosen is None:
        fail("the %s file has no piece of the member %s (%s, %.4f m, %s)" % (what, name, member["kind_name"],
                                                                         member["length"], member["section"]))
    candidates.remove(chosen)
    return chosen


def compare(members, btl_pieces, k1_pieces):
    """Every member part a piece of each file, with the model's extents and machinings."""
    wanted = sum(m["parts"] for m in members)
    for what, pieces in (("BTL", btl_pieces), ("K1", k1_pieces)):
        if sum(p.count for p in pieces) != wanted:
            fail("the %s file holds %d pieces, the model %d member parts longer than the least length"
                 % (what, sum(p.count for p in pieces), wanted))
        if any(p.count != 1 for p in pieces):
            fail("the %s file merged equal pieces, which the settings do not ask" % what)
        if sorted(p.number for p in pieces) != list(range(1, len(pieces) + 1)):
            fail("the %s file's pieces are not numbered 1 to %d" % (what, len(pieces)))
    k1_by_name = collections.defaultdict(list)
    for piece in k1_pieces:
        k1_by_name[piece.header["field"]].append(piece)
    btl_by_name = collections.defaultdict(list)
    for piece in btl_pieces:
        btl_by_name[piece.name].append(piece)
    unjudged = set()
    for member in members:
        for name in part_names(member):
            # Both files name a piece by its shortened name and its description; members of the same
            # short name (a dormer's and the main roof's) are told apart by the K1 header's full name
            # (storey and plane are those of the member's position, which for a hip rafter may be the
            # other of its two planes), else by their extents.
            k1 = pick(k1_by_name[(short_name(name) + " " + member["kind_name"])[:20]], member,
                      lambda p: p.header["name"] == name, "K1", name)
            check_extents("K1 piece %s" % name, k1, member)
            # A member outside the current storey keeps its whole name in the BTL file.
            btl_name = short_name(name) if btl_by_name[short_name(name) + member["kind_name"]] else name
            btl = pick(btl_by_name[btl_name + member["kind_name"]], member,
                       lambda p: (p.length, p.height, p.width) == (k1.length, k1.height, k1.width), "BTL", name)
            check_extents("BTL piece %s" % btl.name, btl, member)
            numbers = btl.numbers()
            families = [family(code) for code in k1.codes()]
            # The cuts of the member's body are the same in both files, and so are its notches, of
            # which the BTL file leaves out repeated ones.
            btl_cuts = sum(1 for n in numbers if n in (10, 12))
            if btl_cuts != families.count("cut"):
                fail("%s: %d cuts in the BTL file, %d in the K1 file" % (name, btl_cuts, families.count("cut")))
            btl_notches = sum(1 for p in btl.processings if p[3] == "Kerve")
            if (btl_notches > 0) != ("notch" in families) or btl_notches > families.count("notch"):
                fail("%s: %d notches in the BTL file, %d in the K1 file" % (name, btl_notches, families.count("notch")))
            check_machinings(name, member, numbers, families, unjudged)
    return unjudged


def step_8(session, display, house):
    k1_folder = machine_folder("end-to-end-8-k1")
    btl_folder = machine_folder("end-to-end-8-btl")
    least_btl, least_k1 = machine_settings(session, display, k1_folder, btl_folder)
    opened = stm.editor_script(session)

    # The BTL file is named by the saved project's title, its first eight characters.
    if not os.path.exists(house.path):
        house.save(display)
    title = os.path.splitext(house.name)[0]
    stem = title[:8]
    btl_file = os.path.join(btl_folder, stem + ".BTL")
    refused(display, SCHMIDLER, btl_folder)
    os.mkdir(btl_folder)
    send(display, SCHMIDLER, btl_file)
    shot(display, "btl")
    if sorted(os.listdir(btl_folder)) != sorted([stem + ".BTL", stem + ".TXT"]):
        fail("the BTL data folder holds %s, not the BTL file and its report" % os.listdir(btl_folder))
    told(opened, os.path.join(btl_folder, stem + ".TXT"), title)
    if os.path.exists(opened):
        os.remove(opened)

    os.mkdir(k1_folder)
    k1_file = os.path.join(k1_folder, "%05d.BVN" % PROGRAM_NUMBER)
    send(display, stm.HUNDEGGER_K1, k1_file, PROGRAM_NUMBER)
    shot(display, "k1")
    report = "%05d.TXT" % PROGRAM_NUMBER
    if sorted(os.listdir(k1_folder)) != sorted([os.path.basename(k1_file), report]):
        fail("the K1 data folder holds %s, not the machine file and its report" % os.listdir(k1_folder))
    told(opened, os.path.join(k1_folder, report), title)

    btl_title, btl_pieces = btl_reader.read(btl_file)
    if btl_title != title[:17]:
        fail("the BTL file names the project %r, not %r" % (btl_title, title))
    for piece in btl_pieces:
        btl_reader.check_piece(piece)
    k1_title, k1_pieces = hundegger_reader.read(k1_file)
    if k1_title != title:
        fail("the K1 file names the project %r, not %r" % (k1_title, title))
    for piece in k1_pieces:
        hundegger_reader.check_piece(piece)
    if least_btl != least_k1:
        fail("the two machines' least lengths differ (%s, %s): the step compares both with one model" % (
            least_btl, least_k1))
    members = expected_members(house, display, least_btl)
    unjudged = compare(members, btl_pieces, k1_pieces)
    if not session.alive():
        fail("the program ended during the transfer")
    seen = ("File > Send to machine: Schmidler wrote %s with %d pieces, Hundegger K1 / K2 with number %d wrote %s "
            "with %d pieces, each a member part of the model with its length, section and machinings"
            % (os.path.basename(btl_file), len(btl_pieces), PROGRAM_NUMBER, os.path.basename(k1_file), len(k1_pieces)))
    if unjudged:
        seen += "; machinings without a rule of the readers: " + ", ".join(sorted(unjudged))
    print(seen)
    return seen
