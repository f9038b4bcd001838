#!/usr/bin/env python3
"""The README's "A first house", word for word, as a new user meets it: the installed program under
Xvfb with Openbox and a fresh home folder, driven by keys and clicks. Along the way: the inputs that
no storey or wall can have are refused at their field with a box and the dialog stays open with the
model unchanged; Backspace after two walls takes the last one back and the program lives; the roof
design sheet shows every side inside its window on its first opening; a gable changes the roof;
Ctrl+Q answered Yes computes everything anew; Save As with the archive type writes a .tac into the
user's data folder, File > Open unpacks and opens it; a second start finds the project in the
user's data folder and shows its roof planes. Screenshots are left in the working folder (first-house-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen, the language the
program starts in.

Usage: first_house.py BUILD_TREE (a configured and built tree)."""

import os
import re

from desktop import WINDOW_TIMEOUT, fail, is_highlight, run, wait_until

PICTURES = os.getcwd()
ERROR_BOX = "^(Tamrol|Eingabefehler)$"
SHEET = (195, 130, 1580, 1160)  # the sheet's client area on the maximised main window
EDITED_STOREY = (140, 165)  # the first storey in the storey bar's list of the storeys edited

# Menu paths as screen points: the menu bar's entry, then each item right of its text.
EDIT, FILE, VIEW = (93, 30), (25, 30), (224, 30)
GROUND_PLAN = (290, 57)
NEW_FLOOR = (EDIT, GROUND_PLAN, (560, 258))
GRAPHICAL_INPUT = (EDIT, GROUND_PLAN, (560, 81))
CHANGE_ROOF_DESIGN = (EDIT, GROUND_PLAN, (560, 131))
CREATE_BUILDING_GROUND = ((700, 500), (890, 516))
ROOF_PLANES_WITH_MEASURES = (VIEW, (440, 106), (770, 231))
VIEW_3D = (VIEW, (440, 56))
SAVE_AS = (FILE, (270, 131))

# The roof design sheet's sides (front, right, back, left) and the gable box of the side dialog.
SIDES = ((886, 1060), (1442, 616), (886, 173), (331, 616))
GABLE = (24, 101)
INSIDE_THE_SIDES = (700, 400)
QUESTION_BOX = "^Komplette Neuberechnung$"

# The exterior-wall dialog's fields, relative to its client area.
WALL_DIALOG = "^Außenwand neu/bearbeiten$"
WALL_LENGTH, WALL_WIDTH, LAST_WALL = (350, 106), (123, 165), (24, 195)


def shot(display, name):
    display.settle()
    display.screenshot(os.path.join(PICTURES, "first-house-%s.png" % name))


def refused(display, dialog, name):
    """A box refuses the input; once it is closed the dialog is open again with the focus."""
    display.wait_window(ERROR_BOX)
    shot(display, "refused-" + name)
    display.key("Return")
    display.wait_gone(ERROR_BOX)
    display.wait_window(dialog)


def is_pick_mark(rgb):
    """The red of a picked side."""
    red, green, blue = rgb
    return red > 200 and green < 80 and blue < 80


def is_hover_mark(rgb):
    """The green of the side under the pointer."""
    red, green, blue = rgb
    return green > 200 and red < 80 and blue < 80


def sheet(display):
    display.settle()
    return display.screen().crop(SHEET)


