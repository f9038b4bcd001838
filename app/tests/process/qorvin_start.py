#!/usr/bin/env python3
"""The timber-list program as a user meets it: the installed Qorvin under Xvfb with a window manager
and a fresh home folder, started with a list, driven by keys and clicks. The list must open in its
window, after the timber settings it asks for first, left by Escape; Data > Quality class texts opens its dialog, where Backspace takes back what was typed and
Escape leaves a text that another class has without a word; Data > Sender opens the address book,
which it says it could not load until one has been confirmed, where a new address typed with a slip taken back by Backspace is applied as the list's sender, and
Data > Address, left by Escape, keeps the book as it was; File > Printer Setup opens the printer
manager over the list printers; File > Export offers the Hundegger export disabled beside the HWS
file and the HTML page; Data > Cutting class texts opens the cut classes; Settings > Units (columns) shows the widths in centimetres with one decimal, Alt+I
opens the sort criteria, Alt+O the column to sort by, F10 the sums and Settings > Fonts the font
chooser; Alt+F4 ends the program, which leaves its master data and its profile, with the columns,
in the main program's user folders. Screenshots are left in the working
folder (qorvin-*.png).

Usage: qorvin_start.py BUILD_TREE (a configured and built tree)."""

import os
import shutil
import time

from desktop import fail, run, wait_until

