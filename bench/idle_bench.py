"""Idle CPU use of the trainer under Xvfb, where the buffer swap does not wait for a display
refresh: the frame loop that draws only when something changes, against the continuous loop
(the benchmark switch RANGEDRILL_BENCH_CONTINUOUS, which draws every frame at the refresh rate
as the loop did before it waited for events), in one run.

    bench/idle_bench.py <rangedrill> <data file> [rounds] [seconds] [renderer threads]

Scenes, each run under its own Xvfb with an empty HOME, the pointer outside the tables:
  table     one table dealt, no decision timer: nothing moves
  timer     one table dealt with the decision timer on (30 s, the longest the settings window
            offers): its bar shrinks by a pixel every 30 s / its width
  clock     one table dealt after hands answered (and Next pressed) up to a wrong answer: the
            session clock runs, a new second every second, and the streak box is at rest
  streak    the same up to a right answer: the leading pip of the streak box pulses
  loading   the loading screen, held at 0 % (the loader waits in a named-pipe logo): nothing moves
  minimized the dealt table of `table` with its window minimized (WM_STATE iconic), against the
            continuous loop's dealt table
Each round starts every scene once in each loop (in alternating order), waits until the trainer
is idle (or for a second of frames where something moves) and measures over `seconds`
(default 5) the CPU time of the trainer (all its threads, Mesa's renderer threads included) and
of its Xvfb, and the frames it swapped. Medians over the rounds (default 3); the ratios are the
scene's CPU (trainer and Xvfb) against the continuous loop's. Mesa chooses its own number of
renderer threads unless the last argument sets one (LP_NUM_THREADS).

Targets where nothing moves (table, loading, minimized): at most 0.02 cores (trainer and Xvfb
together) and at least 20 times below the continuous loop. A missed target is printed and the
exit code is 1.
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2e  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
SCENES = {
    "table": "one table dealt, no timer",
    "timer": "one table dealt, decision timer on",
    "clock": "one table dealt, session clock running",
    "streak": "one table dealt, streak of 1 or more",
    "loading": "loading screen",
    "minimized": "dealt table, window minimized",
}
STILL = ("table", "loading", "minimized")  # the scenes in which nothing moves
MAX_CORES = 0.02
MIN_FACTOR = 20.0
CONTINUOUS = {"RANGEDRILL_BENCH_CONTINUOUS": "1"}
TIMER_SETTINGS = "PLO6SET4\n30\n0\n1\n551 548 563 569 524 565 \n"


def cpu_seconds(pid):
    """CPU time of a process, all its threads, in seconds: the scheduler's nanosecond run times
    of its threads where the kernel keeps them (an idle trainer uses less than the 10 ms clock
    ticks of its user and system times show), else those times."""
    try:
        total = 0
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        return total / 1e9
    except (OSError, ValueError, IndexError):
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


def settle(trainer, continuous, moving):
    """Until the scene is in its steady state: the trainer idle, or a second of frames (of the
    trainer's clock: the idle trainer with a running session clock draws one a second)."""
    if continuous or moving:
        start = trainer.latest()
        trainer.wait_frame(lambda f: f.ms >= start.ms + 1000, what="a second of frames")
    else:
        trainer.wait_idle()


def one_run(index, data, scene, continuous, seconds, threads):
    """Measures one scene in one loop; the dealt table's run also measures minimized."""
    label = f"{scene}_{'continuous' if continuous else 'on_demand'}"
    env = CONTINUOUS if continuous else {}
    results = {}
    with e2e.Session(f"idle_bench_{label}_{index}", renderer_threads=threads) as s:
        held = None
        if scene == "loading":
            held = e2e.HeldAssets(s)
            trainer = s.start(data, held.path, label=label, env=env)
            trainer.wait_window()
            trainer.wait_frame(what="the loading screen")
        else:
            if scene == "timer":
                os.makedirs(s.data_folder)
                with open(s.data_path("settings.dat"), "w", newline="\n") as f:
                    f.write(TIMER_SETTINGS)
            trainer = s.start(data, label=label, env=env)
            trainer.wait_window()
            trainer.wait_loaded()
        s.xdotool("mousemove", "5", "1075")  # off the table: holding or hovering it is input
        if scene in ("clock", "streak"):
            trainer.focus()
            want = "1" if scene == "streak" else "0"
            for _ in range(40):  # each answer is right or wrong by the hand dealt
                e2e.answer_hands(trainer, 1)
                if trainer.answers()[-1]["correct"] == want:
                    break
            trainer.wait_frame(lambda f: f.mouse == (5, 1075), what="the pointer off the table")
        settle(trainer, continuous, scene in ("timer", "streak"))
        results[scene] = measure(trainer, s.xvfb, seconds)
        if scene == "table" and not continuous:
            trainer.set_minimized(True)
            wait_quiet(trainer)
            results["minimized"] = measure(trainer, s.xvfb, seconds)
            trainer.set_minimized(False)
        trainer.close_request()
        if held is not None:
            held.release()  # the loader ends its load before the trainer closes
        trainer.wait_exit()
    return results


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
    results = {}  # (scene, loop) -> list of (trainer cores, Xvfb cores, frames a second)
    for i in range(rounds):
        for scene in ("table", "timer", "clock", "streak", "loading"):
            order = (False, True) if i % 2 == 0 else (True, False)
            for continuous in order:
                loop = "continuous" if continuous else "on demand"
                for name, value in one_run(i, data, scene, continuous, seconds, threads).items():
                    results.setdefault((name, loop), []).append(value)

    def med(scene, loop, k):
        return statistics.median(r[k] for r in results[(scene, loop)])

    def total(scene, loop):
        return med(scene, loop, 0) + med(scene, loop, 1)

    def baseline(scene):
        return "table" if scene == "minimized" else scene

    print(f"idle trainer under Xvfb, {rounds} rounds of {seconds:.0f} s, medians (renderer "
          f"threads: {threads or 'Mesa default'}; {os.cpu_count()} cores, load average "
          f"{os.getloadavg()[0]:.1f})")
    print(f"  {'':52s} {'trainer cores':>14s} {'Xvfb cores':>11s} {'frames/s':>9s}")
    for scene in SCENES:
        loops = ("continuous", "on demand") if scene != "minimized" else ("on demand",)
        for loop in loops:
            name = f"{SCENES[scene]}, {loop}"
            print(f"  {name:52s} {med(scene, loop, 0):14.4f} {med(scene, loop, 1):11.4f} "
                  f"{med(scene, loop, 2):9.1f}")
    missed = []
    for scene in SCENES:
        cores = total(scene, "on demand")
        base = total(baseline(scene), "continuous")
        ratio = cores / base if base > 0 else 0.0
        line = (f"  {SCENES[scene]}: {cores:.4f} cores (trainer and Xvfb), on demand / "
                f"continuous {ratio:.4f}")
        if scene in STILL:
            line += f" ({1 / ratio:.0f} x below)" if ratio > 0 else " (nothing measurable)"
            if cores > MAX_CORES:
                missed.append(f"{SCENES[scene]}: {cores:.3f} cores, more than {MAX_CORES}")
            if ratio * MIN_FACTOR > 1.0:
                missed.append(f"{SCENES[scene]}: only {1 / ratio:.1f} x below the continuous "
                              f"loop, not {MIN_FACTOR:.0f} x")
        print(line)
    for miss in missed:
        print(f"TARGET MISSED: {miss}")
    if not missed:
        print(f"targets met: where nothing moves at most {MAX_CORES} cores and at least "
              f"{MIN_FACTOR:.0f} x below the continuous loop")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
