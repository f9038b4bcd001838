"""The end-to-end session's house, steps 1, 2, 4 and 5, by keys and clicks as a user meets them:
"Start timber macro" ticked on the general settings' timber-macro page, File > New and the README's
10 m by 8 m house hipped at 40 degrees (step 1); Ctrl+Q computes it with its timber, View > 3D View
shows the rafters on every roof plane, the hip rafters and the purlins inside the roof's outline,
and the saved project holds them (step 2); Edit > Laths and Pantiles > "General division" gives the
roof its laths and tiles, which the 3D view shows (step 4); Edit > Timber Info... on a rafter shows
its name, cross-section, length and machinings as the saved project holds them (step 5).

Each step starts from the program at rest after the steps before it and leaves it so. Screenshots
are left in the working folder (end-to-end-<step>-*.png). The points are those of the German menus
on a 1600x1200 screen."""

import math
import re
import subprocess
import tempfile
from collections import Counter

from PIL import Image, ImageOps

import e2e_model
import first_house as fh
from desktop import WINDOW_TIMEOUT, fail, is_highlight, wait_until


# File > Options/Settings > Settings > General, and the points of its dialog relative to its client
# area: the timber-macro page's tab, its "Start timber macro" box, OK.
GENERAL_SETTINGS = (fh.FILE, (200, 284), (400, 284), (600, 284))
SETTINGS_DIALOG = "^Allgemeine Einstellungen$"
TIMBER_MACRO_PAGE = (744, 24)
START_TIMBER_MACRO = (33, 107)
SETTINGS_OK = (541, 516)
# The rafter spacing the timber-macro page shows for a fresh home folder ("Sparrenabstand").
RAFTER_SPACING = 0.7

# The house: its sides in the order of the roof planes' labels (front, right, back, left), each the
# length of the eaves of its plane.
EAVES = {1: 10.0, 2: 8.0, 3: 10.0, 4: 8.0}

# The pens the 3D view draws the members' edges with, learnt from its picture of the first house.
RAFTER_PEN = (0, 128, 64)
HIP_PEN = (128, 0, 0)
PURLIN_PEN = (0, 0, 255)
BACKGROUND = (255, 255, 255)
# The 3D view's model area beside its overview on the maximised main window.
MODEL_AREA = (195, 130, 1225, 1160)


shot = e2e_model.shot


def client_origin(display, window):
    """The screen point of the window's client area's corner."""
    display.run("xdotool", "mousemove", "--window", str(window), "0", "0")
    where = re.search(r"x:(\d+) y:(\d+)", display.run("xdotool", "getmouselocation"))
    return int(where.group(1)), int(where.group(2))


def tick_start_timber_macro(display):
    """File > Options/Settings > Settings > General, page "Holzmakro": "Holzmakro starten" ticked, OK."""
    display.menu(*GENERAL_SETTINGS)
    dialog = display.wait_window(SETTINGS_DIALOG)
    display.settle()
    display.click(dialog, *TIMBER_MACRO_PAGE)
    display.settle()
    display.click(dialog, *START_TIMBER_MACRO)
    display.run("xdotool", "mousemove", "100", "1100")
    display.settle()
    # The box is ticked once it shows the toolkit's selection colour.
    x, y = client_origin(display, dialog)
    x, y = x + START_TIMBER_MACRO[0], y + START_TIMBER_MACRO[1]
    box = display.screen().crop((x - 6, y - 6, x + 7, y + 7))
    if not any(is_highlight(rgb) for rgb in box.getdata()):
        fail("the box \"Holzmakro starten\" does not show ticked")
    shot(display, 1, "start-timber-macro")
    display.click(dialog, *SETTINGS_OK)
    display.wait_gone(SETTINGS_DIALOG)


