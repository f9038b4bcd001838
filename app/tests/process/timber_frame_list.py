#!/usr/bin/env python3
"""View > Lists > Timber Framing as a user meets it: the installed program under Xvfb with Openbox and a
fresh home folder, driven by keys and clicks. A storey in the project of several construction layers
(chosen when the wall sheet first opens) makes the entry available; the sheet opens on its floor page
without an OK button. Preview on the never-saved project asks to save it first and hands nothing to
the editor; once the project is saved as haus.tam in the data folder, Preview writes haus.txt beside
it, its header byte for byte with CR LF, and opens it in the user's editor (a script of the test,
named in TAMROL.INI) without the sheet waiting. Screenshots are left in the working folder
(timber-frame-list-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: timber_frame_list.py BUILD_TREE (a configured and built tree)."""

import os
import sys

import first_house as fh
import send_to_machine as sm
from desktop import WINDOW_TIMEOUT, Session, fail, wait_until

PICTURES = os.getcwd()
MODE_DIALOG = "^Konstruktionsart"
TIMBER_FRAMING = ((283, 30), (450, 180), (680, 230))
SHEET = "^HRB-Materialliste$"
PREVIEW = (80, 318)
WALL_TAB = (116, 12)
MESSAGE = "^Tamrol$"


def shot(display, name):
    display.screenshot(os.path.join(PICTURES, "timber-frame-list-%s.png" % name))


def storey_of_several_layers(display):
    display.wait_window("^Tamrol$")
    display.key("Escape")
    display.wait_window("^Kormo Tamrol - unbenannt1")
    fh.new_floor(display)
    display.menu(*fh.GRAPHICAL_INPUT)
    display.wait_window(MODE_DIALOG)
    display.settle()
    # The second of the two modes: several construction layers.
    display.key("Down", "Return")
    display.wait_gone(MODE_DIALOG)
    display.wait_window("^Kormo Tamrol")


def open_sheet(display):
    display.menu(*TIMBER_FRAMING)
    sheet = display.wait_window(SHEET)
    display.settle()
    return sheet


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    with Session(sys.argv[1]) as session:
        session.start()
        display = session.display
        storey_of_several_layers(display)
        sheet = open_sheet(display)
        shot(display, "floor")
        display.click(sheet, *WALL_TAB)
        display.settle()
        shot(display, "wall")
        display.click(sheet, *PREVIEW)
        display.wait_window(MESSAGE)
        shot(display, "save-first")
        display.key("Return")
        # Back on the sheet: no editor was asked for, and nothing was written.
        display.wait_window(SHEET)
        display.key("Escape")
        display.wait_gone(SHEET)
        fh.save_as(display, "haus.tam")
        data = os.path.join(session.home, ".local/share/Tamrol/DATEN")
        if os.listdir(data) != ["haus.tam"]:
            fail("the data folder holds %s beside the project" % os.listdir(data))
        # The program has written its profile by now; the editor is named in it from here on.
        opened = sm.editor_script(session)
        sheet = open_sheet(display)
        display.click(sheet, *PREVIEW)
        wait_until(lambda: os.path.exists(opened), WINDOW_TIMEOUT, "the list was not opened in the editor")
        listed = os.path.join(data, "haus.txt")
        with open(opened) as f:
            if f.read().split() != [listed]:
                fail("the editor was asked to open something else than %s" % listed)
        display.wait_window(SHEET)
        shot(display, "previewed")
        with open(listed, "rb") as f:
            text = f.read()
        header = (b" " * max((70 - (len(listed) + 2)) // 2, 0) + listed.encode() + b"\r\n\r\n"
                  + "M A T E R I A L L I S T E / Nach Bauvorhaben\r\n".encode("cp1252") + b"-" * 62 + b"\r\n\r\n")
        if text != header:
            fail("the list of the project without timber is not its header alone: %r" % text)
        display.key("Escape")
        display.wait_gone(SHEET)
        display.key("alt+F4")
        session.wait_end()
    print("the timber-frame material list: opened from the menu, refused for the unsaved project, written "
          "beside the saved one and opened in the editor")


if __name__ == "__main__":
    main()
