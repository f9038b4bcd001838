"""Step 3 of the end-to-end session: a gable dormer and a roof window on the front roof plane of the
computed first house, by menus, tools and dialogs only.

Edit > Ground plan > Dormer shows the dormer sheet; its menu's "Neue Gaupe..." picks the front plane
and opens the dormer's docked dialog, in which the kind "Giebelgaupe" is chosen, a width that is no
number is refused with a box, and the dormer is given its place along the eaves, its width, its
pitch, the top of its purlin and its front's distance up the roof; OK builds it and the building is
computed with it. Edit > Roof timber... > "Sparren" and the sheet's "Sparren für alle Profile
eingeben" give the dormer's two roof planes their rafters. The window sheet's "Dachfenster einfügen"
puts a roof window left of it on the same plane (a mistyped digit taken back by Backspace in each
field), its trimmers given their section on the page "Futter". The project read back from the saved
file then holds one dormer and one roof window more, the window's two trimmers of that section
spanning its width, and rafters of the front plane cut at the two holes: each now in parts, shorter
together than it was, the parts above the dormer running onto its valleys as another kind; the
dormer's two roof planes have rafters. The 3D view from above shows the dormer's roof inside the
roof's outline where the plane had none, no rafter through the dormer's front or the window's hole,
and the trimmers at the window; from the front it shows the dormer's front wall on the plane. The
program is left on the 3D view from above, no dialog open. Screenshots are left in the working
folder (end-to-end-3-*.png).

The points are those of the German menus on a 1600x1200 screen."""

import re
from collections import defaultdict

import e2e_model
import first_house as fh
import send_to_machine as sm
import skylight as sl
from desktop import WINDOW_TIMEOUT, fail, wait_until

# The dormer sheet's own menu, inserted after "Bearbeiten".
DORMER_MENU = (170, 30)
DORMER_DIALOG = "^Gaube:[0-9]+:"
# The front roof plane on the dormer sheet's top view, where no member runs, to pick.
FRONT_PLANE = (720, 790)
# The roof-timber dialog's button "Sparren", and the roof-timber sheet's menu of that name with its
# first entry.
RAFTERS_BUTTON = (799, 475)
ALL_PLANES_RAFTERS = ((170, 30), (260, 56))
RAFTERS_DIALOG = "^Sparreneingabe$"
# The dialog docked at the right of the main window: the kind's list, the inputs of a page from the
# top, the page button "»" and OK.
KIND = (1485, 198)
INPUTS = [(1507, 198 + 36 * n) for n in range(7)]
NEXT_PAGE = (1397, 628)
OK = (1381, 656)
# The gable dormer: its left side 4.3 m along the eaves, 1.4 m wide, its roof at 40° on a purlin
# whose top is 1.4 m high, its front 1 m up the roof; it stays clear of the hips and the ridge.
ALONG, WIDTH, PITCH, PURLIN_TOP, FRONT = "4,3", "1,4", "40", "1,4", "1"
# The roof window left of it on the same plane, clear of the hip: its place along the eaves, upper
# height, width and length; the front plane on the window sheet below and left of the dormer.
WINDOW = ("2,2", "1,4", "0,94", "1,18")
WINDOW_PLANE = (551, 889)
# The width and the thickness of its trimmers.
TRIMMER = ("0,08", "0,16")
# Where the 3D view from above shows them on the 1600x1200 screen: the dormer, the strip of the
# plane between its cheeks and between its own rafters at the front and the back, the roof window
# and a row through its hole.
DORMER_BOX = (650, 720, 775, 865)
DORMER_FRONT = (658, 812, 765, 848)
WINDOW_BOX = (480, 800, 567, 887)
HOLE_ROW = (490, 843, 557, 844)
# The dormer's front wall in the view from the front.
FRONT_WALL = (655, 580, 770, 675)
BLACK = (0, 0, 0)


WINDOW_TRIMMER = e2e_model.kind_ids()["IDS_KIND_WINDOW_TRIMMER"]
RAFTER = e2e_model.kind_ids()["IDS_KIND_RAFTER"]


shot = e2e_model.shooter(3)


def count(image, box, test):
    return sum(n for n, rgb in image.crop(box).getcolors(1 << 24) or [] if test(rgb))


def typed(display, point, text):
    fh.click(display, point, repeat=3)
    display.type(text)
    display.key("Tab")


# ---- the 3D view


def rotation(display, entries_down):
    """Grafik > Drehung zurücksetzen... and its entry so many below the first."""
    sl.menu_keys(display, "Left", "Left", "Left", "Down", "Down", "Right", *["Down"] * entries_down, "Return")
    display.settle()


def views_3d(display, name):
    """View > 3D view (the menu before "Hilfe", its first entry) from the front and from above:
    answers both pictures, the view left from above."""
    sl.menu_keys(display, "Left", "Left", "Return")
    display.settle()
    rotation(display, 2)
    shot(display, name + "-front")
    front = display.screen()
    rotation(display, 1)
    shot(display, name + "-above")
    return front, display.screen()


