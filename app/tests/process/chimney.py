#!/usr/bin/env python3
"""A chimney as a user enters it: the installed program under Xvfb with Openbox and a fresh home
folder, driven by keys and clicks. The README's first house gets its roof; Edit > Ground plan >
Chimney shows the roof-timber sheet's chimney view, whose menu's "Neuen Kamin eingeben" picks the
front roof plane and opens the chimney's dialog "Kamineingabe". A 0.5 m by 0.5 m stack at 4 m, 1 m in
the plane (a width that is no number refused with a box first, a mistyped digit taken back by
Backspace), confirmed, is drawn on the sheet in the chimney's pen; the architecture plan (the
navigation bar's "Architektur") shows its plan symbol: its outline with a flue and a shaft.
Screenshots are left in the working folder (chimney-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: chimney.py BUILD_TREE (a configured and built tree)."""

import os

import first_house as fh
from desktop import WINDOW_TIMEOUT, fail, run, wait_until

PICTURES = os.getcwd()
CHIMNEY_VIEW = (fh.EDIT, fh.GROUND_PLAN, (560, 232))
NEW_CHIMNEY = ((165, 30), (350, 56))
FRONT_PLANE = (720, 752)
DIALOG = "^Kamineingabe$"
# The dialog docked at the right of the main window: x and y in the plane, width, depth; its OK.
FIELDS = ((1507, 234), (1507, 271), (1507, 307), (1507, 343))
OK = (1381, 656)
ARCHITECTURE = (718, 84)
CHIMNEY_PEN = (0, 255, 255)  # the pen of the chimney's body on the roof-timber sheet
# Where the symbol stands in the architecture plan: the stack's square and its inside.
SYMBOL = (630, 930, 690, 990)
SAVE_QUESTION = "^Tamrol$"
NO = (692, 651)


def shot(display, name):
    display.settle()
    display.screenshot(os.path.join(PICTURES, "chimney-%s.png" % name))


def house_with_roof(display):
    fh.storey_outline(display)
    for direction, length, angle in (("Right", "10", "0"), ("Up", "8", "90"), ("Left", "10", "180")):
        fh.wall(display, direction, length, angle)
    fh.wall(display, "Down", "8", "270", last=True)
    fh.open_sheet(display, fh.CHANGE_ROOF_DESIGN)
    for side in fh.SIDES:
        fh.pick_side(display, *side)
    display.key("Return")
    display.wait_window("^Profildaten$")
    display.type("40")
    display.key("Return")
    display.wait_gone("^Profildaten$")


def chimney(display):
    display.menu(*CHIMNEY_VIEW)
    shot(display, "view")
    display.menu(*NEW_CHIMNEY)
    display.settle()
    fh.click(display, FRONT_PLANE)
    display.wait_window(DIALOG)
    shot(display, "dialog")
    if fh.pen_pixels(display, CHIMNEY_PEN):
        fail("a chimney is drawn before the dialog's OK")
    # A width that is no number: the box, then the dialog again.
    fh.click(display, FIELDS[2], repeat=3)
    display.type("abc")
    display.key("Tab")
    fh.refused(display, DIALOG, "chimney-width")
    for point, text in zip(FIELDS, ("4", "1", "0,55", "0,5")):
        fh.click(display, point, repeat=3)
        display.type(text)
        # Backspace takes back the mistyped digit.
        if text == "0,55":
            display.key("BackSpace")
        display.key("Tab")
    shot(display, "values")
    fh.click(display, OK)
    display.wait_gone(DIALOG, seconds=120)
    wait_until(lambda: fh.pen_pixels(display, CHIMNEY_PEN), WINDOW_TIMEOUT, "the sheet draws no chimney")
    shot(display, "entered")


def plan_symbol(display):
    display.settle()
    fh.click(display, ARCHITECTURE)

    def symbol_lines():
        colours = display.screen().crop(SYMBOL).getcolors(1 << 24) or []
        return sum(count for count, colour in colours if colour == (0, 0, 0))
    # The square alone would be four lines of 20 pixels; the flue and the shaft add as many again.
    wait_until(lambda: symbol_lines() > 120, WINDOW_TIMEOUT, "the architecture plan shows no chimney symbol")
    shot(display, "architecture")


def main(session):
    session.start()
    display = session.display
    house_with_roof(display)
    chimney(display)
    plan_symbol(display)
    if not session.alive():
        fail("the program ended while the chimney was entered")
    display.key("alt+F4")
    display.wait_window(SAVE_QUESTION)
    fh.click(display, NO)
    session.wait_end()
    return ("chimney: entered on the front roof plane by its dialog, drawn on the roof-timber sheet, its plan "
            "symbol in the architecture plan")


if __name__ == "__main__":
    run(__doc__, main)
