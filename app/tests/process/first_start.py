#!/usr/bin/env python3
"""The main program's first start as a new user meets it: the real process under Xvfb with a window
manager (Openbox), a fresh home folder and an installation made by the install target, made
read-only, driven by keys. The first-steps dialog must come up over the main window and take the
keys; Escape closes it; the main window is maximised, as no placement of it was kept; Alt+F4 ends the
program. The installation must be as it was installed (the program writes only into the user's
folders, which the first start seeds). Screenshots are left in the working folder
(first-start-*.png).

Usage: first_start.py BUILD_TREE (a configured and built tree)."""

import os

from desktop import fail, run, wait_until

FIRST_STEPS_TITLE = "^Tamrol$"


def tree_state(folder):
    """Every file and folder below the folder with its size and modification time."""
    state = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            state[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return state


def main(session):
    pictures = os.getcwd()
    display = session.display
    installed = tree_state(session.installation)
    frame = session.start()

    def dialogs():
        return [w for w in display.windows(FIRST_STEPS_TITLE)
                if "WM_TRANSIENT_FOR(WINDOW)" in display.xprop("-id", str(w), "WM_TRANSIENT_FOR")]

    dialog = wait_until(dialogs, 120, "no first-steps dialog")[0]
    # The window manager stacks and focuses once both are mapped.
    wait_until(lambda: display.active_window() == dialog, 10, "the first-steps dialog does not have the focus")
    stacking = display.root_windows("_NET_CLIENT_LIST_STACKING")
    display.screenshot(os.path.join(pictures, "first-start-dialog.png"))
    if stacking.index(dialog) < stacking.index(frame):
        fail("the first-steps dialog lies behind the main window")

    display.key("Escape")
    wait_until(lambda: not dialogs(), 10, "Escape does not close the first-steps dialog")
    state = display.xprop("-id", str(frame), "_NET_WM_STATE")
    display.screenshot(os.path.join(pictures, "first-start-main.png"))
    if "_NET_WM_STATE_MAXIMIZED_VERT" not in state or "_NET_WM_STATE_MAXIMIZED_HORZ" not in state:
        fail("the main window is not maximised: " + state.strip())

    display.run("xdotool", "windowactivate", "--sync", str(frame))
    display.key("alt+F4")
    session.wait_end()
    if tree_state(session.installation) != installed:
        fail("the program changed its installation")
    for seeded in (".config/Tamrol/INITS/TAMROL.INI", ".local/share/Tamrol/DATEN"):
        if not os.path.exists(os.path.join(session.home, seeded)):
            fail("the first start did not make " + seeded)
    return ("the first start from a read-only installation: the first-steps dialog over the main window, the main "
            "window maximised, the user's folders seeded, the installation unchanged")


if __name__ == "__main__":
    run(__doc__, main)
