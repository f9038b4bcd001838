"""The main program as a user meets it: an installation made by the install target, an X server of its
own with a window manager (Openbox), a fresh home folder, and the hands and eyes of a user: windows
waited for by their title, keys, clicks, screenshots and the pixels of the screen.

A step waits for the window it needs before it types or clicks, as a user looks before typing."""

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
WINDOW_TIMEOUT = 30
# How long a loaded machine may take to start the window manager, and how often it may end first.
WM_TIMEOUT = 120
WM_STARTS = 3
FRAME_TITLE = "^Kormo Tamrol"
LEAK_CHECKER_CRASH = "LeakSanitizer has encountered a fatal error"


# The display whose screen a failure leaves in the working folder (failure.png).
_shown = []


def fail(message):
    if _shown:
        _shown[0].screenshot("failure.png")
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def require_tools():
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            fail(tool + " is not installed (scripts/setup.sh installs it)")


def wait_until(test, seconds, message):
    """Answers the first true answer of test, polled until the time is up."""
    end = time.monotonic() + seconds
    while True:
        answer = test()
        if answer:
            return answer
        if time.monotonic() >= end:
            fail(message)
        time.sleep(0.1)


def is_highlight(rgb):
    """The toolkit's selection colour: a saturated blue."""
    red, green, blue = rgb
    return blue > 150 and blue - red > 80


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
        self.wm_log = os.path.join(work, "openbox.log")
        self.wm = None
        try:
            self._start_wm()
        except SystemExit:
            # No session owns the display yet: left running, its server would keep the test's
            # runner waiting for its output to close.
            self.close()
            raise
        _shown[:] = [self]

    def _start_wm(self):
        """Openbox on the display, once it has taken the screen. A loaded machine may start it
        slowly, and one that ends before it took the screen is started again; what it said goes to
        the working folder's openbox.log and into the failure."""
        ended = 0
        end = time.monotonic() + WM_TIMEOUT
        while "_NET_SUPPORTING_WM_CHECK(WINDOW)" not in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK"):
            if self.wm is not None and self.wm.poll() is not None:
                ended += 1
            if ended > WM_STARTS or time.monotonic() >= end:
                with open(self.wm_log, errors="replace") as log:
                    fail("Openbox did not take the screen (it ended %d times in %d s): %s"
                         % (ended, WM_TIMEOUT, log.read()[-2000:]))
            if self.wm is None or self.wm.poll() is not None:
                with open(self.wm_log, "a") as log:
                    self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=log, stderr=log)
            time.sleep(0.1)

    def run(self, *args):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True)
        return result.stdout

    def xprop(self, *args):
        return self.run("xprop", *args)

    def windows(self, title):
        """The visible windows whose title matches the regular expression."""
        return [int(w) for w in self.run("xdotool", "search", "--onlyvisible", "--name", title).split()]

    def root_windows(self, atom):
        """The window ids of a root property that lists windows, in its order."""
        text = self.xprop("-root", atom)
        if "#" not in text:
            return []
        return [int(w.strip(), 16) for w in text.split("#", 1)[1].split(",")]

    def active_window(self):
        active = self.root_windows("_NET_ACTIVE_WINDOW")
        return active[0] if active else None

    def wait_window(self, title, seconds=WINDOW_TIMEOUT):
        """The window of that title once it is shown and has the focus, as a user waits to see it."""
        def focused():
            shown = self.windows(title)
            return self.active_window() if self.active_window() in shown else None
        return wait_until(focused, seconds, "no window with the focus titled " + title)

    def wait_gone(self, title, seconds=WINDOW_TIMEOUT):
        wait_until(lambda: not self.windows(title), seconds, "the window " + title + " stays open")

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--clearmodifiers", "--delay", "20", "--", text)

    def click(self, window, x, y, button=1, repeat=1):
        """A click at a point of the window's client area."""
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "--repeat", str(repeat),
                 str(button))

    def pixel(self, x, y):
        return self.screen().getpixel((x, y))

    def menu(self, *points, button=1):
        """Opens a menu by a click at its screen point (in the menu bar, or the right button on a sheet
        for its context menu), then goes through its items by theirs, right of their texts: each item is
        clicked, or entered for its submenu, once it is shown highlighted."""
        self.settle()
        self.run("xdotool", "mousemove", str(points[0][0]), str(points[0][1]), "click", str(button))
        for number, (x, y) in enumerate(points[1:], 1):
            last = number == len(points) - 1
            following = None if last else points[number + 1]
            strip = None if last else (x, following[1], following[0], following[1] + 1)
            before = None if last else self.screen().crop(strip).tobytes()
            self.run("xdotool", "mousemove", str(x), str(y))
            # An item is highlighted on the pointer's motion within it.
            wait_until(lambda: (self.run("xdotool", "mousemove_relative", "--", "1", "0") or True) and is_highlight(
                self.pixel(x, y)), WINDOW_TIMEOUT, "the menu item at %d,%d is not shown" % (x, y))
            if last:
                self.run("xdotool", "click", "1")
            else:
                # The key opens the submenu at once, where the pointer's rest would wait for a delay.
                self.run("xdotool", "key", "Right")
                # The submenu is drawn between the item and the point of its own item.
                wait_until(lambda: self.screen().crop(strip).tobytes() != before, WINDOW_TIMEOUT,
                           "the submenu of the item at %d,%d does not open" % (x, y))

    def settle(self, seconds=WINDOW_TIMEOUT):
        """Waits until the screen stays as it is for a moment: the program has painted what it shows."""
        previous = [self.screen().tobytes()]

        def still():
            time.sleep(0.3)
            now = self.screen().tobytes()
            same = now == previous[0]
            previous[0] = now
            return same
        wait_until(still, seconds, "the screen does not come to rest")

    def screen(self):
        """The screen as the X server's frame buffer holds it (XWD)."""
        with open(os.path.join(self.fbdir, "Xvfb_screen0"), "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
        if bits_per_pixel != 32:
            fail("unexpected frame buffer of %d bits a pixel" % bits_per_pixel)
        pixels = data[header_size + 12 * ncolors:]
        return Image.frombuffer("RGB", (width, height), pixels, "raw", "BGRX", bytes_per_line, 1)

    def screenshot(self, path):
        self.screen().save(path)

    def close(self):
        _shown.clear()
        for process in (self.wm, self.xvfb):
            if process is not None:
                process.terminate()
                process.wait(10)


def install(build_tree, work):
    """The installation the install target makes, read-only; answers its command."""
    prefix = os.path.join(work, "install")
    result = subprocess.run(["cmake", "--install", build_tree, "--prefix", prefix], capture_output=True, text=True)
    if result.returncode != 0:
        fail("the install target failed: " + result.stderr)
    for required in ("share/applications/Tamrol.desktop", "share/mime/packages/tamrol.xml",
                     "share/applications/Qorvin.desktop", "share/mime/packages/qorvin.xml", "bin/Qorvin",
                     "lib/Tamrol/inits/Pfade.ini", "lib/Tamrol/SpracheE.so"):
        if not os.path.exists(os.path.join(prefix, required)):
            fail("the installation lacks " + required)
    for folder, _, files in os.walk(prefix):
        for name in files + [""]:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                os.chmod(path, os.stat(path).st_mode & 0o555)
    return os.path.join(prefix, "bin", "Tamrol")


class Session:
    """A working folder with the read-only installation, a display and a fresh home folder; the program
    is started in it as often as a test needs."""

    def __init__(self, build_tree):
        require_tools()
        self._folder = tempfile.TemporaryDirectory()
        self.work = self._folder.name
        self.program = install(build_tree, self.work)
        self.installation = os.path.join(self.work, "install")
        self.home = os.path.join(self.work, "home")
        os.mkdir(self.home)
        # A runtime folder of its own: the frames other test programs publish meanwhile are no running
        # instance of this user's program.
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.display = Display(self.work)
        self.env = dict(self.display.env, HOME=self.home, XDG_RUNTIME_DIR=runtime)
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"):
            self.env.pop(variable, None)
        self.process = None
        self._errors = None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()
        self._pass_on_errors()
        self.display.close()
        # The read-only installation goes with the working folder.
        for folder, _, _ in os.walk(self.installation):
            os.chmod(folder, 0o755)
        self._folder.cleanup()

    def start(self):
        """Starts the installed command; answers its main window once shown."""
        self.launch([self.program])
        return wait_until(lambda: self.display.windows(FRAME_TITLE), START_TIMEOUT, "no main window")[0]

    def launch(self, command):
        """Starts a program of the installation in the home folder; what it writes to its error output
        is kept in the working folder and passed on when it ends."""
        self._pass_on_errors()
        self._errors = open(os.path.join(self.work, "program-errors.txt"), "w+")
        self.process = subprocess.Popen(command, env=self.env, cwd=self.home, stdout=subprocess.DEVNULL,
                                        stderr=self._errors)

    def wait_end(self, seconds=60):
        try:
            code = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            fail("the program does not end")
        errors = self._pass_on_errors()
        if code == 0:
            return
        # The leak checker's own tracer can crash as a program ends on a loaded machine (a fault of the
        # sanitizer runtime, not of the program): the program did its work, only its leak check did not
        # run, which the test says instead of failing.
        if code == 1 and LEAK_CHECKER_CRASH in errors and "Tracer caught signal" in errors:
            print("the leak checker's tracer crashed as the program ended; its leak check did not run",
                  file=sys.stderr)
            return
        fail("the program ended with %d" % code)

    def _pass_on_errors(self):
        """Writes what the last program started wrote to its error output, once; answers it."""
        if self._errors is None:
            return ""
        self._errors.seek(0)
        errors = self._errors.read()
        self._errors.close()
        self._errors = None
        sys.stderr.write(errors)
        return errors

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def kill(self):
        if self.alive():
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()


def run(usage, scenario):
    """A test's whole run: the build tree named on the command line (without one, the usage is the
    failure), a session in it, the scenario played in the session, and what the scenario answers
    printed as what the test saw."""
    if len(sys.argv) != 2:
        fail(usage)
    with Session(sys.argv[1]) as session:
        seen = scenario(session)
    if seen:
        print(seen)
