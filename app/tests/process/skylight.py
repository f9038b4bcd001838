#!/usr/bin/env python3
"""A skylight as a user puts it in: the installed program under Xvfb with Openbox and a fresh home
folder, driven by keys and clicks. The README's first house gets its roof and its timber (the
timber macros run); Edit > Ground plan > Windows and Doors shows the window sheet, whose menu
"Dachfenster" > "Dachfenster einfügen" picks the front roof plane and opens the roof window's dialog
"Fenstereingabe". A width that is no number is refused with a box and the dialog stays; Backspace
takes back a mistyped digit. Position 4, upper height 2, width 0.94 and length 1.18 show the window's
plan outline on the sheet as a black quadrangle while the dialog is open; OK computes the window into
the roof: the rafter it crosses is cut, the trimmers above and below the hole are drawn in their pen
and the next plane pick begins. Saved as haus.tam, the project opens again in English and in Italian
with the window and its trimmers, and the window sheet's skylight menu and the skylight's dialog show
in each language. Screenshots are left in the working folder (skylight-*.png).

The points are those of a 1600x1200 screen; the menus are gone through by their places, which are
the same in every language.

Usage: skylight.py BUILD_TREE (a configured and built tree)."""

import os
import re

import first_house as fh
import send_to_machine as sm
from desktop import WINDOW_TIMEOUT, fail, run, wait_until

PICTURES = os.getcwd()
DIALOG = "^(Fenstereingabe|Window Input|Inserimento finestra)$"
# The dialog docked at the right of the main window: position along the eaves, upper height, width,
# length; its OK and Cancel.
FIELDS = ((1507, 198), (1507, 234), (1507, 270), (1507, 306))
OK = (1381, 656)
CANCEL = (1469, 656)
FRONT_PLANE = (720, 820)
TRIMMER_PEN = (0, 128, 128)
RAFTER_PEN = (0, 128, 64)
# Where the window lies on the sheet once the dialog is closed, and a row through the middle of its
# hole between its sides; where its preview lies while the docked dialog narrows the sheet.
WINDOW = (600, 720, 740, 840)
HOLE_ROW = (635, 785, 703, 786)
PREVIEW = (540, 620, 615, 690)
OPEN_DIALOG = "^(Öffnen|Open|Apri)$"
SAVE_QUESTION = "^Tamrol$"


def shot(display, name):
    display.settle()
    display.screenshot(os.path.join(PICTURES, "skylight-%s.png" % name))


def pixels(display, box, rgb):
    colours = display.screen().crop(box).getcolors(1 << 24) or []
    return sum(count for count, colour in colours if colour == rgb)


def menu_keys(display, *keys):
    """The File menu opened by a click at its title, its first entry chosen, then its way by keys: the
    same in every language."""
    display.settle()
    fh.click(display, fh.FILE)
    for key in ("Down",) + keys:
        display.settle()
        display.key(key)


def window_sheet(display):
    """Edit > Ground plan > Windows and Doors, the seventh entry of the ground plan's submenu."""
    before = fh.sheet(display).tobytes()
    menu_keys(display, "Right", "Right", *["Down"] * 6, "Return")
    wait_until(lambda: fh.sheet(display).tobytes() != before, WINDOW_TIMEOUT, "the window sheet does not open")


def skylight_menu(display, language):
    """The window sheet's third menu, the skylights', open at its first entry, "Insert skylight"."""
    menu_keys(display, "Right", "Down", "Right")
    shot(display, "menu-" + language)


def insert_on_front_plane(display):
    display.key("Return")
    display.settle()
    fh.click(display, FRONT_PLANE)
    display.wait_window(DIALOG)


def trimmed(display, name):
    """The window on the sheet: the trimmers drawn in their pen, no rafter through the hole."""
    wait_until(lambda: pixels(display, WINDOW, TRIMMER_PEN) > 200, WINDOW_TIMEOUT, "no trimmers are drawn")
    if pixels(display, HOLE_ROW, RAFTER_PEN):
        fail("a rafter runs through the skylight's hole")
    shot(display, name)


def skylight(display):
    window_sheet(display)
    if pixels(display, WINDOW, TRIMMER_PEN) or not pixels(display, HOLE_ROW, RAFTER_PEN):
        fail("the house has trimmers, or no rafter where the skylight goes, before it is put in")
    skylight_menu(display, "D")
    insert_on_front_plane(display)
    shot(display, "dialog-D")
    # A width that is no number: the box, then the dialog again.
    fh.click(display, FIELDS[2], repeat=3)
    display.type("abc")
    display.key("Tab")
    fh.refused(display, DIALOG, "skylight-width")
    for point, text in zip(FIELDS, ("4", "2", "0,945", "1,18")):
        fh.click(display, point, repeat=3)
        display.type(text)
        if text == "0,945":
            display.key("BackSpace")
        display.key("Tab")
    wait_until(lambda: pixels(display, PREVIEW, (0, 0, 0)) > 100, WINDOW_TIMEOUT, "the sheet shows no preview")
    shot(display, "values")
    fh.click(display, OK)
    display.wait_gone(DIALOG, seconds=120)
    trimmed(display, "entered")
    # The next skylight's plane pick runs until Escape.
    display.key("Escape")


def in_language(session, suffix, language):
    """The saved house opened by the program started in the language: the window with its trimmers,
    the skylight menu and the dialog of a new skylight, cancelled."""
    display = session.display
    profile = os.path.join(session.home, ".config", "Tamrol", "INITS", "TAMROL.INI")
    with open(profile, encoding="cp1252") as f:
        # The language of an earlier start gives way.
        text = re.sub(r"\n\[SPRACHE\]\nSPRACHE=[A-Za-z]*\n", "\n", f.read())
    with open(profile, "w", encoding="cp1252") as f:
        f.write(text + "\n[SPRACHE]\nSPRACHE=%s\n" % suffix)
    session.start()
    display.wait_window("^Tamrol$")
    display.key("Escape")
    display.wait_window("^Kormo Tamrol")
    display.key("ctrl+o")
    display.wait_window(OPEN_DIALOG)
    display.settle()
    display.key("ctrl+l")
    display.type("haus.tam")
    display.settle()
    display.key("Return")
    display.wait_window("^Kormo Tamrol - haus.tam")
    trimmed(display, "reopened-" + language)
    window_sheet(display)
    skylight_menu(display, language)
    insert_on_front_plane(display)
    shot(display, "dialog-" + language)
    fh.click(display, CANCEL)
    display.wait_gone(DIALOG)
    display.key("Escape")
    display.key("alt+F4")
    # A question whether to save, if one comes, is answered No (the key of "&No", "&Nein").
    if wait_until(lambda: display.windows(SAVE_QUESTION) or not session.alive(), WINDOW_TIMEOUT,
                  "the program neither ends nor asks") and session.alive():
        display.key("alt+n")
    session.wait_end()


def main(session):
    session.start()
    display = session.display
    sm.house_with_timber(display)
    skylight(display)
    fh.save_as(display, "haus.tam")
    if not session.alive():
        fail("the program ended while the skylight was put in")
    display.key("alt+F4")
    session.wait_end()
    for suffix, language in (("E", "E"), ("I", "I")):
        in_language(session, suffix, language)
    return ("skylight: put in on the front roof plane by its dialog with its preview, a bad width refused, "
            "the rafter cut between two trimmers, saved and opened again in English and Italian")


if __name__ == "__main__":
    run(__doc__, main)