def is_front_wall(rgb):
    """The light grey of a wall's face in the 3D view, which the roof's tiles are not."""
    red, green, blue = rgb
    return red > 150 and abs(red - blue) < 20 and abs(red - green) < 20


# ---- the dormer


def dormer_sheet(display):
    """Edit > Ground plan > Dormer, the sixth entry of the ground plan's submenu."""
    before = fh.sheet(display).tobytes()
    sl.menu_keys(display, "Right", "Right", *["Down"] * 5, "Return")
    wait_until(lambda: fh.sheet(display).tobytes() != before, WINDOW_TIMEOUT, "the dormer sheet does not open")


def pick_front_plane(display):
    """The plane under the pointer is drawn in the pick's green, then the click takes it."""
    steps = iter(range(10**6))

    def hovered():
        display.run("xdotool", "mousemove", str(FRONT_PLANE[0] + next(steps) % 3), str(FRONT_PLANE[1]))
        sheet = fh.sheet(display)
        return count(sheet, (0, 0) + sheet.size, fh.is_hover_mark) > 200
    wait_until(hovered, WINDOW_TIMEOUT, "the front roof plane is not offered for a dormer")
    display.run("xdotool", "click", "1")


def gable_dormer(display):
    dormer_sheet(display)
    shot(display, "dormer-sheet")
    # "Neue Gaupe...", the first entry of the sheet's menu.
    fh.click(display, DORMER_MENU)
    display.settle()
    display.key("Down", "Return")
    display.settle()
    pick_front_plane(display)
    display.wait_window(DORMER_DIALOG)
    shot(display, "dormer-dialog")
    # The kind: "Giebelgaupe", the second of the list.
    fh.click(display, KIND)
    display.settle()
    display.key("Down", "Return")
    display.settle()
    # A width that is no number: the box, then the dialog again.
    typed(display, INPUTS[2], "abc")
    fh.refused(display, DORMER_DIALOG, "dormer-width")
    typed(display, INPUTS[1], ALONG)
    typed(display, INPUTS[2], WIDTH)
    fh.click(display, NEXT_PAGE)
    display.settle()
    # The dormer's plane: its pitch and its purlin's top.
    typed(display, INPUTS[0], PITCH)
    typed(display, INPUTS[2], PURLIN_TOP)
    fh.click(display, NEXT_PAGE)
    display.settle()
    # The ridge's page: the front's distance up the roof.
    typed(display, INPUTS[2], FRONT)
    shot(display, "dormer-values")
    fh.click(display, OK)
    display.wait_gone(DORMER_DIALOG, seconds=120)
    display.settle(120)
    shot(display, "dormer")


def dormer_rafters(display):
    """Edit > Roof timber... > "Sparren", then the sheet's "Sparren für alle Profile eingeben" with the
    dialog's values: the dormer's roof planes get their rafters as the main roof's have them."""
    display.menu(*sm.ROOF_TIMBER)
    display.settle()
    fh.click(display, RAFTERS_BUTTON)
    display.settle()
    display.menu(*ALL_PLANES_RAFTERS)
    display.wait_window(RAFTERS_DIALOG)
    shot(display, "rafters-dialog")
    fh.click(display, OK)
    display.wait_gone(RAFTERS_DIALOG, seconds=120)
    display.settle(120)


# ---- the roof window


def roof_window(display):
    """The window sheet's "Dachfenster einfügen" on the front plane left of the dormer; OK computes
    the window into the roof."""
    sl.window_sheet(display)
    sl.menu_keys(display, "Right", "Down", "Right")
    display.key("Return")
    display.settle()
    fh.click(display, WINDOW_PLANE)
    display.wait_window(sl.DIALOG)
    for point, text in zip(sl.FIELDS, WINDOW):
        # A digit too many, taken back.
        fh.click(display, point, repeat=3)
        display.type(text + "5")
        display.key("BackSpace", "Tab")
    shot(display, "window-values")
    # A new window's trimmers have no cross-section until one is given on the page "Futter".
    fh.click(display, NEXT_PAGE)
    display.settle()
    for point, text in zip(INPUTS[1:3], TRIMMER):
        typed(display, point, text)
    shot(display, "window-trimmers")
    fh.click(display, sl.OK)
    display.wait_gone(sl.DIALOG, seconds=120)
    display.settle(120)
    # The next window's plane pick runs until Escape.
    display.key("Escape")
    shot(display, "window")


# ---- the model


def dormers(house):
    """The dormers of the saved project: each is written with its roof plane's type."""
    return sum(1 for line in house.dump(house.path) if line.startswith("CGaupe "))


