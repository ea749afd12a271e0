"""End-to-end harness: runs the real trainer under its own Xvfb with its own HOME.

Each test file builds a Session, starts the trainer, drives it with xdotool, closes it with a
real WM_DELETE_WINDOW client message or a signal and checks the files it wrote. The harness
keeps everything it starts in a private PID namespace when the machine allows one (so nothing is
left running, and trainers of other test runs on the machine do not count as "another copy"),
and kills whatever is still alive when the session ends.

Configuration (set by tests/e2e/CMakeLists.txt):
  RANGEDRILL_BIN        the trainer executable
  RANGEDRILL_DATA       the release data file; a test file is written when it does not exist
  RANGEDRILL_ARTIFACTS  folder for screenshots and logs (one sub-folder per test)
"""

import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay, protocol

WINDOW_TITLE = "Brasswick - Rangedrill v3.1.1"
USER_FOLDER = ".Brasswick Rangedock"
ISOLATED_MARK = "RANGEDRILL_E2E_ISOLATED"

# Colours of the loading screen (8-bit RGB as the screen shows them).
TITLE_PURPLE = (161, 73, 255)
ERROR_RED = (255, 77, 77)
SUBTITLE_GREY = (179, 179, 191)
BAR_BACKGROUND = (34, 10, 59)
BAR_FILL = (142, 44, 233)
BACKGROUND = (21, 20, 22)

# Colours of the training views (8-bit RGB as the screen shows them).
FOLD = (56, 61, 77)          # answer buttons: (0.22, 0.24, 0.30)
PASSIVE = (41, 97, 92)       # (0.16, 0.38, 0.36)
AGGRESSIVE = (128, 71, 56)   # (0.50, 0.28, 0.22)
CORRECT = (38, 191, 89)
WRONG = (217, 51, 51)
OPENER_PLATE = (160, 70, 30)
CALLER_PLATE = (40, 90, 160)
COUNT_SIGN = (180, 160, 220)  # enabled minus and plus of the table-count control


class TestFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def log(message):
    print(f"[e2e {time.strftime('%H:%M:%S')}] {message}", flush=True)


# ---- Isolation ---------------------------------------------------------------------------------

def run_isolated():
    """Re-runs the calling test inside a new PID and mount namespace (with its own /proc) when it
    is not already in one. When the namespace cannot be made the test runs as it is."""
    if os.environ.get(ISOLATED_MARK) == "1" or shutil.which("unshare") is None:
        return
    base = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        base[1:1] = ["--user", "--map-root-user"]
    probe = subprocess.run(base + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if probe.returncode != 0:
        log("no private PID namespace available; running without isolation")
        return
    env = dict(os.environ, **{ISOLATED_MARK: "1"})
    result = subprocess.run(base + [sys.executable] + sys.argv, env=env)
    sys.exit(result.returncode)


# ---- Data files --------------------------------------------------------------------------------

RANKS = "23456789TJQKA"


def write_test_data_file(path):
    """A valid hand-rank file (used only while the release file is not there): two suited
    three-card groups per class, percentiles rising with the row, over 600,000 rows and
    10 MiB."""
    rng = random.Random(6)
    triples = []
    for a in range(13):
        for b in range(a + 1, 13):
            for c in range(b + 1, 13):
                triples.append(RANKS[c] + RANKS[b] + RANKS[a])
    rows = 660_000
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="ascii", newline="\n") as out:
        lines = []
        for i in range(rows):
            g1 = triples[rng.randrange(len(triples))]
            g2 = triples[rng.randrange(len(triples))]
            lines.append(f"{i + 1}\t[{g1}][{g2}]\t{rng.choice((4, 12, 24))}.0\t"
                         f"{100.0 * (i + 1) / rows:.6f}\n")
        out.write("".join(lines))
    os.replace(tmp, path)


def data_file():
    """The release data file when set-up produced it, else a test file made once per build."""
    release = os.environ.get("RANGEDRILL_DATA", "")
    if release and os.path.isfile(release) and os.path.getsize(release) > 10_485_760:
        return release
    cache = os.path.join(os.path.dirname(os.environ["RANGEDRILL_ARTIFACTS"]), "e2e_data")
    os.makedirs(cache, exist_ok=True)
    path = os.path.join(cache, "handranks_test.enc")
    if not os.path.exists(path):
        write_test_data_file(path)
    return path


# ---- User files --------------------------------------------------------------------------------

def read_first_line(path):
    with open(path, "rb") as f:
        return f.readline().rstrip(b"\n").decode("ascii", "replace")


def version_of(path):
    """The version token a user file starts with (freq_stats.dat puts its row count beside it)."""
    return read_first_line(path).split(" ")[0]


