#!/usr/bin/env python3
"""File > Send to machine as a user meets it: the installed program under Xvfb with Openbox and a fresh
home folder, driven by keys and clicks. The README's first house gets its roof and its timber (Edit >
Roof timber... > "Holzmakros ausführen" > "Ja"); the machine settings (MASCH.INI, Windows-1252 as the
machine programs write it) name an output folder of the test. With "Alle übergeben" off and nothing
selected the transfer finds no timber and says so; with it on, Hundegger K1 / K2 asks for the program
number, says that no machine file was written yet and leaves no conversion file behind; the error
file in the output folder names the four hip rafters, whose tops' folds only the saw cuts along an
edge take and the K1 writer gives no saw grooves yet, each with its line "Nicht behandelte endliche
Schnitte", and, since those lines ask for it, the
transfer opens it in the user's editor (a script of the test, named in TAMROL.INI). Screenshots are
left in the working folder (send-to-machine-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: send_to_machine.py BUILD_TREE (a configured and built tree)."""

import glob
import os
import sys

import first_house as fh
from desktop import WINDOW_TIMEOUT, Session, fail, wait_until

PICTURES = os.getcwd()
ROOF_TIMBER = (fh.EDIT, (123, 82))
TIMBER_MACROS = (799, 781)
MACRO_QUESTION = "^Holzmakros ausführen$"
YES = (867, 660)
SEND_TO_MACHINE = (97, 207)
HUNDEGGER_K1 = (375, 257)
NUMBER_DIALOG = "^An Maschine senden$"
TRANSFER_BOX = "^Hundegger-Übergabe$"
SAVE_QUESTION = "^Tamrol$"
NO = (692, 651)


def shot(display, name):
    display.screenshot(os.path.join(PICTURES, "send-to-machine-%s.png" % name))


def house_with_timber(display):
    fh.storey_outline(display)
    fh.wall(display, "Right", "10", "0")
    fh.wall(display, "Up", "8", "90")
    fh.wall(display, "Left", "10", "180")
    fh.wall(display, "Down", "8", "270", last=True)
    fh.open_sheet(display, fh.CHANGE_ROOF_DESIGN)
    for side in fh.SIDES:
        fh.pick_side(display, *side)
    display.key("Return")
    display.wait_window("^Profildaten$")
    display.type("40")
    display.key("Return")
    display.wait_gone("^Profildaten$")
    display.menu(*ROOF_TIMBER)
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in TIMBER_MACROS), "click", "1")
    display.wait_window(MACRO_QUESTION)
    display.run("xdotool", "mousemove", *(str(v) for v in YES), "click", "1")
    display.wait_gone(MACRO_QUESTION)
    display.settle(120)
    shot(display, "timber")


def machine_settings(session, output, transfer_all):
    inits = os.path.join(session.home, ".config", "Tamrol", "INITS")
    with open(os.path.join(inits, "MASCH.INI"), "w", encoding="cp1252") as f:
        f.write("[Einstellungen K1]\nDatenPfad EKP Programm=%s\\\nAlle übergeben=%d\n" % (output, transfer_all))


def editor_script(session):
    """The user's text editor: a script that notes the file it is asked to open."""
    script = os.path.join(session.home, "editor")
    with open(script, "w") as f:
        f.write('#!/bin/sh\necho "$1" >> "$HOME/editor-opened"\n')
    os.chmod(script, 0o755)
    ini = os.path.join(session.home, ".config", "Tamrol", "INITS", "TAMROL.INI")
    lines = open(ini, encoding="cp1252").read().splitlines() if os.path.exists(ini) else []
    entry = "TextEditor=%s" % script
    if "[Allgemein]" in lines:
        lines.insert(lines.index("[Allgemein]") + 1, entry)
    else:
        lines += ["[Allgemein]", entry]
    with open(ini, "w", encoding="cp1252") as f:
        f.write("\n".join(lines) + "\n")
    return os.path.join(session.home, "editor-opened")


def send_to_k1(display):
    display.run("xdotool", "mousemove", *(str(v) for v in fh.FILE), "click", "1")
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in SEND_TO_MACHINE), "click", "1")
    display.key("Right")
    display.settle()
    shot(display, "menu")
    display.run("xdotool", "mousemove", *(str(v) for v in HUNDEGGER_K1), "click", "1")
    display.wait_window(NUMBER_DIALOG)
    display.settle()
    shot(display, "number")
    display.type("5")
    display.key("Return")
    display.wait_gone(NUMBER_DIALOG)


def told(display, name):
    """The transfer's box, looked at and confirmed."""
    display.wait_window(TRANSFER_BOX, seconds=120)
    display.settle()
    shot(display, name)
    display.key("Return")
    display.wait_gone(TRANSFER_BOX)


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    with Session(sys.argv[1]) as session:
        session.start()
        display = session.display
        house_with_timber(display)
        output = os.path.join(session.home, "maschine")
        os.mkdir(output)
        machine_settings(session, output, 0)
        send_to_k1(display)
        told(display, "no-timber")
        if os.listdir(output):
            fail("a transfer without timber left files in the output folder: %s" % os.listdir(output))
        machine_settings(session, output, 1)
        opened = editor_script(session)
        send_to_k1(display)
        told(display, "not-written-yet")
        if os.listdir(output) != ["Fehler.TXT"]:
            fail("the output folder holds %s instead of the error file alone" % os.listdir(output))
        error_file = os.path.join(output, "Fehler.TXT")
        with open(error_file, "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        members = lines[1:-1:2]
        if (lines[0] != "Bauvorhaben: unbenannt1" or lines[-1] != "" or len(members) != 4
                or any(not m.startswith("Gratsparren ") for m in members)
                or any(line != "Nicht behandelte endliche Schnitte" for line in lines[2::2])):
            fail("the error file does not name the four hip rafters with their cut groups: %r" % lines)
        wait_until(lambda: os.path.exists(opened), WINDOW_TIMEOUT, "the error file was not opened in the editor")
        with open(opened) as f:
            if f.read().split() != [error_file]:
                fail("the editor was not asked to open the error file once")
        if glob.glob(os.path.join(session.home, ".cache", "Tamrol", "KONVERT*")):
            fail("the conversion file was left behind")
        if not session.alive():
            fail("the program ended during the transfer")
        # The house was never saved: the program asks, and No leaves it unsaved.
        display.key("alt+F4")
        display.wait_window(SAVE_QUESTION)
        display.run("xdotool", "mousemove", *(str(v) for v in NO), "click", "1")
        session.wait_end()
    print("File > Send to machine: no timber told, the error file written and shown, the machine file told "
          "as not written yet, no conversion file left")


if __name__ == "__main__":
    main()
