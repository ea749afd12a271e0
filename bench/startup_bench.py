"""Start-up benchmark of the trainer: time from process start to the first frame after loading,
and peak resident memory at that moment, with the release data file.

    bench/startup_bench.py <rangedrill> <data file> [runs]

Each run starts the trainer under its own Xvfb with an empty HOME (a first start) and reads the
lines the trainer prints when RANGEDRILL_STARTUP_REPORT is set. In the same run two baselines are
measured, so the figures can be read on a noisy machine: reading the data file with `cat`
(the I/O floor of loading) and the trainer's own first frame (window, GL context, fonts,
textures: what comes before the loader thread starts).
"""

import os
import re
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2e  # noqa: E402

TARGET_MS = 1000.0
TARGET_RSS_MB = 250.0


def cat_ms(path):
    started = time.perf_counter()
    with open(path, "rb") as f, open(os.devnull, "wb") as null:
        subprocess.run(["cat"], stdin=f, stdout=null, check=True)
    return (time.perf_counter() - started) * 1000.0


def one_run(index, data):
    with e2e.Session(f"startup_bench_{index}") as s:
        started = time.perf_counter()
        trainer = s.start(data)
        text = trainer.wait_line("loaded-frame-ms=", timeout=60)
        seen_ms = (time.perf_counter() - started) * 1000.0
        first = float(re.search(r"first-frame-ms=([0-9.]+)", text).group(1))
        loaded = float(re.search(r"loaded-frame-ms=([0-9.]+)", text).group(1))
        rss_kb = int(re.search(r"peak-rss-kb=([0-9]+)", text).group(1))
        trainer.signal(signal.SIGTERM)
        trainer.wait_exit()
        return seen_ms, first, loaded, rss_kb / 1024.0


def main():
    e2e.run_isolated()
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    os.environ["RANGEDRILL_BIN"] = sys.argv[1]
    data = os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    os.environ.setdefault("RANGEDRILL_ARTIFACTS",
                          os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), "..",
                                       "artifacts", "bench"))
    if not os.path.isfile(data):
        print(f"startup_bench: no data file {data}: run scripts/setup first")
        return 1
    cat_baseline = statistics.median(cat_ms(data) for _ in range(3))
    results = [one_run(i, data) for i in range(runs)]
    seen = statistics.median(r[0] for r in results)
    first = statistics.median(r[1] for r in results)
    loaded = statistics.median(r[2] for r in results)
    rss = max(r[3] for r in results)
    size_mb = os.path.getsize(data) / 1e6
    print(f"data file: {data} ({size_mb:.1f} MB), {runs} runs, medians")
    print(f"  process start -> first loaded frame : {seen:8.1f} ms (observed by the harness)")
    print(f"  main() -> first frame (loading)     : {first:8.1f} ms")
    print(f"  main() -> first loaded frame        : {loaded:8.1f} ms")
    print(f"  baseline: cat of the data file      : {cat_baseline:8.1f} ms")
    print(f"  loading after the first frame       : {loaded - first:8.1f} ms "
          f"= {(loaded - first) / max(cat_baseline, 0.1):.1f} x cat")
    print(f"  first loaded frame / first frame    : {loaded / max(first, 0.1):.2f}")
    print(f"  peak resident memory                : {rss:8.1f} MB")
    ok_time = seen < TARGET_MS
    ok_rss = rss < TARGET_RSS_MB
    print(f"  targets: < {TARGET_MS:.0f} ms {'met' if ok_time else 'MISSED'}, "
          f"< {TARGET_RSS_MB:.0f} MB {'met' if ok_rss else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
