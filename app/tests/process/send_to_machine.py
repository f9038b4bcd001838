#!/usr/bin/env python3
"""File > Send to machine as a user meets it: the installed program under Xvfb with Openbox and a fresh
home folder, driven by keys and clicks. The README's first house gets its roof and its timber (Edit >
Roof timber... > "Holzmakros ausführen" > "Ja"); the machine settings (MASCH.INI, Windows-1252 as the
machine programs write it) name an output folder of the test. With "Alle übergeben" off and nothing
selected the transfer finds no timber and says so; with it on, Hundegger K1 / K2 asks for the program
number, says that no machine file was written yet and leaves no conversion file behind; every member
passes piece by piece (the hip rafters recomputed without the automatic notches, whose records the
transfer's own notch analysis makes), so the error file in the output folder says "Keine Fehler" and
the user's editor (a script of the test, named in TAMROL.INI) is not asked to show it. Hundegger P8 /
P10 with a largest machining width of 0.05 m refuses every piece: the error file names each member
with the cause, its width, and the piece is not transferred. Screenshots are left in the working
folder (send-to-machine-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: send_to_machine.py BUILD_TREE (a configured and built tree)."""

import glob
import os

import first_house as fh
from desktop import fail, run

PICTURES = os.getcwd()
ROOF_TIMBER = (fh.EDIT, (123, 82))
TIMBER_MACROS = (799, 781)
MACRO_QUESTION = "^Holzmakros ausführen$"
YES = (867, 660)
SEND_TO_MACHINE = (97, 207)
HUNDEGGER_K1 = (375, 257)
HUNDEGGER_P10 = (375, 357)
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
        # The P10 section names the collection mode "Bauteil Auswahl".
        for machine, all_key in (("K1", "Alle übergeben"), ("P10", "Bauteil Auswahl")):
            f.write("[Einstellungen %s]\nDatenPfad EKP Programm=%s\\\n%s=%d\n" % (machine, output, all_key, transfer_all))
        f.write("Maximale Bearbeitungsbreite=0.05\n")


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


def send_to(display, machine):
    display.run("xdotool", "mousemove", *(str(v) for v in fh.FILE), "click", "1")
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in SEND_TO_MACHINE), "click", "1")
    display.key("Right")
    display.settle()
    shot(display, "menu")
    display.run("xdotool", "mousemove", *(str(v) for v in machine), "click", "1")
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


def main(session):
    session.start()
    display = session.display
    house_with_timber(display)
    output = os.path.join(session.home, "maschine")
    os.mkdir(output)
    machine_settings(session, output, 0)
    send_to(display, HUNDEGGER_K1)
    told(display, "no-timber")
    if os.listdir(output):
        fail("a transfer without timber left files in the output folder: %s" % os.listdir(output))
    machine_settings(session, output, 1)
    opened = editor_script(session)
    send_to(display, HUNDEGGER_K1)
    told(display, "not-written-yet")
    if os.listdir(output) != ["Fehler.TXT"]:
        fail("the output folder holds %s instead of the error file alone" % os.listdir(output))
    error_file = os.path.join(output, "Fehler.TXT")
    with open(error_file, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    if lines != ["Bauvorhaben: unbenannt1", "Keine Fehler"]:
        fail("the error file reports what the transfer should have taken: %r" % lines)
    display.settle()
    if os.path.exists(opened):
        fail("the editor was asked to show an error file without errors")
    send_to(display, HUNDEGGER_P10)
    told(display, "p10-refused")
    with open(error_file, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    headings, causes, refusals = lines[1:-1:3], lines[2::3], lines[3::3]
    if (lines[0] != "Bauvorhaben: unbenannt1" or lines[-1] != "" or len(headings) < 40
            or any(not c.startswith("Die Breite von Holz ") or not c.endswith(" liegt außerhalb der Grenzen der Maschine!")
                   or h.split()[-1] not in c for h, c in zip(headings, causes))
            or any(r != "Holz wird nicht übergeben." for r in refusals)):
        fail("the error file does not name every member refused by its width: %r" % lines)
    if glob.glob(os.path.join(session.home, ".cache", "Tamrol", "KONVERT*")):
        fail("the conversion file was left behind")
    if not session.alive():
        fail("the program ended during the transfer")
    # The house was never saved: the program asks, and No leaves it unsaved.
    display.key("alt+F4")
    display.wait_window(SAVE_QUESTION)
    display.run("xdotool", "mousemove", *(str(v) for v in NO), "click", "1")
    session.wait_end()
    return ("File > Send to machine: no timber told, every member passed without errors, the machine file "
            "told as not written yet, no conversion file left; on the P10 every piece too wide refused by name")


if __name__ == "__main__":
    run(__doc__, main)
