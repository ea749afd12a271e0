"""Frame pacing where the buffer swap does not wait (Xvfb reports no refresh rate, so 60 Hz
applies): no more than 60 frames a second, on the trainer's own monotonic clock; while the window
is minimized no frame is drawn, a close request still ends the program in order, and drawing
resumes when the window comes back. The trainer draws a still screen only once, so the loop runs
here with the benchmark switch that draws every frame (what an animation gets)."""

import time

import e2e
from e2e import check

REFRESH_HZ = 60


def frames_within(trainer, seconds):
    """The frame lines that arrive within the next `seconds` (of the test's clock)."""
    first = trainer.latest().n
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        check(trainer.alive(), "the trainer ended")
        time.sleep(e2e.POLL)
    return [f for f in trainer.frames() if f.n > first]


def test():
    with e2e.Session("frame_pacing") as s:
        # The failure screen is the cheapest frame to draw, so without a cap the loop would run
        # far above the refresh rate even on a busy machine.
        trainer = s.start("missing.enc", env={"RANGEDRILL_BENCH_CONTINUOUS": "1"})
        trainer.wait_window()
        start = trainer.wait_frame(what="a first frame")
        end = trainer.wait_frame(lambda f: f.ms >= start.ms + 2000, what="two seconds of frames")
        rate = (end.n - start.n) / ((end.ms - start.ms) / 1000.0)
        e2e.log(f"{rate:.1f} frames a second")
        check(rate <= REFRESH_HZ + 1.5, f"{rate:.1f} frames a second, more than {REFRESH_HZ}")

        # Minimized: once the trainer has seen it (at most the frame in flight), nothing drawn.
        trainer.set_minimized(True)
        frames_within(trainer, 0.5)
        drawn = frames_within(trainer, 2.0)
        check(not drawn, f"{len(drawn)} frames drawn while minimized: {drawn[:3]}")

        trainer.set_minimized(False)
        resumed = trainer.wait_frame(newer_than=trainer.latest().n, what="a frame after restoring")
        e2e.log(f"drawing again at {resumed}")

        trainer.set_minimized(True)
        frames_within(trainer, 0.5)
        trainer.close_request()
        check(trainer.wait_exit() == 0, "a close request while minimized did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
