"""Step 9 of the end-to-end session: the house saved as a project file and as an archive, each chosen
by its type in Save As; the project closed (File > New) and each opened again by File > Open (the
archive asks where to unpack it). The reopened house is the same: the store's dump of the project
saved before, of the reopened project saved again under another name and of the project the archive
unpacks are identical line by line; the house's own file, opened and saved once more, holds the same
members (names, running numbers, kinds, measures, sections, machinings) and the same stored objects
by class; the 3D view of each reopened house shows what it showed before the save, within a
tolerance (SAME_VIEW).
Screenshots are left in the working folder (end-to-end-9-*.png)."""

import json
import os
import re

import e2e_model
import first_house as fh
from desktop import FRAME_TITLE, fail

SAVE_DIALOG = "^Speichern unter$"
TYPE_LIST = (1255, 969)
# The file types of Save As, in the list's order: all files, the project file, the archive.
PROJECT_TYPE = ("Home", "Down")
ARCHIVE_TYPE = ("End",)
# Two pictures of one view show the same house when at most this share of the sheet's pixels
# differs by more than DIFFERENT in a colour channel: room for the anti-aliasing of the edges and the
# marks of the pointer, none for a member more or less.
SAME_VIEW = 0.002
DIFFERENT = 48


shot = e2e_model.shooter(9)


def view_3d(display, name):
    """View > 3D view of the house; answers the sheet's picture."""
    display.menu(*fh.VIEW_3D)
    display.wait_window(FRAME_TITLE)
    shot(display, name)
    return fh.sheet(display)


def differing_share(before, after):
    """The share of the pixels whose colour differs by more than DIFFERENT in a channel."""
    if before.size != after.size:
        return 1.0
    width, height = before.size
    left, right = before.tobytes(), after.tobytes()
    differing = sum(1 for i in range(0, len(left), 3)
                    if max(abs(left[i + c] - right[i + c]) for c in range(3)) > DIFFERENT)
    return differing / (width * height)


def save_as(session, display, name, file_type):
    """File > Save As into the user's data folder, the type chosen in the type list by its keys."""
    display.menu(*fh.SAVE_AS)
    display.wait_window(SAVE_DIALOG)
    display.settle()
    display.run("xdotool", "mousemove", *(str(v) for v in TYPE_LIST), "click", "1")
    display.settle()
    display.key(*file_type, "Return")
    display.settle()
    display.run("xdotool", "mousemove", "830", "244", "click", "--repeat", "3", "1")
    display.type(name)
    display.key("Return")
    display.wait_window("^Kormo Tamrol - " + re.escape(name) + "$")
    path = os.path.join(e2e_model.data_folder(session), name)
    if not os.path.exists(path):
        fail("Save As did not write %s into the user's data folder" % name)
    return path


def close_project(display):
    """File > New closes the saved project without a question."""
    display.key("ctrl+n")
    display.wait_window("^Kormo Tamrol - unbenannt")


def same_dump(house, path, before, what):
    after = house.dump(path)
    if after != before:
        for number, (left, right) in enumerate(zip(before, after)):
            if left != right:
                fail("%s: its store's dump differs from the saved house's at line %d: %r, not %r"
                     % (what, number + 1, right[:160], left[:160]))
        fail("%s: its store's dump has %d lines, the saved house's %d" % (what, len(after), len(before)))


def members(extract):
    """The members by everything the extract tells of them, their names and running numbers
    included, in one order."""
    return sorted(json.dumps(m, sort_keys=True) for m in extract["members"])


def same_view(before, after, what):
    share = differing_share(before, after)
    if share > SAME_VIEW:
        fail("%s: the 3D view differs from the one before the save in %.2f %% of its pixels"
             % (what, 100 * share))


def step_9(session, display, house):
    before = house.extract(display)
    if not before["members"]:
        fail("the house has no members to save")
    saved = house.dump(house.path)
    picture = view_3d(display, "before")
    if len(picture.getcolors(1 << 24) or ()) < 3:
        fail("the 3D view shows no house before the save")
    base = os.path.splitext(os.path.basename(house.path))[0]
    project = save_as(session, display, base + "-9.tam", PROJECT_TYPE)
    archive = save_as(session, display, base + "-9-archiv.tac", ARCHIVE_TYPE)
    same_dump(house, project, saved, "the project saved as " + os.path.basename(project))
    close_project(display)
    # The project file, opened and saved again under another name.
    fh.open_file(display, os.path.basename(project))
    display.wait_window("^Kormo Tamrol - " + re.escape(os.path.basename(project)) + "$")
    same_view(picture, view_3d(display, "reopened"), "the reopened project")
    again = save_as(session, display, base + "-9-wieder.tam", PROJECT_TYPE)
    same_dump(house, again, saved, "the reopened project saved again")
    close_project(display)
    # The archive, unpacked where it offers: its project beside it.
    fh.open_file(display, os.path.basename(archive))
    display.wait_window(SAVE_DIALOG)
    display.key("Return")
    unpacked = base + "-9-archiv.tam"
    display.wait_window("^Kormo Tamrol - " + re.escape(unpacked) + "$")
    same_view(picture, view_3d(display, "unpacked"), "the opened archive")
    same_dump(house, os.path.join(e2e_model.data_folder(session), unpacked), saved, "the project the archive unpacks")
    # The house's own file once more, as the steps before left it, and its members read back.
    close_project(display)
    fh.open_file(display, os.path.basename(house.path))
    display.wait_window("^Kormo Tamrol - " + re.escape(os.path.basename(house.path)) + "$")
    after = house.extract(display)
    if members(after) != members(before):
        lost = sorted(set(members(before)) - set(members(after)))
        fail("the reopened house's members differ: %d of %d are not found again by name and measures,"
             " e.g. %s; instead %s"
             % (len(lost), len(before["members"]), lost[:2],
                sorted(set(members(after)) - set(members(before)))[:2]))
    if after["classes"] != before["classes"]:
        fail("the reopened house's stored objects differ by class: %r, not %r"
             % (sorted(set(after["classes"].items()) - set(before["classes"].items())),
                sorted(set(before["classes"].items()) - set(after["classes"].items()))))
    same_view(picture, view_3d(display, "house"), "the house opened again")
    return "%d members with their machinings saved as .tam and .tac and found again" % len(before["members"])
