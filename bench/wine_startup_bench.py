"""Start-up of the Windows build under Wine against the Linux build, interleaved in one run.

    bench/wine_startup_bench.py <rangedrill> <package folder> <data file> [runs]

Each run starts one program under its own Xvfb with no user files (a first start) and times,
from just before the process is started, the arrival of its first frame after loading
(RANGEDRILL_STARTUP_REPORT): the Linux trainer, and rangedrill.exe from the Windows package under
Wine. The Wine server of the bench's prefix is kept running between runs, as Windows itself
is, so a run counts the program's own start and not Wine's. The two programs alternate, so a busy
machine slows both alike; the result is the ratio of the medians. Mesa's software renderer is
held to two threads for both.
"""

import os
import signal
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tests", "windows"))
import startup_bench  # noqa: E402
import wine  # noqa: E402
from wine import e2e  # noqa: E402


def loaded_ms(session, argv, close):
    """Milliseconds from the start of argv to its first loaded frame; then closes it."""
    started, proc, lines = startup_bench.start(session, argv)
    loaded_at, _ = lines.wait_for("loaded-frame-ms=", timeout=120)
    close(proc)
    proc.wait(60)
    return (loaded_at - started) * 1000.0


def main():
    e2e.run_isolated()
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    linux, package, data = (os.path.abspath(a) for a in sys.argv[1:4])
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    os.environ["RANGEDRILL_BIN"] = linux
    os.environ["RANGEDRILL_WINDOWS_PACKAGE"] = package
    os.environ.setdefault("RANGEDRILL_ARTIFACTS", os.path.join(os.path.dirname(linux), "..",
                                                               "artifacts", "bench"))
    prefix = os.environ["RANGEDRILL_WINE_PREFIX"]
    server = subprocess.Popen([os.environ["RANGEDRILL_WINESERVER"], "-f", "-p"],
                              env=dict(os.environ, WINEPREFIX=prefix))
    native, windows = [], []
    try:
        for i in range(runs + 1):  # the first pair warms the caches and is not counted
            order = ("linux", "windows") if i % 2 == 0 else ("windows", "linux")
            for which in order:
                with wine.WineSession(f"wine_startup_bench_{which}_{i}",
                                      keep_wine_server=True) as s:
                    if which == "linux":
                        ms = loaded_ms(s, [linux, data], lambda p: p.send_signal(signal.SIGTERM))
                    else:
                        ms = loaded_ms(s, [s.wine, s.exe, wine.windows_path(data)],
                                       lambda p: s.wine_run("taskkill", "/im", "rangedrill.exe"))
                if i > 0:
                    (native if which == "linux" else windows).append(ms)
    finally:
        server.terminate()
        server.wait()
    native_med, windows_med = statistics.median(native), statistics.median(windows)
    print(f"{runs} interleaved runs each, medians; process start -> first loaded frame; "
          f"software renderer on 2 threads")
    print(f"  Linux build                          : {native_med:8.1f} ms")
    print(f"  Windows build under Wine             : {windows_med:8.1f} ms "
          f"= {windows_med / max(native_med, 0.1):.2f} x the Linux build")
    return 0


if __name__ == "__main__":
    sys.exit(main())