def cut_rafters(before, after):
    """The members of the earlier model that the later one holds in parts ("<name>/<n>"): by the
    earlier member's name, the earlier member and its parts."""
    earlier = {m["name"]: m for m in before["members"]}
    parts = defaultdict(list)
    for member in after["members"]:
        whole, _, number = member["name"].rpartition("/")
        if number.isdigit() and whole in earlier and member["name"] not in earlier:
            parts[whole].append(member)
    return {name: (earlier[name], pieces) for name, pieces in parts.items()}


def check_model(before, after, dormers_before, dormers_after):
    if dormers_after != dormers_before + 1:
        fail("the project holds %d dormers, not %d" % (dormers_after, dormers_before + 1))
    windows = [model["classes"].get("CDachFenster", 0) for model in (before, after)]
    if windows[1] != windows[0] + 1:
        fail("the project holds %d roof windows, not %d" % (windows[1], windows[0] + 1))
    trimmers = [[m for m in model["members"] if m["kind"] == WINDOW_TRIMMER] for model in (before, after)]
    new_trimmers = len(trimmers[1]) - len(trimmers[0])
    if new_trimmers != 2:
        fail("the roof window has %d trimmers, not one above and one below its hole" % new_trimmers)
    for trimmer in trimmers[1][len(trimmers[0]):]:
        if sorted((round(trimmer["width"], 3), round(trimmer["height"], 3))) != [0.08, 0.16] or \
                trimmer["length"] < float(WINDOW[2].replace(",", ".")):
            fail("a trimmer is not of the section given or does not span the window: %s" % trimmer)
    cut = cut_rafters(before, after)
    # Two rafters under the 1.4 m wide dormer and one under the 0.94 m window at the spacing.
    if len(cut) < 3:
        fail("only %d rafters are cut at the dormer and the window: %s" % (len(cut), sorted(cut)))
    planes = {name.split("/")[1] for name in cut}
    if len(planes) != 1:
        fail("the cut rafters are not all of the front plane: %s" % sorted(cut))
    for name, (whole, pieces) in cut.items():
        if len(pieces) < 2 or sum(p["length"] for p in pieces) >= whole["length"]:
            fail("%s (%.3f m) is not cut at a hole: %s" % (name, whole["length"],
                                                         [(p["name"], round(p["length"], 3)) for p in pieces]))
    if not any(p["kind"] != whole["kind"] for whole, pieces in cut.values() for p in pieces):
        fail("no part of a cut rafter runs onto the dormer's valley as a member of another kind")
    # The dormer's roof planes: planes the main roof had none of, each with its rafters.
    main_planes = {m["name"].split("/")[1] for m in before["members"] if m["kind"] == RAFTER}
    dormer_planes = {m["name"].split("/")[1] for m in after["members"] if m["kind"] == RAFTER} - main_planes
    if len(dormer_planes) != 2:
        fail("the gable dormer's roof planes have no rafters of their own: %s" % sorted(dormer_planes))
    return cut


def check_views(front_before, above_before, front_after, above_after):
    if count(front_before, FRONT_WALL, is_front_wall):
        fail("the 3D view shows a dormer on the front plane before it is put in")
    # The dormer's roof is drawn by its outlines; before it, only the plane's name was there.
    outlines = [count(image, DORMER_BOX, lambda rgb: rgb == BLACK) for image in (above_before, above_after)]
    if outlines[1] - outlines[0] < 300:
        fail("the 3D view shows no dormer's roof on the front plane")
    if count(front_after, FRONT_WALL, is_front_wall) < 1000:
        fail("the 3D view from the front shows no dormer's front wall on the roof")
    if not count(above_before, DORMER_FRONT, lambda rgb: rgb == sl.RAFTER_PEN):
        fail("no rafter runs where the dormer goes before it is put in")
    if count(above_after, DORMER_FRONT, lambda rgb: rgb == sl.RAFTER_PEN):
        fail("a rafter runs through the dormer's front")
    if count(above_after, WINDOW_BOX, lambda rgb: rgb == sl.TRIMMER_PEN) < 200:
        fail("the 3D view shows no trimmers at the roof window")
    if count(above_after, HOLE_ROW, lambda rgb: rgb == sl.RAFTER_PEN):
        fail("a rafter runs through the roof window's hole")


def step_3(session, display, house):
    before = house.extract(display)
    dormers_before = dormers(house)
    front_before, above_before = views_3d(display, "before")
    gable_dormer(display)
    dormer_rafters(display)
    roof_window(display)
    if not session.alive():
        fail("the program ended while the dormer and the window were put in")
    front_after, above_after = views_3d(display, "after")
    after = house.extract(display)
    cut = check_model(before, after, dormers_before, dormers(house))
    check_views(front_before, above_before, front_after, above_after)
    return ("step 3: a gable dormer and a roof window on the front plane, %d rafters cut at them (%s)"
            % (len(cut), ", ".join(sorted(re.sub(" +", " ", name).strip() for name in cut))))
