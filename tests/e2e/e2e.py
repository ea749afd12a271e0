"""End-to-end harness: runs the real trainer under its own Xvfb with its own HOME.

Each test file builds a Session, starts the trainer, drives it with xdotool, closes it with a
real WM_DELETE_WINDOW client message or a signal and checks the files it wrote. The harness
keeps everything it starts in a private PID namespace when the machine allows one (so nothing is
left running, and trainers of other test runs on the machine do not count as "another copy"),
and kills whatever is still alive when the session ends.

Nothing here waits a fixed time. The trainer runs with RANGEDRILL_STARTUP_REPORT set and reports
every frame it swaps, every answer it takes and every pause of its drawing on stderr (see
trainer/app/startup_report.h); the harness waits for those states: a key or a click taken in, an
answer counted, a window size, then the trainer idle (or two further frames while something on
screen moves) for the screen to show it. The trainer draws only when something changes, so a
wait for "the next frame" is a wait for a state instead. The deadlines are long enough for the software
renderer on a busy two-core machine and cost nothing when the machine is quick.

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

import numpy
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


def asset_folder():
    """The repository's asset folder, which the trainer in the build folder finds by itself."""
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                          "assets"))


class HeldAssets:
    """Holds the trainer's loader before it starts: the trainer (with its report on) reads the
    named pipe RANGEDRILL_HOLD_LOADER names to its end first, so until release() closes the
    pipe the data is certainly not loaded, whatever the machine's speed, and the frame loop shows
    the loading screen. `path` is the asset folder to pass (the repository's own); the pipe goes
    to every trainer the session starts from now on."""

    def __init__(self, session):
        self.path = asset_folder()
        self.pipe = os.path.join(session.tmp, "hold_loader")
        os.mkfifo(self.pipe)
        session.hold_loader = self.pipe
        self.session = session
        self.released = False

    def release(self):
        """Lets the loader go on: the pipe is opened (which waits for the loader's own open,
        already waiting) and closed, which ends it."""
        if self.released:
            return
        self.released = True
        self.session.hold_loader = None  # trainers started later are not held
        with open(self.pipe, "wb"):
            pass


# ---- The close dialog of failed saves ---------------------------------------------------------

CLOSE_DIALOG_BORDER = (217, 89, 77)
CLOSE_DIALOG_RETRY = (102, 77, 153)
CLOSE_DIALOG_QUIT = (115, 41, 41)


