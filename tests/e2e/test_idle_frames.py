"""The trainer draws only when something changes: a dealt table waiting for an answer, with
nothing moving, stops drawing with no deadline at all; after a wrong answer the result's frame
fades, then the loop waits for the session clock's next second, and that deadline draws a frame
by itself, no sooner."""

import e2e
from e2e import check


def test():
    with e2e.Session("idle_frames") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        trainer.move_mouse(5, 1075)

        resting = trainer.wait_idle()
        e2e.log(f"dealt table: {resting}")
        check(resting.wake_ms is None, f"a dealt table with nothing moving schedules {resting}")

        # A right answer starts a streak, whose leading pip pulses for as long as it lasts: the
        # hands are answered up to a wrong one, after which the streak box is at rest.
        for _ in range(40):
            ready = trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand dealt")
            trainer.keys("r")
            answered = trainer.wait_frame(lambda f: f.answers > ready.answers, what="the answer")
            if trainer.answers()[-1]["correct"] == "0":
                break
            trainer.keys("space")
        check(trainer.answers()[-1]["correct"] == "0", "no wrong answer in 40 hands")
        ticking = trainer.wait_idle()  # once the result's frame has faded
        e2e.log(f"after the answer: {ticking}")
        check(ticking.n > answered.n, "idle before the answer's frames were drawn")
        check(ticking.wake_ms is not None and ticking.wake_ms <= 1010.0,
              f"the running session clock does not wake the loop within a second: {ticking}")

        woken = trainer.wait_frame(newer_than=ticking.n, what="the clock's next second drawn")
        e2e.log(f"woken by the clock: {woken}")
        check(woken.ms >= ticking.ms + ticking.wake_ms,
              f"a frame {ticking.ms + ticking.wake_ms - woken.ms:.0f} ms before the deadline")
        check(woken.keys == answered.keys and woken.clicks == answered.clicks,
              "the frame after the deadline came with input")

        trainer.close_request()
        check(trainer.wait_exit() == 0, "did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
