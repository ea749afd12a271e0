"""Idle CPU use of the trainer under Xvfb, where the buffer swap does not wait for a display
refresh: the frame loop with its pacing against the same loop without it (the benchmark switch
RANGEDRILL_BENCH_UNPACED, which leaves the loop to the swap interval alone), in one run.

    bench/idle_bench.py <rangedrill> <data file> [rounds] [seconds] [renderer threads]

Each round starts the trainer once paced and once unpaced (in alternating order) in two scenes,
the loaded trainer with one table dealt and the loading screen's failure lines (a missing data
file: the cheapest frame it draws), each under its own Xvfb with an empty HOME, waits for a
second of frames, and then measures over `seconds` (default 5): the CPU time of the trainer (all
its threads, Mesa's renderer threads included) and of its Xvfb, and the frames it swapped (its
report lines). The paced run then also measures the same while its window is minimized
(WM_STATE iconic). Medians over the rounds (default 3); the ratios are paced / unpaced. Mesa
chooses its own number of renderer threads unless the last argument sets one (LP_NUM_THREADS).
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2e  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
SCENES = {"table": "one table dealt", "failure": "loading failure screen"}


def cpu_seconds(pid):
    """User and system CPU time of a process, all its threads, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(trainer, xvfb, seconds):
    """(trainer cores, Xvfb cores, frames a second) over the next `seconds`."""
    first = trainer.latest()
    wall, cpu, server = time.monotonic(), cpu_seconds(trainer.proc.pid), cpu_seconds(xvfb.pid)
    deadline = wall + seconds
    while time.monotonic() < deadline:
        time.sleep(0.05)
    wall = time.monotonic() - wall
    cpu = cpu_seconds(trainer.proc.pid) - cpu
    server = cpu_seconds(xvfb.pid) - server
    frames = trainer.latest().n - first.n
    return cpu / wall, server / wall, frames / wall


def wait_quiet(trainer, quiet=0.5):
    """Until no frame has come for `quiet` seconds (the frame in flight when the window was
    minimized is done)."""
    last, since = trainer.latest().n, time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.05)
        if trainer.latest().n != last:
            last, since = trainer.latest().n, time.monotonic()


def one_run(index, data, scene, paced, seconds, threads):
    label = f"{scene}_{'paced' if paced else 'unpaced'}"
    if paced:
        os.environ.pop("RANGEDRILL_BENCH_UNPACED", None)
    else:
        os.environ["RANGEDRILL_BENCH_UNPACED"] = "1"
    with e2e.Session(f"idle_bench_{label}_{index}", renderer_threads=threads) as s:
        if scene == "table":
            trainer = s.start(data, label=label)
            trainer.wait_window()
            trainer.wait_loaded()
            s.xdotool("mousemove", "5", "1075")  # out of the table: hovering pauses its timer
        else:  # the loading screen's failure lines: the cheapest frame the trainer draws
            trainer = s.start(os.path.join(s.tmp, "missing.enc"), label=label)
            trainer.wait_window()
            trainer.wait_frame(what="a first frame")
        start = trainer.latest()
        trainer.wait_frame(lambda f: f.ms >= start.ms + 1000, what="a second of frames")
        idle = measure(trainer, s.xvfb, seconds)
        minimized = None
        if paced:
            trainer.set_minimized(True)
            wait_quiet(trainer)
            minimized = measure(trainer, s.xvfb, seconds)
            trainer.set_minimized(False)
        trainer.close_request()
        trainer.wait_exit()
    os.environ.pop("RANGEDRILL_BENCH_UNPACED", None)
    return idle, minimized


def main():
    e2e.run_isolated()
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    binary, data = sys.argv[1], os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 5.0
    threads = int(sys.argv[5]) if len(sys.argv) > 5 else None
    os.environ["RANGEDRILL_BIN"] = os.path.abspath(binary)
    os.environ.setdefault("RANGEDRILL_ARTIFACTS",
                          os.path.join(os.path.dirname(os.path.abspath(binary)), "..",
                                       "artifacts", "bench"))
    if not os.path.isfile(data):
        print(f"idle_bench: no data file {data}: run scripts/setup first")
        return 1
    results = {}  # (scene, mode) -> list of (trainer cores, Xvfb cores, frames a second)
    for i in range(rounds):
        for scene in SCENES:
            order = ("paced", "unpaced") if i % 2 == 0 else ("unpaced", "paced")
            for mode in order:
                idle, mini = one_run(i, data, scene, mode == "paced", seconds, threads)
                results.setdefault((scene, mode), []).append(idle)
                if mini is not None:
                    results.setdefault((scene, "minimized"), []).append(mini)

    def med(scene, mode, k):
        return statistics.median(r[k] for r in results[(scene, mode)])

    def total(scene, mode):
        return med(scene, mode, 0) + med(scene, mode, 1)

    print(f"idle trainer under Xvfb, {rounds} rounds of {seconds:.0f} s, medians (renderer "
          f"threads: {threads or 'Mesa default'}; {os.cpu_count()} cores)")
    print(f"  {'':40s} {'trainer cores':>14s} {'Xvfb cores':>11s} {'frames/s':>9s}")
    for scene in SCENES:
        for mode in ("unpaced", "paced", "minimized"):
            name = f"{SCENES[scene]}, {mode}"
            print(f"  {name:40s} {med(scene, mode, 0):14.2f} {med(scene, mode, 1):11.2f} "
                  f"{med(scene, mode, 2):9.1f}")
    for scene in SCENES:
        print(f"  {SCENES[scene]}: paced / unpaced CPU (trainer and Xvfb) "
              f"{total(scene, 'paced') / total(scene, 'unpaced'):.2f}, minimized / unpaced "
              f"{total(scene, 'minimized') / total(scene, 'unpaced'):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