FRAME_TITLE = "^halle.HLZ - Qorvin$"
DIALOG_TITLE = "^Qualitätsklassen$"
PRESETS_TITLE = "^Voreinstellungen$"
CUT_CLASSES_TITLE = "^Schnittklassen$"
BOOK_TITLE = "^Adressbuch$"
NOT_YET_TITLE = "^Qorvin$"
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main(session):
    pictures = os.getcwd()
    display = session.display
    lists = os.path.join(session.home, "Listen")
    os.mkdir(lists)
    shutil.copy(os.path.join(SOURCE, "model", "tests", "data", "transfer", "halle.HLZ"), lists)
    program = os.path.join(session.installation, "lib", "Tamrol", "Qorvin")
    session.launch([program, os.path.join(lists, "halle.HLZ")])
    # A list with timber asks for the timber settings first; Escape keeps them.
    display.wait_window(PRESETS_TITLE, 120)
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-preferences.png"))
    display.key("Escape")
    display.wait_gone(PRESETS_TITLE)
    wait_until(lambda: display.windows(FRAME_TITLE), 120, "the list's window does not open")
    display.wait_window(FRAME_TITLE)
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-list.png"))

    # A menu opened by its key, then the menu so many to the left of it, its item so many down.
    # Alt+T optimises and Alt+D sorts: the Data and File menus are reached from Settings.
    def menu_item(menu_key, downs, lefts=0):
        display.key(menu_key)
        time.sleep(0.5)
        for _ in range(lefts):
            display.key("Left")
            time.sleep(0.2)
        for _ in range(downs):
            display.key("Down")
        display.key("Return")

    def class_texts():
        menu_item("alt+e", 0, lefts=1)
        dialog = display.wait_window(DIALOG_TITLE)
        display.settle()
        # Into the class's text, after its last letter.
        display.click(dialog, 300, 53)
        display.key("End")
        return dialog

    # A letter typed and taken back renames nothing: OK keeps the class "I".
    class_texts()
    display.type("x")
    display.key("BackSpace")
    display.screenshot(os.path.join(pictures, "qorvin-class-texts.png"))
    display.key("Return")
    display.wait_gone(DIALOG_TITLE)
    classes = os.path.join(session.home, ".local", "share", "Tamrol", "DATEN", "GCLASS.ASC")
    wait_until(lambda: os.path.exists(classes), 10, "OK does not write the classes")
    with open(classes, "rb") as f:
        if b"Ix" in f.read():
            fail("Backspace did not take the letter back")

    # Another class's text ("II"), left by Escape: the dialog closes without a word.
    class_texts()
    display.type("I")
    display.key("Escape")
    display.wait_gone(DIALOG_TITLE)
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-after-escape.png"))
    if display.windows("^Fehler!$"):
        fail("Escape told of the text another class has")

    # The address book's dialog units in pixels (the dialog's font): 1.5 across, 1.625 down.
    def unit_point(dialog, x, y):
        return dialog, round(x * 1.5), round(y * 1.625)

    # Data > Sender: a new address, a slip taken back, applied as the list's sender.
    # No book yet: it says so until the first confirmed book has made the file.
    menu_item("alt+e", 8, lefts=1)
    display.wait_window("^Dateifehler$")
    display.key("Return")
    book_dialog = display.wait_window(BOOK_TITLE)
    display.settle()
    display.click(*unit_point(book_dialog, 32, 211))  # New
    display.click(*unit_point(book_dialog, 190, 51))  # the name
    display.type("Holzbau Bergx")
    display.key("BackSpace")
    display.screenshot(os.path.join(pictures, "qorvin-address-book.png"))
    display.click(*unit_point(book_dialog, 140, 211))  # Apply
    display.wait_gone(BOOK_TITLE)
    book = os.path.join(session.home, ".local", "share", "Tamrol", "DATEN", "ADRESSEN.DAT")
    wait_until(lambda: os.path.exists(book), 10, "Apply does not write the address book")
    with open(book, "rb") as f:
        written = f.read()
    if b"Holzbau Berg" not in written or b"Bergx" in written:
        fail("the book does not hold the address as typed and corrected")

    # Data > Address: a change to the name left by Escape; the book stays as it was.
    menu_item("alt+e", 9, lefts=1)
    book_dialog = display.wait_window(BOOK_TITLE)
    display.settle()
    display.click(*unit_point(book_dialog, 190, 51))
    display.key("End")
    display.type(" Nord")
    display.key("Escape")
    display.wait_gone(BOOK_TITLE)
    display.settle()
    with open(book, "rb") as f:
        if f.read() != written:
            fail("Escape changed the address book")

    # The sender goes into the list with Save.
    display.key("ctrl+s")
    list_file = os.path.join(lists, "halle.HLZ")
    wait_until(lambda: b"Holzbau Berg" in open(list_file, "rb").read(), 10,
               "the list saved does not name its sender")

    # File > Printer Setup, below New, Open, Save, Save As, Attach, Import, Export, Print and Page
    # setup, reached from the Settings menu, four to its right, none of its items chosen yet.
    menu_item("alt+e", 10, lefts=4)
    display.wait_window("^Druckereinrichtung$")
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-printer-setup.png"))
    display.key("Escape")
    display.wait_gone("^Druckereinrichtung$")

    # File > Export, below Import: its submenu opened, then closed again.
    display.key("alt+e")
    time.sleep(0.5)
    for _ in range(4):
        display.key("Left")
        time.sleep(0.2)
    for _ in range(7):
        display.key("Down")
    display.key("Right")
    time.sleep(0.5)
    display.screenshot(os.path.join(pictures, "qorvin-export-menu.png"))
    display.key("Escape")
    display.key("Escape")
    display.key("Escape")
    display.settle()

    # Data > Cutting class texts, below Quality class texts.
    menu_item("alt+e", 1, lefts=1)
    display.wait_window(CUT_CLASSES_TITLE)
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-cut-classes.png"))
    display.key("Escape")
    display.wait_gone(CUT_CLASSES_TITLE)

    # Settings > Units (columns): the widths in centimetres with one decimal.
    menu_item("alt+e", 0)
    units = display.wait_window("^Spalteneinstellungen$")
    display.settle()
    # Its dialog units in pixels: 1.75 across, 1.625 down.
    display.click(units, round(21 * 1.75), round(47 * 1.625))  # cm
    display.click(units, round(63 * 1.75), round(47 * 1.625))  # 1 decimal
    display.screenshot(os.path.join(pictures, "qorvin-column-settings.png"))
    display.key("Return")
    display.wait_gone("^Spalteneinstellungen$")
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-list-in-cm.png"))

    # Alt+I: the sort criteria; Escape leaves them.
    display.key("alt+i")
    display.wait_window("^Sortiermakro$")
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-sort-macro.png"))
    display.key("Escape")
    display.wait_gone("^Sortiermakro$")

    # Alt+O: the list sorted by the grid's column, the description.
    display.key("alt+o")
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-sorted.png"))

    # F10: the sums.
    display.key("F10")
    display.wait_window("^Summen$")
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-sums.png"))
    display.key("Escape")
    display.wait_gone("^Summen$")

    # Settings > Fonts > Font, sums: the font chooser with its effects; Escape keeps the font.
    menu_item("alt+e", 3)
    time.sleep(0.5)
    for _ in range(6):
        display.key("Down")
    display.key("Return")
    display.wait_window("^Schriftart$")
    display.settle()
    display.screenshot(os.path.join(pictures, "qorvin-font.png"))
    display.key("Escape")
    display.wait_gone("^Schriftart$")

    # The sort changed the list: closing asks to save it, and Return saves it.
    display.key("alt+F4")
    display.wait_window(NOT_YET_TITLE)
    display.key("Return")
    session.wait_end()
    profile = os.path.join(session.home, ".config", "Tamrol", "INITS", "QORVIN.INI")
    with open(profile, "rb") as f:
        written = f.read()
    if b"ResVersion=3" not in written:
        fail("the profile lacks the resource version")
    if b"Column4=4,70,1,0,1,2,1,Breite" not in written:
        fail("the profile lacks the width column in centimetres with one decimal")


if __name__ == "__main__":
    run(__doc__, main)
