"""Start-up benchmark of the launcher against an empty SDL window.

    bench/launcher_bench.py <empty_sdl_window> [runs]     (environment as for the launcher's
                                                             end-to-end tests)

Each run starts a program on one Xvfb screen (1920 x 1080) and times, from just before the
process is started, the moment its 320 x 320 splash shows the splash colour near its top-left
corner, read from the X server every millisecond or so. The launcher makes its connectivity probe
to a local HTTPS server first, as at every start. The two programs run interleaved, so a busy
machine slows both alike; the result is the median of each and their ratio.
"""

import os
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "launcher"))
import launcher_e2e as le  # noqa: E402
from Xlib import X  # noqa: E402

TARGET_MS = 300.0
DEADLINE_S = 30.0


def time_to_splash(session, argv, cwd):
    root = session.x.screen().root
    started = time.monotonic()
    proc = subprocess.Popen(argv, env=session.env(), cwd=cwd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        while time.monotonic() - started < DEADLINE_S:
            pixels = root.get_image(804, 384, 4, 4, X.ZPixmap, 0xFFFFFFFF).data
            if all(abs(pixels[i + 2 - c] - le.SPLASH_BACKGROUND[c]) <= 1
                   for i in range(0, 64, 4) for c in range(3)):
                return (time.monotonic() - started) * 1000.0
            if proc.poll() is not None:
                raise RuntimeError(f"{argv[0]} ended with {proc.returncode} before its splash")
            time.sleep(0.001)
        raise RuntimeError(f"{argv[0]}: no splash within {DEADLINE_S} s")
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        # The next run starts on a bare screen.
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            pixels = root.get_image(804, 384, 4, 4, X.ZPixmap, 0xFFFFFFFF).data
            if not any(pixels[i] for i in range(0, 64, 4)):
                break
            time.sleep(0.01)


def main():
    empty = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with le.LauncherSession("launcher_bench") as s:
        launcher = os.path.join(s.tree, "BWTrainer")
        time_to_splash(s, [empty], s.work)  # warm the caches of both once
        time_to_splash(s, [launcher], s.work)
        ours, base = [], []
        for _ in range(runs):
            base.append(time_to_splash(s, [empty], s.work))
            ours.append(time_to_splash(s, [launcher], s.work))
        launcher_ms = statistics.median(ours)
        empty_ms = statistics.median(base)
        print(f"runs: {runs}")
        print(f"empty SDL window, start to splash: median {empty_ms:.1f} ms "
              f"(range {min(base):.1f}-{max(base):.1f})")
        print(f"launcher, start to splash:         median {launcher_ms:.1f} ms "
              f"(range {min(ours):.1f}-{max(ours):.1f})")
        print(f"ratio launcher / empty window: {launcher_ms / empty_ms:.2f}")
        verdict = "met" if launcher_ms < TARGET_MS else "NOT met"
        print(f"target start to splash under {TARGET_MS:.0f} ms: {verdict}")


if __name__ == "__main__":
    le.e2e.run_isolated()
    main()
