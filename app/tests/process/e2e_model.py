"""The end-to-end session's house as the program saved it: saved by the user's own commands (File >
Save As the first time, Ctrl+S after it) and read back by the tests' tool `tam_auszug` of the build
tree, which reads a project file as File > Open reads it, without the start-up that computes it
again: the members with their names (as the numbering gives them), kinds, measures and machinings,
the stored objects by class, and the store's dump."""

import json
import os
import re
import subprocess
import time

import first_house as fh
from desktop import fail

NAME = "erstes-haus.tam"
KIND_IDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "sprache", "common", "ids",
                        "MemberKindIds.h")
SAVE_TIMEOUT = 120


def data_folder(session):
    """The user's data folder, where projects and their lists are kept."""
    return os.path.join(session.home, ".local", "share", "Tamrol", "DATEN")


def shot(display, step, name):
    """A screenshot of the screen at rest, left in the working folder as end-to-end-<step>-<name>.png."""
    display.settle()
    display.screenshot(os.path.join(os.getcwd(), "end-to-end-%s-%s.png" % (step, name)))


def shooter(step):
    """shot for one step: a function of the display and the picture's name."""
    return lambda display, name: shot(display, step, name)


def kind_ids():
    """The member kinds' text ids (the extract's "kind") by their names in the language library's header."""
    with open(KIND_IDS) as header:
        return {m.group(1): int(m.group(2)) for m in re.finditer(r"#define (IDS_KIND_\w+) (\d+)", header.read())}


class House:
    def __init__(self, session, build_tree):
        self._session = session
        self._tool = os.path.join(build_tree, "bin", "tam_auszug")
        self.name = NAME
        self.path = os.path.join(data_folder(session), NAME)
        leaks = os.path.join(os.path.dirname(__file__), "..", "..", "..", "platform", "tests", "ToolkitLeaks.supp")
        self._env = dict(os.environ, LSAN_OPTIONS="suppressions=" + os.path.abspath(leaks))

    def save(self, display):
        """The project saved into the user's data folder; answers once the file is written anew."""
        before = os.stat(self.path).st_mtime_ns if os.path.exists(self.path) else None
        if before is None:
            fh.save_as(display, self.name)
        else:
            display.wait_window("^Kormo Tamrol - " + re.escape(self.name))
            display.key("ctrl+s")
        deadline = time.monotonic() + SAVE_TIMEOUT
        while not os.path.exists(self.path) or os.stat(self.path).st_mtime_ns == before:
            if time.monotonic() > deadline:
                fail("the project was not saved to " + self.path)
            time.sleep(0.2)
        display.settle()

    def _tool_output(self, *arguments):
        result = subprocess.run([self._tool, *arguments], capture_output=True, env=self._env)
        if result.returncode != 0:
            fail("tam_auszug %s failed: %s" % (" ".join(arguments), result.stderr.decode("cp1252", "replace")))
        return result.stdout.decode("cp1252")

    def extract(self, display):
        """Saves the project and answers what the file holds: {"members": [...], "classes": {...}}."""
        self.save(display)
        return json.loads(self._tool_output(self.path))

    def dump(self, path):
        """The store's dump of a project file, one line each."""
        return self._tool_output("--dump", path).splitlines()
