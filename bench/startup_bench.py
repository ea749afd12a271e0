"""Start-up benchmark of the trainer against an empty GLFW + OpenGL 3.3 window.

    bench/startup_bench.py <rangedrill> <empty_window> <data file> [runs]

Each run starts a program under its own Xvfb with an empty HOME (a first start of the trainer)
and times, from just before the process is started, the arrival of the lines it prints on
stderr: the trainer's first frame and first frame after loading (RANGEDRILL_STARTUP_REPORT),
and the empty window's one cleared and swapped frame. The two programs run interleaved, so a
busy machine slows both alike, and the result is given as ratios to the empty window. Mesa's
software renderer is held to two threads (LP_NUM_THREADS=2), so the figure holds on a shared
machine. Medians over the runs; peak resident memory is the largest of the runs.
"""

import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2e  # noqa: E402

TARGET_LOADED_RATIO = 2.5
TARGET_RSS_MB = 250.0
DEADLINE_S = 60.0


class TimedLines:
    """Reads a process's stderr on a thread and keeps each line with its monotonic arrival time."""

    def __init__(self, stream):
        self.lines = []
        self.cond = threading.Condition()
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for raw in iter(stream.readline, b""):
            now = time.monotonic()
            with self.cond:
                self.lines.append((now, raw.decode("utf-8", "replace")))
                self.cond.notify_all()
        with self.cond:
            self.lines.append((time.monotonic(), None))  # end of the stream
            self.cond.notify_all()

    def wait_for(self, marker, timeout=DEADLINE_S):
        """(arrival time, line) of the first line containing marker."""
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                for when, line in self.lines:
                    if line is None:
                        raise RuntimeError(f"the program ended before printing {marker!r}:\n"
                                           + "".join(l for _, l in self.lines if l))
                    if marker in line:
                        return when, line
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError(f"{marker!r} not printed within {timeout} s")
                self.cond.wait(left)


def start(session, argv):
    env = dict(session.env(), LP_NUM_THREADS="2")
    started = time.monotonic()
    proc = subprocess.Popen(argv, env=env, cwd=session.tmp, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    return started, proc, TimedLines(proc.stderr)


def run_empty(index, binary):
    with e2e.Session(f"startup_bench_empty_{index}") as s:
        started, proc, lines = start(s, [binary])
        when, _ = lines.wait_for("empty-window: first-frame")
        proc.wait(DEADLINE_S)
        return (when - started) * 1000.0


def run_trainer(index, binary, data):
    with e2e.Session(f"startup_bench_trainer_{index}") as s:
        started, proc, lines = start(s, [binary, data])
        first_at, _ = lines.wait_for("first-frame-ms=")
        loaded_at, line = lines.wait_for("loaded-frame-ms=")
        rss_kb = int(re.search(r"peak-rss-kb=([0-9]+)", line).group(1))
        proc.send_signal(signal.SIGTERM)
        proc.wait(DEADLINE_S)
        return (first_at - started) * 1000.0, (loaded_at - started) * 1000.0, rss_kb / 1024.0


def main():
    e2e.run_isolated()
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    trainer, empty, data = (os.path.abspath(arg) for arg in sys.argv[1:4])
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 11
    os.environ.setdefault("RANGEDRILL_BIN", trainer)
    os.environ.setdefault("RANGEDRILL_ARTIFACTS",
                          os.path.join(os.path.dirname(os.path.abspath(trainer)), "..",
                                       "artifacts", "bench"))
    if not os.path.isfile(data):
        print(f"startup_bench: no data file {data}: run scripts/setup first")
        return 1
    empty_ms, first_ms, loaded_ms, rss_mb = [], [], [], []
    for i in range(runs):
        # Alternate which program goes first, so neither always meets a warmer cache.
        order = (0, 1) if i % 2 == 0 else (1, 0)
        for which in order:
            if which == 0:
                empty_ms.append(run_empty(i, empty))
            else:
                first, loaded, rss = run_trainer(i, trainer, data)
                first_ms.append(first)
                loaded_ms.append(loaded)
                rss_mb.append(rss)
    empty_med = statistics.median(empty_ms)
    first_med = statistics.median(first_ms)
    loaded_med = statistics.median(loaded_ms)
    ratio = loaded_med / max(empty_med, 0.1)
    print(f"data file: {data} ({os.path.getsize(data) / 1e6:.1f} MB); {runs} interleaved runs "
          f"each, medians; software renderer on 2 threads")
    print(f"  empty GLFW window: process start -> first frame  : {empty_med:8.1f} ms")
    print(f"  trainer: process start -> first frame            : {first_med:8.1f} ms "
          f"= {first_med / max(empty_med, 0.1):.2f} x empty window")
    print(f"  trainer: process start -> first loaded frame     : {loaded_med:8.1f} ms "
          f"= {ratio:.2f} x empty window")
    print(f"  trainer: peak resident memory                    : {max(rss_mb):8.1f} MB")
    print(f"  targets: loaded frame <= {TARGET_LOADED_RATIO} x empty window "
          f"{'met' if ratio <= TARGET_LOADED_RATIO else 'MISSED'}, peak memory <= "
          f"{TARGET_RSS_MB:.0f} MB {'met' if max(rss_mb) <= TARGET_RSS_MB else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