def history_records(path):
    """The records of history.dat as (time, scenario id, hand text) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    check(len(data) >= 12, f"{path}: only {len(data)} bytes")
    magic, version, count = struct.unpack_from("<4sii", data, 0)
    check(magic == b"HIS6" and version == 1, f"{path}: header {magic!r} version {version}")
    records = []
    for i in range(count):
        offset = 12 + 48 * i
        check(offset + 48 <= len(data), f"{path}: record {i} of {count} is cut short")
        when, scenario = struct.unpack_from("<qi", data, offset)
        hand = data[offset + 12:offset + 24].rstrip(b"\0").decode("ascii", "replace")
        records.append((when, scenario, hand))
    return records


def progress_ratings(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    check(lines[0] == "PLO6v5", f"{path}: version line {lines[0]!r}")
    return [float(v) for v in lines[1:5]]


def session_rows(path):
    """sessions.csv as a list of dicts (header checked)."""
    with open(path, encoding="ascii") as f:
        lines = [line for line in f.read().split("\n") if line]
    header = "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms"
    check(lines and lines[0] == header, f"{path}: header {lines[:1]!r}")
    rows = []
    for line in lines[1:]:
        fields = line.split(",")
        check(len(fields) == 8, f"{path}: row {line!r}")
        rows.append(dict(zip(header.split(","), fields)))
    return rows


# ---- Screens -----------------------------------------------------------------------------------

class Screenshot:
    """Root-window pixels, read straight from the X server (fast enough to catch short
    screens); saved as PNG through ImageMagick."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 4
        b, g, r = self.data[i], self.data[i + 1], self.data[i + 2]
        return (r, g, b)

    def count_colour(self, colour, box, tolerance=12):
        """Pixels within `tolerance` per channel of colour inside box (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = box
        n = 0
        for y in range(max(0, y0), min(self.height, y1)):
            row = y * self.width
            for x in range(max(0, x0), min(self.width, x1)):
                i = (row + x) * 4
                if (abs(self.data[i + 2] - colour[0]) <= tolerance
                        and abs(self.data[i + 1] - colour[1]) <= tolerance
                        and abs(self.data[i] - colour[2]) <= tolerance):
                    n += 1
        return n

    def save(self, path):
        ppm = path[:-4] + ".ppm"
        with open(ppm, "wb") as out:
            out.write(b"P6 %d %d 255\n" % (self.width, self.height))
            rgb = bytearray(self.width * self.height * 3)
            rgb[0::3] = self.data[2::4]
            rgb[1::3] = self.data[1::4]
            rgb[2::3] = self.data[0::4]
            out.write(rgb)
        subprocess.run(["convert", ppm, path], check=True)
        os.remove(ppm)


# ---- Session -----------------------------------------------------------------------------------

class Session:
    """One test's world: a temporary HOME, an Xvfb display of its own, the trainers started in it.
    Use as a context manager; everything is stopped on exit."""

    def __init__(self, name, screen="1920x1080x24", dpi=None):
        self.name = name
        self.screen = screen
        self.dpi = dpi
        self.binary = os.path.abspath(os.environ["RANGEDRILL_BIN"])
        self.artifacts = os.path.join(os.environ["RANGEDRILL_ARTIFACTS"], name)
        self.tmp = tempfile.mkdtemp(prefix=f"rangedrill-e2e-{name}-")
        self.home = os.path.join(self.tmp, "home")
        os.makedirs(self.home)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.xvfb = None
        self.display_name = None
        self.x = None
        self.trainers = []

    @property
    def data_folder(self):
        return os.path.join(self.home, USER_FOLDER, "trainer_data")

    def data_path(self, name):
        return os.path.join(self.data_folder, name)

    def __enter__(self):
        self.start_xvfb()
        return self

    def __exit__(self, *exc):
        for trainer in self.trainers:
            trainer.kill()
        if self.x is not None:
            self.x.close()
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def start_xvfb(self):
        # Xvfb picks a free display number itself and writes it to the pipe.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten",
             "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.artifacts, "xvfb.log"), "w"))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        check(number.strip().isdigit(), "Xvfb did not report its display")
        self.display_name = ":" + number.strip().decode()
        self.x = xdisplay.Display(self.display_name)
        if self.dpi is not None:
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {self.dpi}\n".encode(),
                           env=self.env(), check=True)
        log(f"{self.name}: Xvfb on {self.display_name}, HOME {self.home}")

    def env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("WINDIR", "WAYLAND_DISPLAY")}
        env.update(HOME=self.home, DISPLAY=self.display_name, RANGEDRILL_STARTUP_REPORT="1",
                   LIBGL_ALWAYS_SOFTWARE="1")
        return env

    def start(self, *args, label="trainer"):
        """Starts the trainer with the given command-line arguments."""
        trainer = Trainer(self, list(args), label)
        self.trainers.append(trainer)
        return trainer

    def grab(self, width=None, height=None):
        """The screen's top-left width x height pixels (the whole screen by default); small
        grabs are quick enough to catch a screen that shows for a fraction of a second."""
        root = self.x.screen().root
        geometry = root.get_geometry()
        width = width or geometry.width
        height = height or geometry.height
        image = root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Screenshot(width, height, image.data)

    def screenshot(self, name):
        """Saves the whole screen with ImageMagick's import; returns the path."""
        path = os.path.join(self.artifacts, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.env(), check=True)
        return path

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env(), check=True)


