#!/usr/bin/env python3
"""File > Send to machine as a user meets it: the installed program under Xvfb with Openbox and a fresh
home folder, driven by keys and clicks. The README's first house gets its roof and its timber (Edit >
Roof timber... > "Holzmakros ausführen" > "Ja"); the machine settings (MASCH.INI, Windows-1252 as the
machine programs write it) name a data folder of the test. With "Alle übergeben" off and nothing
selected the transfer finds no timber and says so; with it on, Hundegger K1 / K2 asks for the program
number, and number 7 puts the machine file 00007.BVN into the data folder with its report 00007.TXT
and no conversion file left behind (the maker's program, which the settings' defaults start from
c:\\K1, is told as missing): the project's name leads it, then every member part is one piece
with its header, one size line whose extents are a member's and its machine lines, each line in the
file's fixed columns and ending in CR LF. Every member passes piece by piece (the hip rafters
recomputed without the automatic notches, whose records the transfer's own notch analysis makes).
Hundegger P8 / P10 asks for the program number too, and number 1 puts the machine data file 001.BV
into the data folder of its own settings: the project's name leads it, then every member part is one
member with its header record, one data record whose extents are a member's, and its machining
records, each in the file's fixed columns and ending in CR LF (WEKP.EXE, which the settings' defaults
start from c:\HH, is told as missing). Screenshots are left in the working folder
(send-to-machine-*.png).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: send_to_machine.py BUILD_TREE (a configured and built tree)."""

import glob
import os

import first_house as fh
import hundegger_reader
from desktop import fail, run, wait_until
from hundegger_reader import crlf_lines

PICTURES = os.getcwd()
ROOF_TIMBER = (fh.EDIT, (123, 82))
TIMBER_MACROS = (799, 781)
MACRO_QUESTION = "^Holzmakros ausführen$"
YES = (867, 660)
SEND_TO_MACHINE = (97, 207)
HUNDEGGER_K1 = (375, 257)
HUNDEGGER_P10 = (375, 357)
NUMBER_DIALOG = "^An Maschine senden$"
# "An bereits übergebenes Holz anhängen?", checked once members carry machine numbers.
APPEND_BOX = (650, 644)
NUMBER_FIELD = (836, 592)
TRANSFER_BOX = "^Hundegger-Übergabe$"
SAVE_QUESTION = "^Tamrol$"
NO = (692, 651)


def shot(display, name):
    display.screenshot(os.path.join(PICTURES, "send-to-machine-%s.png" % name))


def house_with_timber(display):
    fh.storey_outline(display)
    fh.hipped_house(display)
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
    # Equal pieces are not merged: each member part is a piece of its own.
    with open(os.path.join(inits, "MASCH.INI"), "w", encoding="cp1252") as f:
        f.write("[Einstellungen K1]\nDatenPfad EKP Programm=%s\\\nAlle übergeben=%d\nZusammenfassen=0\n"
                % (output, transfer_all))


def p10_settings(session, output):
    """The P8/P10's data folder, every member sent, equal pieces not merged."""
    inits = os.path.join(session.home, ".config", "Tamrol", "INITS")
    with open(os.path.join(inits, "MASCH.INI"), "a", encoding="cp1252") as f:
        f.write("[Einstellungen P10]\nDatenPfad EKP Programm=%s\nBauteil Auswahl=1\nZusammenfassen=0\n" % output)


def data_file(path):
    """The members of a P8/P10 data file: its header record, then for each member number its records;
    failed when a record leaves the file's layout."""
    lines = crlf_lines(path, "data file")
    members = {}
    for line in lines[1:]:
        if len(line) < 4 or not line[:3].isdigit():
            fail("a record without its member's number: %r" % line)
        members.setdefault(int(line[:3]), []).append(line[3:])
    return lines[0], members


def check_members(members):
    if len(members) < 40:
        fail("the data file holds %d members, not one for each member part" % len(members))
    for number, records in members.items():
        data = records[1] if len(records) > 1 else ""
        fields = [data[i:i + 9] for i in (6, 15, 24, 33)]
        if (len(data) != 42 or data[:6] != "     1" or not all(f.strip().isdigit() for f in fields)):
            fail("member %d has no data record in its columns: %r" % (number, records[:2]))
        height, width, zero, length = (int(f) for f in fields)
        if not 400 <= height <= 4000 or not 400 <= width <= 4000 or zero != 0 or not 3000 <= length <= 150000:
            fail("member %d has extents that are no member's: %r" % (number, data))
        for record in records[2:]:
            if len(record) != 87 or not record[:6].replace(" ", "").lstrip("-").isdigit():
                fail("member %d has a machining record out of its columns: %r" % (number, record))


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


