#!/usr/bin/env python3
"""View > Lists > Living area as a user meets it: the installed program under Xvfb with Openbox and a
fresh home folder, driven by keys and clicks. A storey makes the entry available (the wall sheet of
the new storey open); the dialog opens
with Preview, Print and Cancel. Preview on the never-saved project asks to save it first and hands
nothing on; once the project is saved as haus.tam, Preview (Return) writes haus.txt beside it, its
head and the project's total byte for byte in the 8-bit code page with CR LF, and opens it in the
user's editor (a script of the test, named in TAMROL.INI); Print hands it to the print service's lp
(a script of the test on the PATH) as one argument. A report that cannot be created (a folder in its
place) is told with its path, and neither editor nor printer is asked. Screenshots are left in the
working folder (living-area-list-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: living_area_list.py BUILD_TREE (a configured and built tree)."""

import os
import shutil

import first_house as fh
import send_to_machine as sm
import timber_frame_list as tfl
from desktop import WINDOW_TIMEOUT, fail, run, wait_until

PICTURES = os.getcwd()
LIVING_AREA = ((283, 30), (450, 180), (680, 254))
DIALOG = "^Wohnflächenliste drucken$"
MESSAGE = "^Tamrol$"


def shot(display, name):
    display.screenshot(os.path.join(PICTURES, "living-area-list-%s.png" % name))


def open_dialog(display):
    display.menu(*LIVING_AREA)
    display.wait_window(DIALOG)
    display.settle()


def fake_printer(session):
    """The print service's lp: a script that notes its arguments, one line each."""
    folder = os.path.join(session.home, "bin")
    os.mkdir(folder)
    script = os.path.join(folder, "lp")
    with open(script, "w") as f:
        f.write('#!/bin/sh\nfor a in "$@"; do echo "$a" >> "$HOME/lp-asked"; done\n')
    os.chmod(script, 0o755)
    session.env["PATH"] = folder + os.pathsep + session.env.get("PATH", os.defpath)
    return os.path.join(session.home, "lp-asked")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def scenario(session):
    printed = fake_printer(session)
    session.start()
    display = session.display
    # The wall sheet of a new storey: the menus as the timber-frame list's test meets them.
    tfl.storey_of_several_layers(display)
    open_dialog(display)
    shot(display, "dialog")
    display.key("Return")
    display.wait_window(MESSAGE)
    shot(display, "save-first")
    display.key("Return")
    display.wait_window(DIALOG)
    display.key("Escape")
    display.wait_gone(DIALOG)

    fh.save_as(display, "haus.tam")
    data = os.path.join(session.home, ".local/share/Tamrol/DATEN")
    opened = sm.editor_script(session)
    report = os.path.join(data, "haus.txt")

    open_dialog(display)
    display.key("Return")
    wait_until(lambda: os.path.exists(opened), WINDOW_TIMEOUT, "the report was not opened in the editor")
    with open(opened) as f:
        if f.read().split("\n")[:-1] != [report]:
            fail("the editor was asked to open something else than %s" % report)
    display.wait_window(DIALOG)
    shot(display, "previewed")
    title = "W o h n f l ä c h e n l i s t e"
    head = (b" " * ((60 - (len(report) + 2)) // 2) + report.encode() + b"\r\n\r\n"
            + b" " * ((60 - (len(title) + 1)) // 2) + title.encode("cp1252") + b"\r\n"
            + b"  " + b"=" * 55 + b"\r\n")
    total = "\r\nGesamtsumme Bauvorhaben: 0.000m²\r\n".encode("cp1252")
    expected = head + total + b"=" * (len(total) - 4)
    if read(report) != expected:
        fail("the report of the project without rooms is not its head and total: %r" % read(report))

    # Print: the focus moves from Preview to Print.
    display.key("Tab", "space")
    wait_until(lambda: os.path.exists(printed), WINDOW_TIMEOUT, "the report was not handed to lp")
    with open(printed) as f:
        if f.read().split("\n")[:-1] != [report]:
            fail("lp was asked for something else than the report alone")

    # A folder where the report goes: told with the path, no editor.
    os.remove(report)
    os.mkdir(report)
    display.key("shift+Tab", "Return")
    display.wait_window(MESSAGE)
    shot(display, "cannot-write")
    display.key("Return")
    display.wait_window(DIALOG)
    with open(opened) as f:
        if len(f.read().split("\n")) != 2:
            fail("the editor was asked again for a report that was not written")
    shutil.rmtree(report)
    display.key("Escape")
    display.wait_gone(DIALOG)
    display.key("alt+F4")
    session.wait_end()
    return ("the living-area list: opened from the menu, refused for the unsaved project, written beside the "
            "saved one, opened in the editor, handed to lp, and a report that cannot be written told")


if __name__ == "__main__":
    run(__doc__, scenario)