class Trainer:
    def __init__(self, session, args, label):
        self.session = session
        self.label = label
        self.stderr_path = os.path.join(session.artifacts, f"{label}.stderr")
        self.stderr_file = open(self.stderr_path, "w")
        self.proc = subprocess.Popen([session.binary] + args, env=session.env(),
                                     cwd=session.tmp, stdout=subprocess.DEVNULL,
                                     stderr=self.stderr_file)
        self.window = None
        self.started = time.monotonic()

    def stderr(self):
        self.stderr_file.flush()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def alive(self):
        return self.proc.poll() is None

    def wait_window(self, timeout=20):
        x = self.session.x
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} before its "
                                f"window appeared:\n{self.stderr()}")
            for child in x.screen().root.query_tree().children:
                try:
                    name = child.get_wm_name()
                    mapped = child.get_attributes().map_state == X.IsViewable
                except Exception:  # the window went away while we looked
                    continue
                if name == WINDOW_TITLE and mapped:
                    self.window = child
                    return child
            time.sleep(0.05)
        raise TestFailure(f"{self.label}: no window titled {WINDOW_TITLE!r} after {timeout} s")

    def wait_line(self, marker, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            text = self.stderr()
            if marker in text:
                return text
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} while waiting "
                                f"for {marker!r}:\n{text}")
            time.sleep(0.05)
        raise TestFailure(f"{self.label}: {marker!r} not seen after {timeout} s:\n{self.stderr()}")

    def wait_loaded(self, timeout=60):
        """Until the first frame after loading has been shown."""
        self.wait_line("loaded-frame-ms=", timeout)
        time.sleep(0.2)  # a few more frames: the tables deal and draw

    def focus(self):
        self.session.xdotool("windowfocus", "--sync", str(self.window.id))

    def keys(self, *names, pause=0.08):
        """Presses the keys one after another, giving the frame loop time for each."""
        for name in names:
            self.session.xdotool("key", "--delay", "30", name)
            time.sleep(pause)

    def close_request(self):
        """The window manager's close: a WM_DELETE_WINDOW client message."""
        if self.window is None:
            self.wait_window()
        x = self.session.x
        protocols = x.intern_atom("WM_PROTOCOLS")
        delete = x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event, event_mask=X.NoEventMask)
        x.flush()

    def signal(self, signum):
        self.proc.send_signal(signum)

    def wait_exit(self, timeout=20):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise TestFailure(f"{self.label} did not exit within {timeout} s")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.stderr_file.close()


def icon_sizes(session, window):
    """(width, height) of each image in the window's _NET_WM_ICON property."""
    atom = session.x.intern_atom("_NET_WM_ICON")
    prop = window.get_full_property(atom, 0)
    check(prop is not None, "the window has no icon")
    values, sizes, i = list(prop.value), [], 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        sizes.append((w, h))
        i += 2 + w * h
    return sizes


def answer_hands(trainer, count):
    """Answers `count` hands with the Raise/3B hotkey (it answers in every scenario type) and
    deals the next one with Next (manual advance is on in a fresh run)."""
    for _ in range(count):
        trainer.keys("r", "space")
    # A close request polled together with unprocessed keys would end the frame loop before
    # the GUI's input queue hands them over, so the last keys get a few frames first.
    time.sleep(0.3)


def wait_until(probe, timeout=5.0, interval=0.05):
    """Calls probe() until it returns something true or the time is up; returns its last value.
    Under load the trainer may need several frames to show the effect of a key or a click, so
    screen checks after an input should poll rather than look once."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def wait_for_file(path, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path):
            return True
        time.sleep(0.05)
    return False


def main(test):
    """Runs test() in isolation with a global deadline; prints the outcome."""
    run_isolated()
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(
        TestFailure("test timed out")))
    signal.alarm(int(os.environ.get("RANGEDRILL_E2E_TIMEOUT", "120")))
    started = time.monotonic()
    try:
        test()
    except TestFailure as failure:
        log(f"FAILED: {failure}")
        sys.exit(1)
    finally:
        signal.alarm(0)
    log(f"passed in {time.monotonic() - started:.1f} s")