def open_send_to(display):
    display.run("xdotool", "mousemove", *(str(v) for v in fh.FILE), "click", "1")
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in SEND_TO_MACHINE), "click", "1")
    display.key("Right")
    display.settle()
    shot(display, "menu")


def send_to(display, machine, number="5", anew=False):
    """The machine chosen, its number typed; with anew the members already sent go again, not appended."""
    open_send_to(display)
    display.run("xdotool", "mousemove", *(str(v) for v in machine), "click", "1")
    display.wait_window(NUMBER_DIALOG)
    display.settle()
    if anew:
        display.run("xdotool", "mousemove", *(str(v) for v in APPEND_BOX), "click", "1")
        # The number is typed into its field, which the click on the box took the focus from.
        display.run("xdotool", "mousemove", *(str(v) for v in NUMBER_FIELD), "click", "1")
        display.settle()
    shot(display, "number")
    display.key("ctrl+a")
    display.type(number)
    display.key("Return")
    display.wait_gone(NUMBER_DIALOG)


def told(display, name):
    """The transfer's box, looked at and confirmed."""
    display.wait_window(TRANSFER_BOX, seconds=120)
    display.settle()
    shot(display, name)
    display.key("Return")
    display.wait_gone(TRANSFER_BOX)


def check_pieces(pieces):
    """The K1 file's pieces, each read by its grammar: one for each member part, with a member's extents."""
    if len(pieces) < 40:
        fail("the machine file holds %d pieces, not one for each member part" % len(pieces))
    for piece in pieces:
        hundegger_reader.check_piece(piece)
        # The first house's timber: sections of 3 cm (the ridge cleats' boards) to 40 cm, members of
        # 30 cm to 15 m (tenths of a mm).
        if (piece.count != 1 or not 300 <= piece.height <= 4000 or not 300 <= piece.width <= 4000
                or not 3000 <= piece.length <= 150000):
            fail("piece %d has extents that are no member's: %r" % (piece.number, vars(piece)))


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
    editor_script(session)
    send_to(display, HUNDEGGER_K1, "7")
    machine = os.path.join(output, "00007.BVN")
    wait_until(lambda: os.path.exists(machine), 300, "the machine file 00007.BVN did not appear")
    # The settings' defaults start the maker's program from c:\K1, which is not there: the user hears
    # so, and the files stay.
    told(display, "program-missing")
    if sorted(os.listdir(output)) != ["00007.BVN", "00007.TXT"]:
        fail("the data folder holds %s instead of the machine file and its report" % os.listdir(output))
    project, pieces = hundegger_reader.read(machine)
    if project != "unbenannt1":
        fail("the machine file does not begin with the project's name: %r" % project)
    check_pieces(pieces)
    with open(os.path.join(output, "00007.TXT"), "rb") as f:
        report = f.read().decode("cp1252")
    if not report.startswith("Bauvorhaben: unbenannt1\r\n"):
        fail("the report does not name the project")
    # Every cut of the hipped roof's members is one the recognisers know.
    if "Nicht behandelte endliche Schnitte" in report:
        fail("the report has cuts no recogniser took: %r" % report)
    if glob.glob(os.path.join(session.home, ".cache", "Tamrol", "KONVERT*")):
        fail("the conversion file was left behind")
    # Hundegger P8 / P10: number 1 names 001.BV in its own data folder.
    p10_output = os.path.join(session.home, "p10")
    os.mkdir(p10_output)
    p10_settings(session, p10_output)
    send_to(display, HUNDEGGER_P10, "1", anew=True)
    data = os.path.join(p10_output, "001.BV")
    wait_until(lambda: os.path.exists(data), 300, "the data file 001.BV did not appear")
    told(display, "wekp-missing")
    if sorted(os.listdir(p10_output)) != ["001.BV", "001.TXT"]:
        fail("the P8/P10 data folder holds %s instead of the data file and its report" % os.listdir(p10_output))
    header, members = data_file(data)
    if header != "001    unbenannt1 KormoTamrol Version  xxx ":
        fail("the data file does not begin with the project's name: %r" % header)
    check_members(members)
    if not session.alive():
        fail("the program ended during the transfer")
    # The house was never saved: the program asks, and No leaves it unsaved.
    display.key("alt+F4")
    display.wait_window(SAVE_QUESTION)
    display.run("xdotool", "mousemove", *(str(v) for v in NO), "click", "1")
    session.wait_end()
    return ("File > Send to machine: no timber told; Hundegger K1 / K2 with number 7 wrote 00007.BVN with "
            "%d pieces in the K1 layout and its report, no conversion file left; Hundegger P8 / P10 with number 1 "
            "wrote 001.BV with %d members" % (len(pieces), len(members)))


if __name__ == "__main__":
    run(__doc__, main)