def steps_1_2(session, display, house):
    """Step 1: the box ticked, then File > New (a new project's first computation is the one that
    runs the ticked macros) and the hipped house. Step 2: Ctrl+Q, the 3D view and the members."""
    display.wait_window("^Tamrol$")
    display.key("Escape")
    display.wait_window("^Kormo Tamrol - unbenannt1")
    tick_start_timber_macro(display)
    display.key("ctrl+n")
    display.wait_window("^Kormo Tamrol - unbenannt2")
    fh.new_floor(display)
    fh.begin_outline(display)
    fh.hipped_house(display)
    shot(display, 1, "roof")
    # Ctrl+Q is the sheet's key: the user clicks into the sheet first, away from its sides.
    fh.click(display, fh.INSIDE_THE_SIDES)
    display.settle()
    display.key("ctrl+q")
    display.wait_window(fh.QUESTION_BOX)
    display.key("Return")
    display.wait_gone(fh.QUESTION_BOX)
    display.wait_window("^Kormo Tamrol")
    display.settle(120)
    fh.open_sheet(display, fh.ROOF_PLANES_WITH_MEASURES)
    wait_until(lambda: fh.every_side_inside(fh.sheet(display)), WINDOW_TIMEOUT, "the roof planes are not shown")
    shot(display, 2, "roof-planes")
    fh.open_sheet(display, fh.VIEW_3D)
    shot(display, 2, "3d")
    check_members_shown(display.screen())
    check_members(house.extract(display))


def roof_outline(image):
    """The bounding box of what the 3D view draws in its model area, in screen points."""
    area = image.crop(MODEL_AREA)
    mask = area.convert("L").point(lambda v: 255 if v < 250 else 0)
    box = mask.getbbox()
    if not box:
        fail("the 3D view shows nothing")
    return (box[0] + MODEL_AREA[0], box[1] + MODEL_AREA[1], box[2] + MODEL_AREA[0], box[3] + MODEL_AREA[1])


