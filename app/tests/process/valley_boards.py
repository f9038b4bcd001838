#!/usr/bin/env python3
"""Valley boards as a user lays them: the installed program under Xvfb with Openbox and a fresh home
folder, driven by keys and clicks. An L-shaped house of 14 m by 6 m and 8 m by 12 m gets a roof of 40°
on every side, which has one valley at its inner corner; Edit > Roof timber... > "Grat-/Kehlsparren"
shows the hip and valley view, whose menu's "Kehlbohlen für das ganze Dach" opens the valley board's
dialog. Its OK without a width and a thickness is refused with a box and the dialog stays with its
buttons; with 0.3 m and 0.04 m typed in, OK lays the board, which the sheet draws along the valley,
and View > 3D View shows it. Screenshots are left in the working folder (valley-boards-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: valley_boards.py BUILD_TREE (a configured and built tree)."""

import os

import first_house as fh
from desktop import WINDOW_TIMEOUT, fail, run, wait_until

PICTURES = os.getcwd()
# The L's sides on the roof design sheet, from the first (along the front) round to the sixth.
L_SIDES = ((886, 1060), (1405, 838), (1183, 617), (961, 395), (664, 173), (368, 616))
ROOF_TIMBER = (fh.EDIT, (123, 82))
HIPS_AND_VALLEYS = (799, 505)
# The hip and valley view's menu and its third item, below the two hip rafter commands; its View menu
# sits one entry further right.
VALLEY_BOARDS_FOR_THE_ROOF = ((183, 30), (390, 106))
VIEW_3D = ((317, 30), (533, 56))
DIALOG = "^Kehlbohleneingabe$"
REFUSAL = "^Tamrol$"
# The dialog docked at the right of the main window: its width and thickness, its OK.
WIDTH, THICKNESS, OK = (1507, 234), (1507, 271), (1381, 656)
SAVE_QUESTION = "^Tamrol$"
NO = (692, 651)
BOARD = (128, 0, 0)  # the pen of the valley board's lines


def shot(display, name):
    display.settle()
    display.screenshot(os.path.join(PICTURES, "valley-boards-%s.png" % name))


def board_pixels(display):
    """How many of the sheet's pixels show the valley board's pen."""
    colours = fh.sheet(display).getcolors(1 << 24) or []
    return sum(count for count, rgb in colours if rgb == BOARD)


def l_house(display):
    fh.storey_outline(display)
    for direction, length, angle in (("Right", "14", "0"), ("Up", "6", "90"), ("Left", "6", "180"),
                                     ("Up", "6", "90"), ("Left", "8", "180")):
        fh.wall(display, direction, length, angle)
    fh.wall(display, "Down", "12", "270", last=True)
    fh.open_sheet(display, fh.CHANGE_ROOF_DESIGN)
    for side in L_SIDES:
        fh.pick_side(display, *side)
    display.key("Return")
    display.wait_window("^Profildaten$")
    display.type("40")
    display.key("Return")
    display.wait_gone("^Profildaten$")
    shot(display, "roof")


def valley_boards(display):
    display.menu(*ROOF_TIMBER)
    display.settle()
    fh.click(display, HIPS_AND_VALLEYS)
    display.settle()
    display.menu(*VALLEY_BOARDS_FOR_THE_ROOF)
    display.wait_window(DIALOG)
    shot(display, "dialog")
    if board_pixels(display):
        fail("a valley board is drawn before the dialog's OK")
    fh.click(display, OK)
    display.wait_window(REFUSAL)
    shot(display, "refused")
    display.key("Return")
    display.wait_gone(REFUSAL)
    display.wait_window(DIALOG)
    # The dialog stays with its buttons: OK is there to be pressed again.
    fh.click(display, WIDTH, repeat=3)
    display.type("0,3")
    display.key("Tab")
    fh.click(display, THICKNESS, repeat=3)
    display.type("0,04")
    display.key("Tab")
    shot(display, "sizes")
    fh.click(display, OK)
    display.wait_gone(DIALOG, seconds=120)
    wait_until(lambda: board_pixels(display), WINDOW_TIMEOUT, "the sheet draws no valley board")
    shot(display, "laid")
    fh.open_sheet(display, VIEW_3D)
    wait_until(lambda: board_pixels(display), WINDOW_TIMEOUT, "the 3D view shows no valley board")
    shot(display, "3d")


def main(session):
    session.start()
    display = session.display
    l_house(display)
    valley_boards(display)
    if not session.alive():
        fail("the program ended while the valley boards were laid")
    # The house was never saved: the program asks, and No leaves it unsaved.
    display.key("alt+F4")
    display.wait_window(SAVE_QUESTION)
    fh.click(display, NO)
    session.wait_end()
    return ("valley boards: the L-shaped house's valley board refused without sizes, laid with them, drawn "
            "in the sheet and in the 3D view")


if __name__ == "__main__":
    run(__doc__, main)