def close_dialog_buttons(screen):
    """Centres of "Retry" and "Quit without saving" of the close dialog, or None while it is not
    drawn: the two buttons side by side in the lower part of the dialog's frame."""
    w, h = screen.width, screen.height
    frame = screen.bounding_box(CLOSE_DIALOG_BORDER, (w // 4, h // 4, 3 * w // 4, 3 * h // 4),
                                tolerance=10)
    if frame is None:
        return None
    x0, y0, x1, y1 = frame
    lower = (x0 + 4, y0 + (y1 - y0) * 2 // 3, x1 - 4, y1 - 4)
    retry = screen.bounding_box(CLOSE_DIALOG_RETRY, lower, tolerance=8)
    quit_ = screen.bounding_box(CLOSE_DIALOG_QUIT, lower, tolerance=8)
    if retry is None or quit_ is None or retry[2] >= quit_[0]:
        return None
    return (((retry[0] + retry[2]) // 2, (retry[1] + retry[3]) // 2),
            ((quit_[0] + quit_[2]) // 2, (quit_[1] + quit_[3]) // 2))


def click_to_close(session, trainer, position):
    """A click that ends the program: there are no frames after it to wait for."""
    trainer.move_mouse(*position)
    session.xdotool("click", "1")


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


# ---- Deadlines ---------------------------------------------------------------------------------
# Generous enough for Mesa's software renderer on a busy two-core machine, where one frame of the
# 1920 x 1080 window can take a second: a wait ends as soon as its state is seen, so a long
# deadline costs nothing when the machine is quick.

FRAME_TIMEOUT = 60.0    # one awaited frame state (a key seen, an answer, a window size)
WINDOW_TIMEOUT = 60.0   # the window of a starting program
LOADED_TIMEOUT = 120.0  # the first frame with the tables
EXIT_TIMEOUT = 60.0     # the closing sequence after a close request or a signal
TEST_TIMEOUT = 300      # the whole test (RANGEDRILL_E2E_TIMEOUT overrides it)

POLL = 0.02  # seconds between two looks at a report or a screen

MODIFIERS = {"ctrl", "control", "shift", "alt", "super", "meta",
             "control_l", "control_r", "shift_l", "shift_r", "alt_l", "alt_r", "super_l",
             "super_r"}


# ---- Screens -----------------------------------------------------------------------------------

class Screenshot:
    """Root-window pixels, read straight from the X server (fast enough to catch short
    screens); saved as PNG through ImageMagick."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data
        # Blue, green, red, pad per pixel, as the X server sends them.
        self.array = numpy.frombuffer(data, dtype=numpy.uint8).reshape(height, width, 4)

    def pixel(self, x, y):
        b, g, r = (int(v) for v in self.array[y, x, :3])
        return (r, g, b)

    def mask(self, colour, box, tolerance=12):
        """Boolean array over box (x0, y0, x1, y1), clipped to the screen: the pixels within
        `tolerance` per channel of colour. Its origin is the clipped box's top-left corner."""
        x0, y0, x1, y1 = box
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(self.width, x1), min(self.height, y1)
        if x1 <= x0 or y1 <= y0:
            return numpy.zeros((0, 0), dtype=bool)
        area = self.array[y0:y1, x0:x1, :3].astype(numpy.int16)
        target = numpy.array((colour[2], colour[1], colour[0]), dtype=numpy.int16)
        return numpy.all(numpy.abs(area - target) <= tolerance, axis=2)

    def count_colour(self, colour, box, tolerance=12):
        """Pixels within `tolerance` per channel of colour inside box (x0, y0, x1, y1)."""
        return int(numpy.count_nonzero(self.mask(colour, box, tolerance)))

    def bounding_box(self, colour, box, tolerance=6):
        """(x0, y0, x1, y1) of the pixels of a colour inside box (inclusive), or None."""
        found = self.mask(colour, box, tolerance)
        if not found.any():
            return None
        ys, xs = numpy.nonzero(found)
        bx, by = max(0, box[0]), max(0, box[1])
        return [bx + int(xs.min()), by + int(ys.min()), bx + int(xs.max()), by + int(ys.max())]

    def save(self, path):
        ppm = path[:-4] + ".ppm"
        with open(ppm, "wb") as out:
            out.write(b"P6 %d %d 255\n" % (self.width, self.height))
            out.write(self.array[:, :, 2::-1].tobytes())
        subprocess.run(["convert", ppm, path], check=True)
        os.remove(ppm)


# ---- What a program reports --------------------------------------------------------------------

REPORT_PREFIXES = ("rangedrill-startup:", "rangedrill-frame:", "rangedrill-answer:",
                   "rangedrill-window:", "rangedrill-windows:", "rangedrill-restore:",
                   "rangedrill-idle:")


class Frame:
    """One "rangedrill-frame:" line: what the frame just swapped held."""

    def __init__(self, fields):
        self.n = int(fields["n"])
        self.ms = float(fields["ms"])
        self.loaded = fields["loaded"] == "1"
        self.window = tuple(int(v) for v in fields["window"].split("x"))
        self.tables = int(fields["tables"])
        self.awaiting = int(fields["awaiting"])
        self.answers = int(fields["answers"])
        self.keys = int(fields["keys"])
        self.clicks = int(fields["clicks"])
        self.mouse = tuple(int(v) for v in fields["mouse"].split(","))

    def __repr__(self):
        return (f"frame {self.n} at {self.ms:.0f} ms: loaded={int(self.loaded)} "
                f"window={self.window} tables={self.tables} awaiting={self.awaiting} "
                f"answers={self.answers} keys={self.keys} clicks={self.clicks} "
                f"mouse={self.mouse}")


class Idle:
    """One "rangedrill-idle:" line: after frame n nothing needed a further frame, and frame n is
    on the screen. wake_ms: when a deadline draws the next frame (None: only input will)."""

    def __init__(self, fields):
        self.n = int(fields["n"])
        self.ms = float(fields["ms"])
        wake = float(fields["wake-ms"])
        self.wake_ms = None if wake < 0 else wake

    def __repr__(self):
        wake = "no deadline" if self.wake_ms is None else f"wake in {self.wake_ms:.0f} ms"
        return f"idle after frame {self.n} at {self.ms:.0f} ms, {wake}"


def parse_fields(line, prefix):
    return dict(item.split("=", 1) for item in line[len(prefix):].split() if "=" in item)


class Report:
    """The report lines of one program's stderr, read as the file grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = b""
        self.text = ""
        self.frames = []
        self.answers = []  # dicts of the "rangedrill-answer:" lines
        self.idles = []  # Idle of the "rangedrill-idle:" lines
        self.messages = []  # every other line: what a user would see on the terminal

    def update(self):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            chunk = f.read()
        if not chunk:
            return
        self.offset += len(chunk)
        data = self.pending + chunk
        complete, _, self.pending = data.rpartition(b"\n")
        if not complete and not _:
            return
        text = (complete + b"\n").decode("utf-8", "replace")
        self.text += text
        for line in text.splitlines():
            if line.startswith("rangedrill-frame:"):
                self.frames.append(Frame(parse_fields(line, "rangedrill-frame:")))
            elif line.startswith("rangedrill-answer:"):
                self.answers.append(parse_fields(line, "rangedrill-answer:"))
            elif line.startswith("rangedrill-idle:"):
                self.idles.append(Idle(parse_fields(line, "rangedrill-idle:")))
            elif not line.startswith(REPORT_PREFIXES):
                self.messages.append(line)


# ---- Session -----------------------------------------------------------------------------------

class Session:
    """One test's world: a temporary HOME, an Xvfb display of its own, the programs started in
    it. Use as a context manager; everything is stopped on exit."""

    def __init__(self, name, screen="1920x1080x24", dpi=None, renderer_threads=2):
        self.name = name
        self.screen = screen
        self.dpi = dpi
        # Mesa's software renderer starts a thread per core; two per program keep parallel
        # tests from crowding each other out on a many-core machine, as they are on a two-core
        # one. None leaves Mesa's own choice (the benchmarks).
        self.renderer_threads = renderer_threads
        self.binary = os.path.abspath(os.environ["RANGEDRILL_BIN"])
        self.artifacts = os.path.join(os.environ["RANGEDRILL_ARTIFACTS"], name)
        self.tmp = tempfile.mkdtemp(prefix=f"rangedrill-e2e-{name}-")
        self.home = os.path.join(self.tmp, "home")
        os.makedirs(self.home)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.hold_loader = None  # a named pipe the loader reads to its end first (HeldAssets)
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
        deadline = time.monotonic() + WINDOW_TIMEOUT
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
        if self.renderer_threads is not None:
            env.setdefault("LP_NUM_THREADS", str(self.renderer_threads))
        if self.hold_loader is not None:
            env["RANGEDRILL_HOLD_LOADER"] = self.hold_loader
        return env

    def start(self, *args, label="trainer", binary=None, title=WINDOW_TITLE, env=None):
        """Starts the trainer (or another program of ours that reports the same way, such as the
        view gallery: `binary`, with its window `title`) with the given command-line
        arguments; `env` adds environment variables (such as a benchmark switch)."""
        trainer = Trainer(self, list(args), label, binary or self.binary, title, env)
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

    def wait_screen(self, probe, timeout=FRAME_TIMEOUT, what="the expected screen"):
        """Grabs the screen until probe(shot) returns something true; returns that value. Fails
        naming `what` when the deadline passes (the last screen is saved beside the test)."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.grab()
            value = probe(shot)
            if value:
                return value
            if time.monotonic() >= deadline:
                shot.save(os.path.join(self.artifacts, "timed_out.png"))
                raise TestFailure(f"{what} not seen within {timeout:.0f} s "
                                  "(last screen: timed_out.png)")
            time.sleep(POLL)

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env(), check=True)


class Trainer:
    """A started program and what it reports on stderr. Every wait here is for a state the
    program reports (a frame line, an answer line, a window, its exit), with the deadlines
    above."""

    def __init__(self, session, args, label, binary, title, env=None):
        self.session = session
        self.label = label
        self.title = title
        self.stderr_path = os.path.join(session.artifacts, f"{label}.stderr")
        self.stderr_file = open(self.stderr_path, "w")
        environment = session.env()
        environment.update(env or {})
        self.proc = subprocess.Popen([binary] + args, env=environment, cwd=session.tmp,
                                     stdout=subprocess.DEVNULL, stderr=self.stderr_file)
        self.report = Report(self.stderr_path)
        self.window = None
        self.started = time.monotonic()

    # ---- Reading the report ------------------------------------------------------------------

    def stderr(self):
        self.report.update()
        return self.report.text

    def messages(self):
        """The lines on stderr that are not report lines."""
        self.report.update()
        return list(self.report.messages)

    def answers(self):
        """The answer lines so far, as dicts (n, scenario, answer, correct)."""
        self.report.update()
        return list(self.report.answers)

    def latest(self):
        """The newest frame line, or None before the first frame."""
        self.report.update()
        return self.report.frames[-1] if self.report.frames else None

    def frames(self):
        self.report.update()
        return list(self.report.frames)

    def idles(self):
        """The idle lines so far (Idle: the trainer stopped drawing after frame n)."""
        self.report.update()
        return list(self.report.idles)

    def alive(self):
        return self.proc.poll() is None

    def wait_frame(self, condition=lambda f: True, newer_than=None, timeout=FRAME_TIMEOUT,
                   what=None):
        """The first frame for which condition(frame) holds, looking from the newest frame
        reported so far on (or from the first frame after frame number `newer_than`); fails
        naming `what` and the last frame when none comes within the deadline."""
        deadline = time.monotonic() + timeout
        self.report.update()
        index = max(0, len(self.report.frames) - 1) if newer_than is None else 0
        while True:
            self.report.update()
            frames = self.report.frames
            while index < len(frames):
                frame = frames[index]
                index += 1
                if (newer_than is None or frame.n > newer_than) and condition(frame):
                    return frame
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} while "
                                f"waiting for {what or 'a frame'}:\n{self.tail()}")
            if time.monotonic() >= deadline:
                last = frames[-1] if frames else "no frame at all"
                raise TestFailure(f"{self.label}: {what or 'the awaited frame'} not seen within "
                                  f"{timeout:.0f} s; last: {last}")
            time.sleep(POLL)

    def _wait_report(self, probe, what, timeout=FRAME_TIMEOUT):
        """Until probe() (which reads self.report) returns something true; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            self.report.update()
            value = probe()
            if value:
                return value
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} while "
                                f"waiting for {what}:\n{self.tail()}")
            if time.monotonic() >= deadline:
                frames, idles = self.report.frames, self.report.idles
                raise TestFailure(f"{self.label}: {what} not seen within {timeout:.0f} s; last: "
                                  f"{frames[-1] if frames else 'no frame at all'}, "
                                  f"{idles[-1] if idles else 'never idle'}")
            time.sleep(POLL)

    def settle(self, frames=2):
        """Until the screen shows the state of the last report. The trainer draws only when
        something changes: after input it draws the frames the input causes, and once nothing
        needs a further frame it reports itself idle with its last frame on the screen; that
        report, for the newest frame or a later one, ends the wait. While something on screen
        keeps moving (a timer bar, a pulse) it ends once `frames` more frames were swapped:
        input seen in frame n takes effect in the drawing of frame n + 1, which the X server
        holds once frame n + 2 is reported (each frame begins with a round trip to the server).
        Returns the last frame."""
        latest = self.latest()
        start = latest.n if latest else 0

        def settled():
            if any(i.n >= start for i in reversed(self.report.idles[-4:])):
                return self.report.frames[-1] if self.report.frames else True
            later = [f for f in self.report.frames[-(frames + 2):] if f.n >= start + frames]
            return later[0] if later else None

        return self._wait_report(settled, f"the trainer idle or {frames} more frames after "
                                          f"frame {start}")

    def wait_idle(self, timeout=FRAME_TIMEOUT):
        """Until the trainer reports that it stopped drawing with its newest frame (or a later
        one) on screen; returns that Idle. For screens where nothing moves by itself."""
        latest = self.latest()
        start = latest.n if latest else 0
        return self._wait_report(
            lambda: next((i for i in reversed(self.report.idles) if i.n >= start), None),
            f"the trainer idle after frame {start}", timeout)

    def tail(self, lines=20):
        return "\n".join(self.stderr().splitlines()[-lines:])

    def wait_line(self, marker, timeout=LOADED_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            text = self.stderr()
            if marker in text:
                return text
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} while waiting "
                                f"for {marker!r}:\n{self.tail()}")
            time.sleep(POLL)
        raise TestFailure(f"{self.label}: {marker!r} not seen after {timeout} s:\n{self.tail()}")

    def wait_loaded(self, timeout=LOADED_TIMEOUT):
        """Until the tables, with their first hands dealt, are on screen (and the frames that
        follow the first loaded frame drawn: see settle)."""
        self.wait_frame(lambda f: f.loaded and f.tables > 0 and f.awaiting > 0, timeout=timeout,
                        what="a loaded frame with dealt tables")
        self.settle()

    # ---- The window --------------------------------------------------------------------------

    def _owns(self, window):
        """Whether the X window belongs to this process (by _NET_WM_PID, which GLFW sets; a
        window without it counts as ours)."""
        x = self.session.x
        prop = window.get_full_property(x.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        return prop is None or not prop.value or int(prop.value[0]) == self.proc.pid

    def wait_window(self, timeout=WINDOW_TIMEOUT):
        x = self.session.x
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} before its "
                                f"window appeared:\n{self.tail()}")
            for child in x.screen().root.query_tree().children:
                try:
                    name = child.get_wm_name()
                    mapped = child.get_attributes().map_state == X.IsViewable
                    if name == self.title and mapped and self._owns(child):
                        self.window = child
                        return child
                except Exception:  # the window went away while we looked
                    continue
            time.sleep(POLL)
        raise TestFailure(f"{self.label}: no window titled {self.title!r} after {timeout} s")

    def focus(self):
        self.session.xdotool("windowfocus", "--sync", str(self.window.id))

    def set_minimized(self, minimized):
        """Sets the window's WM_STATE as a window manager does when it iconifies the window or
        brings it back (the test screens have no window manager)."""
        x = self.session.x
        state = x.intern_atom("WM_STATE")
        self.window.change_property(state, state, 32, [3 if minimized else 1, 0])
        x.sync()

    # ---- Input, each waited for until the program has taken it in ----------------------------

    def keys(self, *names, pause=None):
        """Presses the keys one after another; each is sent once the one before has been seen by
        the GUI, and the call returns when the last one's effect is on screen. (`pause` is
        accepted from older callers and not needed.)"""
        del pause
        for name in names:
            count = len([part for part in name.split("+") if part.lower() not in MODIFIERS])
            before = self.latest()
            seen = before.keys if before else 0
            self.session.xdotool("key", name)
            self.wait_frame(lambda f, want=seen + count: f.keys >= want,
                            what=f"the key {name!r} taken in")
        self.settle()

    def window_position(self):
        x = self.session.x
        root = x.screen().root
        where = self.window.translate_coords(root, 0, 0)
        return -where.x, -where.y

    def move_mouse(self, x, y):
        """Moves the pointer to screen position (x, y) and waits until the GUI has it there
        (or, outside the window, until the GUI has lost it)."""
        wx, wy = self.window_position()
        latest = self.latest()
        width, height = latest.window if latest else (0, 0)
        inside = 0 <= x - wx < width and 0 <= y - wy < height
        want = (x - wx, y - wy) if inside else (-1, -1)
        self.session.xdotool("mousemove", str(x), str(y))
        self.wait_frame(lambda f: f.mouse == want, what=f"the pointer at {want} in the window")
        self.settle()  # a frame drawn with the pointer there: what it hovers knows it

    def click(self, x, y, button=1):
        """Moves the pointer to screen position (x, y), clicks there once the GUI has the
        pointer there, and returns once the click is seen and its effect is on screen."""
        self.move_mouse(x, y)
        clicks = self.latest().clicks
        self.session.xdotool("click", str(button))
        self.wait_frame(lambda f: f.clicks > clicks, what=f"the click at ({x}, {y}) taken in")
        self.settle()

    # ---- Closing -----------------------------------------------------------------------------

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

    def wait_exit(self, timeout=EXIT_TIMEOUT):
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


def answer_hands(trainer, count, key="r"):
    """Answers `count` hands with the Raise/3B hotkey (it answers in every scenario type) and
    deals the next one with Next (manual advance is on in a fresh run). Each answer is waited
    for in the trainer's report, so every hand counted here is in its records."""
    for i in range(count):
        ready = trainer.wait_frame(lambda f: f.awaiting > 0, what=f"hand {i + 1} dealt")
        trainer.keys(key)
        trainer.wait_frame(lambda f: f.answers > ready.answers,
                           what=f"hand {i + 1} answered with {key!r}")
        trainer.keys("space")
    if count:
        trainer.wait_frame(lambda f: f.awaiting > 0, what="the hand after the last answer")


def wait_until(probe, timeout=FRAME_TIMEOUT, interval=POLL):
    """Calls probe() until it returns something true or the time is up; returns its last value.
    Under load the trainer may need several frames to show the effect of a key or a click, so
    screen checks after an input should poll rather than look once."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def wait_for_file(path, timeout=FRAME_TIMEOUT):
    return wait_until(lambda: os.path.exists(path), timeout)


def main(test):
    """Runs test() in isolation with a global deadline; prints the outcome."""
    run_isolated()
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(
        TestFailure("test timed out")))
    signal.alarm(int(os.environ.get("RANGEDRILL_E2E_TIMEOUT", str(TEST_TIMEOUT))))
    started = time.monotonic()
    try:
        test()
    except TestFailure as failure:
        log(f"FAILED: {failure}")
        sys.exit(1)
    finally:
        signal.alarm(0)
    log(f"passed in {time.monotonic() - started:.1f} s")
