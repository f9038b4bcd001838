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
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from PIL import Image

SCREEN = (1600, 1200)
START_TIMEOUT = 120  # a sanitized build starts slowly on a busy two-core machine


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Display:
    """An X server of its own with Openbox, and the tools that read and drive it."""

    def __init__(self, work):
        self.fbdir = os.path.join(work, "fb")
        os.mkdir(self.fbdir)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", self.fbdir,
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.wait(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"),
                  10, "Openbox did not take the screen")

    def run(self, *args):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        return result.stdout

    def xprop(self, *args):
        return self.run("xprop", *args)

    def windows(self, name):
        return [int(w) for w in self.run("xdotool", "search", "--onlyvisible", "--name", name).split()]

    def root_windows(self, atom):
        """The window ids of a root property that lists windows, in its order."""
        text = self.xprop("-root", atom)
        if "#" not in text:
            return []
        return [int(w.strip(), 16) for w in text.split("#", 1)[1].split(",")]

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def screenshot(self, path):
        """The screen as the X server's frame buffer holds it (XWD), written as a PNG."""
        with open(os.path.join(self.fbdir, "Xvfb_screen0"), "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
        if bits_per_pixel != 32:
            fail("unexpected frame buffer of %d bits a pixel" % bits_per_pixel)
        pixels = data[header_size + 12 * ncolors:]
        Image.frombuffer("RGB", (width, height), pixels, "raw", "BGRX", bytes_per_line, 1).save(path)

    @staticmethod
    def wait(test, seconds, message):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if test():
                return
            time.sleep(0.2)
        fail(message)

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            process.wait(10)


def install(build_tree, work):
    """The installation the install target makes, read-only; answers its command."""
    prefix = os.path.join(work, "install")
    result = subprocess.run(["cmake", "--install", build_tree, "--prefix", prefix], capture_output=True, text=True)
    if result.returncode != 0:
        fail("the install target failed: " + result.stderr)
    for required in ("share/applications/Tamrol.desktop", "share/mime/packages/tamrol.xml",
                     "lib/Tamrol/inits/Pfade.ini", "lib/Tamrol/SpracheE.so"):
        if not os.path.exists(os.path.join(prefix, required)):
            fail("the installation lacks " + required)
    for folder, _, files in os.walk(prefix):
        for name in files + [""]:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                os.chmod(path, os.stat(path).st_mode & 0o555)
    return os.path.join(prefix, "bin", "Tamrol")


def tree_state(folder):
    """Every file and folder below the folder with its size and modification time."""
    state = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            state[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return state


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            fail(tool + " is not installed (scripts/setup.sh installs it)")
    pictures = os.getcwd()
    with tempfile.TemporaryDirectory() as work:
        program = install(sys.argv[1], work)
        installed = tree_state(os.path.join(work, "install"))
        home = os.path.join(work, "home")
        os.mkdir(home)
        display = Display(work)
        # A runtime folder of its own: the frames other test programs publish meanwhile are no running
        # instance of this user's program.
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(display.env, HOME=home, XDG_RUNTIME_DIR=runtime)
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"):
            env.pop(variable, None)
        tamrol = subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.DEVNULL)
        try:
            display.wait(lambda: display.windows("^Kormo Tamrol"), START_TIMEOUT, "no main window")
            frame = display.windows("^Kormo Tamrol")[0]

            def dialogs():
                return [w for w in display.windows("^Tamrol$")
                        if "WM_TRANSIENT_FOR(WINDOW)" in display.xprop("-id", str(w), "WM_TRANSIENT_FOR")]

            display.wait(dialogs, START_TIMEOUT, "no first-steps dialog")
            dialog = dialogs()[0]
            # The window manager stacks and focuses once both are mapped.
            display.wait(lambda: display.root_windows("_NET_ACTIVE_WINDOW") == [dialog], 10,
                         "the first-steps dialog does not have the focus")
            stacking = display.root_windows("_NET_CLIENT_LIST_STACKING")
            display.screenshot(os.path.join(pictures, "first-start-dialog.png"))
            if stacking.index(dialog) < stacking.index(frame):
                fail("the first-steps dialog lies behind the main window")

            display.key("Escape")
            display.wait(lambda: not dialogs(), 10, "Escape does not close the first-steps dialog")
            state = display.xprop("-id", str(frame), "_NET_WM_STATE")
            display.screenshot(os.path.join(pictures, "first-start-main.png"))
            if "_NET_WM_STATE_MAXIMIZED_VERT" not in state or "_NET_WM_STATE_MAXIMIZED_HORZ" not in state:
                fail("the main window is not maximised: " + state.strip())

            display.run("xdotool", "windowactivate", "--sync", str(frame))
            display.key("alt+F4")
            try:
                code = tamrol.wait(60)
            except subprocess.TimeoutExpired:
                fail("Alt+F4 does not end the program")
            if code != 0:
                fail("the program ended with %d" % code)
            if tree_state(os.path.join(work, "install")) != installed:
                fail("the program changed its installation")
            for seeded in (".config/Tamrol/INITS/TAMROL.INI", ".local/share/Tamrol/DATEN"):
                if not os.path.exists(os.path.join(home, seeded)):
                    fail("the first start did not make " + seeded)
        finally:
            if tamrol.poll() is None:
                tamrol.send_signal(signal.SIGKILL)
                tamrol.wait()
            display.close()
            # The read-only installation goes with the working folder.
            for folder, _, _ in os.walk(os.path.join(work, "install")):
                os.chmod(folder, 0o755)
    print("the first start from a read-only installation: the first-steps dialog over the main window, the main "
          "window maximised, the user's folders seeded, the installation unchanged")


if __name__ == "__main__":
    main()
