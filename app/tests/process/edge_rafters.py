#!/usr/bin/env python3
"""Edge rafters as a user enters them: the installed program under Xvfb with Openbox and a fresh home
folder, driven by keys and clicks. The README's first house gets its roof and its timber; Edit > Roof
timber... > "Ortgangsparren" asks for the roof plane, the front plane clicked offers its edges, the
eaves clicked and Enter open the dialog "Randsparren" with the keyboard: a width that is no number is
refused with a box, a mistyped digit is taken back by Backspace, OK makes the edge rafter. The menu's
"Randsparren ändern" takes the plane's only edge rafter at once and opens its dialog, which takes the
keyboard once the menu has closed: Escape cancels it. Screenshots are left in the working folder
(edge-rafters-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: edge_rafters.py BUILD_TREE (a configured and built tree)."""

import os

import first_house as fh
import send_to_machine
from desktop import WINDOW_TIMEOUT, fail, run, wait_until

PICTURES = os.getcwd()
EDGE_RAFTERS = (799, 596)  # the button of the timber input
FRONT_PLANE = (719, 770)
FRONT_EAVES = (719, 830)
DIALOG = "^Randsparren$"
# The dialog docked at the right of the main window: width, height, distance from the verge; its OK.
FIELDS = ((1507, 234), (1507, 270), (1507, 306))
OK = (1381, 656)
EDGE_RAFTER_MENU = (186, 30)
EDIT = (300, 106)
SAVE_QUESTION = "^Tamrol$"
NO = (692, 651)
EDGE_RAFTER_PEN = (255, 128, 0)  # the pen of the edge rafters' bodies on the roof-timber sheet


def shot(display, name):
    display.settle()
    display.screenshot(os.path.join(PICTURES, "edge-rafters-%s.png" % name))


def click(display, point, repeat=1):
    display.run("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "--repeat", str(repeat), "1")


def pen_pixels(display, rgb):
    colours = fh.sheet(display).getcolors(1 << 24) or []
    return sum(count for count, colour in colours if colour == rgb)


def new_edge_rafter(display):
    display.menu(*send_to_machine.ROOF_TIMBER)
    display.settle()
    click(display, EDGE_RAFTERS)
    display.settle()
    click(display, FRONT_PLANE)
    display.settle()
    click(display, FRONT_EAVES)
    if pen_pixels(display, EDGE_RAFTER_PEN):
        fail("an edge rafter is drawn before the dialog's OK")
    display.key("Return")
    display.wait_window(DIALOG)
    shot(display, "dialog")
    click(display, FIELDS[0], repeat=3)
    display.type("abc")
    display.key("Tab")
    fh.refused(display, DIALOG, "edge-rafter-width")
    for point, text in zip(FIELDS, ("0,1", "0,2", "0,033")):
        click(display, point, repeat=3)
        display.type(text)
        # Backspace takes back the mistyped digit.
        if text == "0,033":
            display.key("BackSpace")
        display.key("Tab")
    shot(display, "values")
    click(display, OK)
    display.wait_gone(DIALOG, seconds=120)
    wait_until(lambda: pen_pixels(display, EDGE_RAFTER_PEN), WINDOW_TIMEOUT, "the sheet draws no edge rafter")
    shot(display, "entered")


def edit_cancelled(display):
    # The plane holds one edge rafter: the command opens its dialog straight from the menu, whose
    # item is clicked as a user clicks it, once the menu is shown.
    click(display, EDGE_RAFTER_MENU)
    display.settle()
    click(display, EDIT)
    display.wait_window(DIALOG)
    shot(display, "edit")
    display.key("Escape")
    display.wait_gone(DIALOG)


def main(session):
    session.start()
    display = session.display
    send_to_machine.house_with_timber(display)
    new_edge_rafter(display)
    edit_cancelled(display)
    if not session.alive():
        fail("the program ended while the edge rafters were entered")
    display.key("alt+F4")
    display.wait_window(SAVE_QUESTION)
    click(display, NO)
    session.wait_end()
    return "edge rafters: entered on the front eaves by their dialog, the edit opened from the menu and cancelled"


if __name__ == "__main__":
    run(__doc__, main)