def click(display, point, repeat=1):
    """A click at a point of the screen, as a user clicks what he sees there."""
    display.run("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "--repeat", str(repeat), "1")


def pen_pixels(display, rgb):
    """How many pixels of the sheet show the pen's colour."""
    colours = sheet(display).getcolors(1 << 24) or []
    return sum(count for count, colour in colours if colour == rgb)


def new_floor(display):
    display.menu(*NEW_FLOOR)
    dialog = display.wait_window("^Geschosseingabe$")
    display.type("EG")
    display.click(dialog, 297, 74, repeat=3)
    display.type("0,2")
    display.click(dialog, 297, 101, repeat=3)
    display.type("-2")
    display.click(dialog, 269, 160)
    refused(display, "^Geschosseingabe$", "wall-height")
    display.key("ctrl+a")
    display.type("2,5")
    display.click(dialog, 297, 128, repeat=3)
    display.type("2,5")
    display.click(dialog, 269, 160)
    display.wait_gone("^Geschosseingabe$")


def begin_outline(display):
    """The wall sheet of the new storey, and its building outline begun at the origin."""
    display.menu(*GRAPHICAL_INPUT)
    display.wait_window("^Konstruktionsart")
    display.key("Return")
    display.wait_gone("^Konstruktionsart")
    # The wall sheet is open once the storey bar offers the roof-ground storey for editing.
    wait_until(lambda: is_highlight(display.pixel(*EDITED_STOREY)), WINDOW_TIMEOUT, "the wall sheet does not open")
    display.menu(*CREATE_BUILDING_GROUND, button=3)
    display.run("xdotool", "mousemove", "600", "900", "click", "1")
    display.wait_window("^Neues Polygon$")
    display.type("0")
    display.key("Tab")
    display.type("0")
    display.key("Return")
    display.wait_gone("^Neues Polygon$")
    display.wait_window("^Kormo Tamrol")


def storey_outline(display):
    """From the program's start: a storey in the project it opens with, its outline begun."""
    display.wait_window("^Tamrol$")
    display.key("Escape")
    display.wait_window("^Kormo Tamrol - unbenannt1")
    new_floor(display)
    begin_outline(display)


def wall(display, direction, length, angle, last=False, refusals=()):
    """One wall by its direction key and the exterior-wall dialog; each refusal first types a value
    into a field (the length or the width) and leaves it by a key, and must be refused."""
    display.key(direction)
    dialog = display.wait_window(WALL_DIALOG)
    for field, text, leave in refusals:
        display.click(dialog, *(WALL_WIDTH if field == "width" else WALL_LENGTH), repeat=3)
        display.type(text)
        display.key(leave)
        refused(display, WALL_DIALOG, "%s-%s" % (field, text))
        if field == "width":
            display.key("ctrl+a")
            display.type("0,365")
    display.click(dialog, *WALL_LENGTH, repeat=3)
    display.type(length)
    display.key("Tab")
    display.key("ctrl+a")
    display.type(angle)
    if last:
        display.click(dialog, *LAST_WALL)
    display.key("Return")
    display.wait_gone(WALL_DIALOG)
    display.wait_window("^Kormo Tamrol")
    return sheet(display)


def hipped_house(display, pitch="40"):
    """On the wall sheet with its outline begun: the walls of 10 m by 8 m, then on the roof design
    sheet every side at the pitch, which intersects the roof and computes the building."""
    wall(display, "Right", "10", "0")
    wall(display, "Up", "8", "90")
    wall(display, "Left", "10", "180")
    wall(display, "Down", "8", "270", last=True)
    open_sheet(display, CHANGE_ROOF_DESIGN)
    for side in SIDES:
        pick_side(display, *side)
    display.key("Return")
    display.wait_window("^Profildaten$")
    display.type(pitch)
    display.key("Return")
    display.wait_gone("^Profildaten$")


def lines(image):
    """The rows and the columns of the image that a dark line crosses for a fifth of it or more."""
    dark = image.convert("L").point(lambda v: 255 if v < 100 else 0)
    width, height = dark.size
    rows = [y for y in range(height) if dark.crop((0, y, width, y + 1)).histogram()[255] > width / 5]
    columns = [x for x in range(width) if dark.crop((x, 0, x + 1, height)).histogram()[255] > height / 5]
    return rows, columns


def every_side_inside(image):
    """The outline of a rectangular house: two rows and two columns of lines apart, none on the border."""
    rows, columns = lines(image)
    width, height = image.size
    if len(rows) < 2 or len(columns) < 2:
        return False
    apart = rows[-1] - rows[0] > height / 5 and columns[-1] - columns[0] > width / 5
    return apart and rows[0] > 0 and rows[-1] < height - 1 and columns[0] > 0 and columns[-1] < width - 1


def open_sheet(display, path):
    """A menu command that shows another sheet: its drawing differs from the one before, and rests."""
    before = sheet(display).tobytes()
    display.menu(*path)
    wait_until(lambda: sheet(display).tobytes() != before, WINDOW_TIMEOUT, "the command shows no other sheet")


def marked(display, x, y, test):
    return any(test(display.pixel(x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def pick_side(display, x, y):
    """A click on a side of the roof design sheet once the side under the pointer is highlighted (the
    pointer is moved along it until the sheet's pick answers), which then marks it at once."""
    steps = iter(range(10**6))
    wait_until(lambda: display.run("xdotool", "mousemove", str(x + next(steps) % 3), str(y)) is not None and
               marked(display, x, y, is_hover_mark), WINDOW_TIMEOUT, "the side at %d,%d is not highlighted" % (x, y))
    display.run("xdotool", "click", "1")
    wait_until(lambda: marked(display, x, y, is_pick_mark), WINDOW_TIMEOUT,
               "the side clicked at %d,%d is not marked" % (x, y))


def roof_planes(display, name):
    """View > View from above > Roof Planes with measures shows the hip roof's outline."""
    open_sheet(display, ROOF_PLANES_WITH_MEASURES)
    wait_until(lambda: every_side_inside(sheet(display)), WINDOW_TIMEOUT, "the roof planes are not shown")
    shot(display, name)


def save_as(display, name):
    """Save As under the name into the user's data folder, the file type left as it is."""
    display.menu(*SAVE_AS)
    display.wait_window("^Speichern unter$")
    display.settle()
    display.run("xdotool", "mousemove", "830", "244", "click", "--repeat", "3", "1")
    display.type(name)
    display.key("Return")
    display.wait_window("^Kormo Tamrol - " + re.escape(name))


def open_file(display, name):
    """File > Open of a file of the user's data folder, by its name."""
    display.key("ctrl+o")
    display.wait_window("^Öffnen$")
    # The chooser shows its folder, the user's data folder, once it has read it; the name is typed
    # into its location field, which Ctrl+L opens.
    display.settle()
    display.key("ctrl+l")
    display.type(name)
    display.settle()
    display.key("Return")


def first_house(session, display):
    # 1. File > New.
    display.wait_window("^Tamrol$")
    display.key("Escape")
    display.wait_window("^Kormo Tamrol - unbenannt1")
    display.key("ctrl+n")
    display.wait_window("^Kormo Tamrol - unbenannt2")
    # 2. A storey; a wall height below 0 is refused.
    new_floor(display)
    # 3. The wall sheet and the outline of 10 m by 8 m.
    begin_outline(display)
    one = wall(display, "Right", "10", "0", refusals=[("length", "abc", "Tab"), ("length", "-5", "Return"),
                                                      ("length", "0", "Return"), ("width", "90", "Return")])
    wall(display, "Up", "8", "90")
    display.key("BackSpace")
    if sheet(display).tobytes() != one.tobytes():
        fail("Backspace did not take the second wall back")
    if not session.alive():
        fail("the program ended at Backspace")
    shot(display, "backspace")
    wall(display, "Up", "8", "90")
    wall(display, "Left", "10", "180")
    outline = wall(display, "Down", "8", "270", last=True)
    shot(display, "ground-plan")
    if not every_side_inside(outline):
        fail("the wall sheet does not show the outline")
    # 4. The roof design sheet on its first opening, then a pitch of 40° on every side.
    open_sheet(display, CHANGE_ROOF_DESIGN)
    if not every_side_inside(sheet(display)):
        fail("the roof design sheet does not show every side")
    shot(display, "roof-design")
    for side in SIDES:
        pick_side(display, *side)
    display.key("Return")
    display.wait_window("^Profildaten$")
    display.type("40")
    display.key("Return")
    display.wait_gone("^Profildaten$")
    shot(display, "roof")
    # 5. The roof planes with their measures, and the 3D view.
    roof_planes(display, "roof-planes")
    open_sheet(display, VIEW_3D)
    shot(display, "3d")
    # 6. A gable on the first side.
    open_sheet(display, CHANGE_ROOF_DESIGN)
    hip_roof = sheet(display).tobytes()
    pick_side(display, *SIDES[0])
    display.key("Return")
    dialog = display.wait_window("^Profildaten$")
    display.click(dialog, *GABLE)
    display.key("Return")
    display.wait_gone("^Profildaten$")
    # The ridge runs out to the gable: the drawing differs from the hip roof's once the pick mark is
    # gone with the new roof.
    wait_until(lambda: sheet(display).tobytes() != hip_roof and not is_pick_mark(display.pixel(*SIDES[0])),
               WINDOW_TIMEOUT, "the roof does not follow the gable")
    shot(display, "gable")
    # 8. Ctrl+Q, answered Yes, computes everything anew; the key is the sheet's, so the user clicks
    # into the sheet first, away from its sides.
    display.wait_window("^Kormo Tamrol")
    display.run("xdotool", "mousemove", *(str(v) for v in INSIDE_THE_SIDES), "click", "1")
    display.settle()
    display.key("ctrl+q")
    display.wait_window(QUESTION_BOX)
    display.key("Return")
    display.wait_gone(QUESTION_BOX)
    display.wait_window("^Kormo Tamrol")
    shot(display, "recalculated")
    # 7. Save As an archive, by its type, into the user's data folder; Open unpacks it.
    display.menu(*SAVE_AS)
    display.wait_window("^Speichern unter$")
    display.run("xdotool", "mousemove", "1255", "969", "click", "1")
    display.settle()
    display.key("Down", "Return")
    display.run("xdotool", "mousemove", "830", "244", "click", "--repeat", "3", "1")
    display.type("haus1.tac")
    display.key("Return")
    display.wait_window("^Kormo Tamrol - haus1.tac")
    data = os.path.join(session.home, ".local/share/Tamrol/DATEN")
    if not os.path.exists(os.path.join(data, "haus1.tac")):
        fail("Save As did not write haus1.tac into the user's data folder")
    open_file(display, "haus1.tac")
    # The archive asks where to unpack it: into the data folder, as offered.
    display.wait_window("^Speichern unter$")
    display.key("Return")
    display.wait_window("^Kormo Tamrol - haus1.tam")
    shot(display, "opened")
    if not os.path.exists(os.path.join(data, "haus1.tam")):
        fail("the archive was not unpacked into the user's data folder")


def second_start(session, display):
    display.key("alt+F4")
    session.wait_end()
    session.start()
    display.wait_window("^Tamrol$")
    display.key("Escape")
    display.wait_window("^Kormo Tamrol")
    open_file(display, "haus1.tam")
    display.wait_window("^Kormo Tamrol - haus1.tam")
    roof_planes(display, "second-start")
    display.key("alt+F4")
    session.wait_end()


def main(session):
    session.start()
    first_house(session, session.display)
    second_start(session, session.display)
    return ("the README's first house: built, refused inputs told, Backspace, the roof design sheet, saved as "
            "an archive, opened, found again at the next start")


if __name__ == "__main__":
    run(__doc__, main)