def check_members_shown(image):
    """The rafters' pen in a band along each of the four eaves, the hips' and the purlins' pens
    inside the roof's outline, and the background all round it."""
    left, top, right, bottom = roof_outline(image)
    width, height = right - left, bottom - top
    if width < 300 or height < 200:
        fail("the 3D view's roof is %d by %d pixels" % (width, height))
    inside = Counter(image.crop((left, top, right, bottom)).getdata())
    for pen, what in ((RAFTER_PEN, "rafters"), (HIP_PEN, "hip rafters"), (PURLIN_PEN, "purlins")):
        if inside[pen] < 200:
            fail("the 3D view shows no %s inside the roof's outline (%d pixels of %s)" % (what, inside[pen], pen))
    # Each plane's band along its eaves, its middle half: front at the bottom, then right, back, left.
    bands = {1: (left + width // 4, bottom - height // 6, right - width // 4, bottom),
             2: (right - width // 8, top + height // 4, right, bottom - height // 4),
             3: (left + width // 4, top, right - width // 4, top + height // 6),
             4: (left, top + height // 4, left + width // 8, bottom - height // 4)}
    for plane, band in bands.items():
        if Counter(image.crop(band).getdata())[RAFTER_PEN] < 50:
            fail("the 3D view shows no rafters on roof plane %d" % plane)
    # Everything else in the model area is background.
    area = image.crop(MODEL_AREA)
    area.paste(BACKGROUND, (left - MODEL_AREA[0] - 4, top - MODEL_AREA[1] - 4, right - MODEL_AREA[0] + 4,
                            bottom - MODEL_AREA[1] + 4))
    outside = [colour for _, colour in area.getcolors(1 << 24) if colour != BACKGROUND]
    if outside:
        fail("the 3D view draws outside the roof's outline: %s" % outside[:3])


def plane_of(member):
    """The roof plane's label in a member's name (storey part/plane/number)."""
    parts = member["name"].split("/")
    return int(parts[1]) if len(parts) == 3 and parts[1].isdigit() else None


def check_members(model):
    kinds = e2e_model.kind_ids()
    members = model["members"]
    by_kind = {}
    for member in members:
        by_kind.setdefault(member["kind"], []).append(member)
    rafters = by_kind.get(kinds["IDS_KIND_RAFTER"], []) + by_kind.get(kinds["IDS_KIND_JACK_RAFTER"], [])
    # The hips take the corners of each plane; its eaves, L long, are divided into ceil(L / s) equal
    # stretches of at most the spacing s, and every point between two stretches carries a rafter
    # (the jack rafters by the hips among them): ceil(L / s) - 1 rafters on a plane.
    for plane, eaves in EAVES.items():
        expected = math.ceil(eaves / RAFTER_SPACING - 1e-9) - 1
        found = [m for m in rafters if plane_of(m) == plane]
        if len(found) != expected:
            fail("roof plane %d holds %d rafters, not %d (%.1f m of eaves at %.2f m)"
                 % (plane, len(found), expected, eaves, RAFTER_SPACING))
        full = [m["length"] for m in found if m["kind"] == kinds["IDS_KIND_RAFTER"]]
        jacks = [m["length"] for m in found if m["kind"] == kinds["IDS_KIND_JACK_RAFTER"]]
        # The jack rafters are cut at the hips: shorter than the plane's rafters that reach the ridge.
        if not full or not jacks or max(jacks) >= max(full) + 0.2:
            fail("roof plane %d has no rafters cut at its hips: rafters %s, jack rafters %s" % (plane, full, jacks))
    hips = by_kind.get(kinds["IDS_KIND_HIP_RAFTER"], [])
    if len({m["name"] for m in hips}) != 4:
        fail("the hipped roof has %d hip rafters, not four: %s" % (len(hips), [m["name"] for m in hips]))
    purlins = by_kind.get(kinds["IDS_KIND_PURLIN"], [])
    if sorted(plane_of(m) for m in purlins) != sorted(EAVES):
        fail("the purlins are not one on each roof plane: %s" % [m["name"] for m in purlins])
    if len(by_kind.get(kinds["IDS_KIND_RIDGE_PURLIN"], [])) != 1:
        fail("the hipped roof has no ridge purlin")
    # The ridge purlin rests on cleats, in pairs.
    cleats = by_kind.get(kinds["IDS_KIND_RIDGE_CLEAT"], [])
    if not cleats or len(cleats) % 2:
        fail("the ridge purlin has %d cleats" % len(cleats))
    # Each rafter and each hip carries the machining of its eaves boarding.
    for members, machining in ((rafters, "CSparrenTraufschalung"), (hips, "CGrat_und_FlugsparrenTraufschalung")):
        for member in members:
            if machining not in member["machinings"]:
                fail("%s has no eaves boarding: %s" % (member["name"], member["machinings"]))


# Edit > Laths and Pantiles opens the layer edit sheet, whose menu bar has menus of its own.
LAYER_SHEET = (fh.EDIT, (123, 207))
LATHS_MENU = (306, 30)
GENERAL_DIVISION = (LATHS_MENU, (420, 81))
SELECT_DIVISION_PLANE = (LATHS_MENU, (420, 157))
SHOW_PANTILES = (LATHS_MENU, (420, 333))
LAYER_SHEET_VIEW_3D = ((469, 30), (680, 56))
DIVISION_DIALOG = "^Gesamteingabe$"
# The general division's fields relative to its client area: on the lath page the largest and the
# smallest spacing and the button to the tile page; there the tiles' width; OK.
LATH_SPACING_MAX, LATH_SPACING_MIN, NEXT_PAGE = (173, 161), (173, 197), (63, 480)
TILE_WIDTH, DIVISION_OK = (173, 53), (47, 511)
# A point of the front roof plane on the layer edit sheet, right of its middle and near its eaves,
# where no dormer or roof window of the session stands; the pens of a course's drawing.
FRONT_PLANE = (900, 880)
COURSE_OUTLINE_PEN = (255, 0, 0)
TILE_PEN = (0, 0, 255)
LATH_PEN = (128, 128, 0)
# A tile row on the layer edit sheet's scale, in pixels, with room to spare.
TILE_ROW = 30
# The layer edit sheet's drawing beside its legend.
COURSE_AREA = (195, 130, 1225, 1160)


def type_into(display, window, field, text):
    display.click(window, *field, repeat=3)
    display.type(text)
    display.key("Tab")


def course_drawing(display):
    """The layer edit sheet's drawing of the chosen course: the box of the roof's outline and the
    colours inside and outside it, where the tile rows may hang over the eaves by a row."""
    image = display.screen().crop(COURSE_AREA)
    outline = image.point(lambda v: 0).convert("L")
    outline.putdata([255 if rgb == COURSE_OUTLINE_PEN else 0 for rgb in image.getdata()])
    box = outline.getbbox()
    if not box:
        fail("the layer edit sheet shows no roof plane of a course")
    box = (box[0] - TILE_ROW, box[1] - TILE_ROW, box[2] + TILE_ROW, box[3] + TILE_ROW)
    inside = Counter(image.crop(box).getdata())
    image.paste(BACKGROUND, box)
    return box, inside, Counter(image.getdata())


def step_4(session, display, house):
    """Edit > Laths and Pantiles, "General division" with laths at 0.30 to 0.33 m and tiles 0.30 m
    wide: the project gets its tile layer. "Select division plane..." on the front plane shows its
    tiles inside the plane's outline, "Show pantiles" switched off its laths. View > 3D View ends it."""
    before = house.extract(display)["classes"]
    fh.open_sheet(display, LAYER_SHEET)
    display.menu(*GENERAL_DIVISION)
    dialog = display.wait_window(DIVISION_DIALOG)
    display.settle()
    type_into(display, dialog, LATH_SPACING_MAX, "0,33")
    type_into(display, dialog, LATH_SPACING_MIN, "0,3")
    display.click(dialog, *NEXT_PAGE)
    display.settle()
    type_into(display, dialog, TILE_WIDTH, "0,3")
    shot(display, 4, "general-division")
    display.click(dialog, *DIVISION_OK)
    display.wait_gone(DIVISION_DIALOG)
    display.menu(*SELECT_DIVISION_PLANE)
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in FRONT_PLANE))
    display.settle()
    display.run("xdotool", "click", "1")
    wait_until(lambda: course_drawing(display)[1][TILE_PEN] > 1000, WINDOW_TIMEOUT,
               "the front plane's course shows no tiles")
    shot(display, 4, "tiles")
    box, inside, outside = course_drawing(display)
    if outside[TILE_PEN]:
        fail("the course draws %d pixels of tiles outside the roof" % outside[TILE_PEN])
    tiles = display.screen().crop(COURSE_AREA).crop(box).tobytes()
    display.menu(*SHOW_PANTILES)
    wait_until(lambda: display.screen().crop(COURSE_AREA).crop(box).tobytes() != tiles, WINDOW_TIMEOUT,
               "switching the pantiles off does not show the laths")
    shot(display, 4, "laths")
    box, inside, outside = course_drawing(display)
    if inside[LATH_PEN] < 1000 or outside[LATH_PEN] or inside[TILE_PEN]:
        fail("the laths are not drawn in place of the tiles: %d pixels of laths inside the roof, %d outside, "
             "%d of tiles" % (inside[LATH_PEN], outside[LATH_PEN], inside[TILE_PEN]))
    fh.open_sheet(display, LAYER_SHEET_VIEW_3D)
    shot(display, 4, "3d")
    after = house.extract(display)["classes"]
    if after.get("CPfannenSchicht", 0) != before.get("CPfannenSchicht", 0) + 1:
        fail("the saved project holds no new tile layer: %s" % after)
    # The tile layer lies on carrier planes of its own, one for each roof plane.
    if after.get("CTraegerFlaeche", 0) < before.get("CTraegerFlaeche", 0) + len(EAVES):
        fail("the tile layer has no planes: %d carrier planes before, %d after"
             % (before.get("CTraegerFlaeche", 0), after.get("CTraegerFlaeche", 0)))


TIMBER_INFO = (fh.EDIT, (123, 257))
# The member's dialog is titled by its kind's text and its name (storey part/plane/number).
TIMBER_INFO_DIALOG = "^[^/]+ / .*/[0-9][0-9]/[A-Z0-9]+$"
# The dialog's fields on its first page, relative to its client area, each with the characters it
# may show: the cross-section, the length, the piece number and the first of the machinings.
TIMBER_INFO_FIELDS = {"section": ((72, 45, 226, 61), "0123456789/"),
                      "length": ((168, 153, 228, 169), "0123456789,"),
                      "piece": ((168, 189, 228, 205), "0123456789"),
                      "machining": ((48, 297, 240, 313), None)}
LENGTH_DECIMALS = 4  # the general settings' "Nachkommastellen Längen" of a fresh home folder


def read_line(image, scale, alphabet=None):
    """The line of text the picture shows, as tesseract reads it enlarged by the scale."""
    grey = ImageOps.autocontrast(image.convert("L"))
    page = ImageOps.expand(grey.resize((grey.width * scale, grey.height * scale), Image.LANCZOS), 12, 255)
    with tempfile.NamedTemporaryFile(suffix=".png") as picture:
        page.save(picture.name)
        command = ["tesseract", picture.name, "-", "--psm", "7"]
        if alphabet:
            command += ["-c", "tessedit_char_whitelist=" + alphabet]
        return subprocess.run(command, capture_output=True, text=True).stdout.strip()


def read_text(image, alphabet, expected):
    """Whether the text the toolkit drew in the image reads as expected. The toolkit gives another
    process no text of a disabled field, so the picture is read, its ink cropped and enlarged; a
    single character is read three times over, which the reader takes as a word. Answers the
    readings when none is the one expected."""
    grey = image.convert("L")
    ink = grey.point(lambda v: 255 if v < 200 else 0).getbbox()
    if not ink:
        return [] if not expected else [""]
    grey = grey.crop((ink[0], 0, ink[2], grey.height))
    repeat = 3 if len(expected) == 1 else 1
    word = Image.new("L", (repeat * (grey.width + 6), grey.height), 255)
    for i in range(repeat):
        word.paste(grey, (i * (grey.width + 6), 0))
    readings = []
    for scale in (3, 4, 5):
        reading = read_line(word, scale, alphabet)
        if reading == expected * repeat:
            return []
        readings.append(reading)
    return readings


def rafter_to_pick(image):
    """A point on a rafter of the front plane in the 3D view, right of its middle where no dormer or
    roof window of the session stands: the rafter pen's two sides of a rafter along a row near the
    eaves, the point between them."""
    left, top, right, bottom = roof_outline(image)
    y = bottom - (bottom - top) // 10
    sides = [x for x in range(left, right) if image.getpixel((x, y)) == RAFTER_PEN]
    pairs = [(a, b) for a, b in zip(sides, sides[1:]) if 4 <= b - a <= 14]
    if not pairs:
        fail("the 3D view shows no rafter along the front eaves")
    aim = left + 7 * (right - left) // 10
    a, b = min(pairs, key=lambda pair: abs(pair[0] + pair[1] - 2 * aim))
    return (a + b) // 2, y


def member_named(model, name):
    """The member of the name the dialog shows; the storey part before the plane's label is not
    compared."""
    suffix = name.split("/", 1)[1]
    found = [m for m in model["members"] if m["name"].split("/", 1)[-1] == suffix]
    if len(found) != 1:
        fail("the saved project holds %d members named */%s" % (len(found), suffix))
    return found[0]


def step_5(session, display, house):
    """Edit > Timber Info... in the 3D view, a click on a rafter of the front plane: the member's
    dialog names its kind and its number, and shows its cross-section, length, piece number and
    machinings as the saved project holds them. Escape closes it and ends the pick."""
    kinds = e2e_model.kind_ids()
    model = house.extract(display)
    point = rafter_to_pick(display.screen())
    display.menu(*TIMBER_INFO)
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in point))
    display.settle()
    display.run("xdotool", "click", "1")
    dialog = display.wait_window(TIMBER_INFO_DIALOG)
    shot(display, 5, "timber-info")
    kind_name, name = display.run("xdotool", "getwindowname", str(dialog)).strip().split(" / ", 1)
    member = member_named(model, name)
    if member["kind"] not in (kinds["IDS_KIND_RAFTER"], kinds["IDS_KIND_JACK_RAFTER"]):
        fail("the click at %s picked %s, no rafter" % (point, name))
    if kind_name != member["kind_name"]:
        fail("the dialog names the kind %r, the project %r" % (kind_name, member["kind_name"]))
    # Each machining names itself by its text; the first one's name is part of its class's.
    first = member["machinings"][0] if member["machinings"] else ""
    expected = {"section": member["section"],
                "length": ("%.*f" % (LENGTH_DECIMALS, member["length"])).replace(".", ","),
                "piece": str(member["position"])}
    x, y = client_origin(display, dialog)
    image = display.screen()
    for field, ((left, top, right, bottom), alphabet) in TIMBER_INFO_FIELDS.items():
        picture = image.crop((x + left, y + top, x + right, y + bottom))
        if field == "machining":
            text = read_machining(picture)
            if not first or not text or text.lower() not in first.lower():
                fail("the dialog's first machining reads %r, the project's is %r" % (text, first))
            continue
        readings = read_text(picture, alphabet, expected[field])
        if readings:
            fail("the dialog's %s of %s reads %s, the project holds %r" % (field, name, readings, expected[field]))
    display.key("Escape")
    display.wait_gone(TIMBER_INFO_DIALOG)
    # The pick goes on for the next member until Escape ends it too.
    display.key("Escape")
    display.settle()
    shot(display, 5, "closed")


def read_machining(image):
    """The name of the machining a line of the machining list shows: its first word, in letters."""
    words = [w for w in re.split(r"[^A-Za-zÄÖÜäöüß]+", read_line(image, 3)) if len(w) > 2]
    return words[0] if words else ""
