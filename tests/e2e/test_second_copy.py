"""A second copy exits at once with code 1 while the first one runs; a third copy started beside
two running ones still starts (only exactly one other copy stops a start)."""

import time

import e2e
from e2e import check


def test():
    with e2e.Session("second_copy") as s:
        first = s.start(e2e.data_file(), label="first")
        first.wait_window()
        started = time.monotonic()
        second = s.start(e2e.data_file(), label="second")
        code = second.wait_exit(timeout=10)
        took = time.monotonic() - started
        check(code == 1, f"the second copy ended with {code}, expected 1")
        check(took < 5, f"the second copy took {took:.1f} s to give up")
        check("rangedrill-startup" not in second.stderr(), "the second copy showed a frame")
        check(first.alive(), "the first copy died when the second started")

        first.close_request()
        check(first.wait_exit() == 0, "the first copy did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
