#!/usr/bin/env python3
"""Edit > Massenermittlung as a user meets it: the installed program under Xvfb with Openbox and a
fresh home folder, driven by keys and clicks. On the README's first house with its timber the dialog
opens with the catalogue's groups as tabs and an empty offer whose outputs are disabled; the first
entry of the roof's tab is added, computed by the sum button, written as an HWS file (the header, the
made-up title and sub-title, then the position with its quantity, every record of nine fields ended
by CR LF) and saved as a layout, whose bytes begin with its record "meeFile", the version 1 and one
position. View > Lists > Massenermittlung then shows the fixed quantity list, and View > Lists > Stahl
und Verbindungsmittel the steel-part list of both groups chosen. Screenshots are left in the working
folder (quantities-*.png).

The points are those of the German menus and dialog on a 1600x1200 screen.

Usage: quantities.py BUILD_TREE (a configured and built tree)."""

import os

import first_house as fh
import send_to_machine as sm
from desktop import WINDOW_TIMEOUT, fail, run, wait_until

PICTURES = os.getcwd()
QUANTITIES = (fh.EDIT, (140, 283))
QUANTITY_LIST = (fh.VIEW, (240, 181), (480, 306))
STEEL_LIST = (fh.VIEW, (240, 181), (480, 281))
STEEL_CHOICE = "^Stahl-/Verbindungsmittelliste$"
DIALOG = "^Massenermittlung$"
SAVE_DIALOG = "^(Speichern unter|Layout speichern)$"
# The dialog's controls as it stands centred on the screen.
ROOF_TAB = (440, 446)
FIRST_ENTRY = (280, 475)
ADD = (592, 534)
COMPUTE = (590, 621)
SAVE = (384, 785)
HWS = (678, 785)
CLOSE = (1325, 824)


def shot(display, name):
    display.screenshot(os.path.join(PICTURES, "quantities-%s.png" % name))


def press(display, point):
    display.run("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1")
    display.settle()


def save_as(display, path):
    """The file dialog the command opened, answered with the path."""
    display.wait_window(SAVE_DIALOG)
    display.settle()
    display.key("ctrl+a")
    display.type(path)
    display.settle()
    display.key("Return")
    display.wait_window(DIALOG)
    wait_until(lambda: os.path.exists(path), WINDOW_TIMEOUT, "%s was not written" % path)


def main(session):
    session.start()
    display = session.display
    sm.house_with_timber(display)
    display.menu(*QUANTITIES)
    display.wait_window(DIALOG)
    display.settle()
    shot(display, "opened")
    press(display, ROOF_TAB)
    press(display, FIRST_ENTRY)
    press(display, ADD)
    shot(display, "added")
    press(display, COMPUTE)
    shot(display, "computed")

    hws = os.path.join(session.home, "angebot.mas")
    press(display, HWS)
    save_as(display, hws)
    with open(hws, "rb") as f:
        lines = f.read().split(b"\r\n")
    if lines[:3] != [b"01;;;;;;;;", b"02;;T;Titel 01;;;;;", b"03;;T;ohne Bezeichnung;;;;;"] or lines[-1] != b"":
        fail("the HWS file does not begin with its header and made-up titles: %r" % lines)
    position = lines[3].split(b";")
    if len(position) != 9 or position[:3] != [b"04", b"01", b"L"] or not position[4]:
        fail("the position's record is not the computed quantity: %r" % lines[3])

    layout = os.path.join(session.home, "angebot.mee")
    press(display, SAVE)
    save_as(display, layout)
    with open(layout, "rb") as f:
        data = f.read()
    if not data.startswith(b"\x07\0\0\0meeFile\x01\0\0\0\x01\0\0\0\x01\0\0\0"):
        fail("the layout does not hold its one quantity position: %r" % data)
    shot(display, "saved")
    press(display, CLOSE)
    display.wait_gone(DIALOG)

    display.menu(*QUANTITY_LIST)
    display.settle(120)
    shot(display, "list")
    # The steel-part list asks for its groups: both ticked.
    display.menu(*STEEL_LIST)
    display.wait_window(STEEL_CHOICE)
    display.settle()
    shot(display, "steel-choice")
    display.key("space", "Tab", "space", "Return")
    display.wait_gone(STEEL_CHOICE)
    display.settle(120)
    shot(display, "steel-list")
    # The house was never saved: the program asks, and No leaves it unsaved.
    display.key("alt+F4")
    display.wait_window(sm.SAVE_QUESTION)
    display.run("xdotool", "mousemove", *(str(v) for v in sm.NO), "click", "1")
    session.wait_end()
    return ("the quantity dialog: an entry of the roof added, computed, written as an HWS file and saved as a "
            "layout; the quantity and steel-part lists shown")


if __name__ == "__main__":
    run(__doc__, main)
