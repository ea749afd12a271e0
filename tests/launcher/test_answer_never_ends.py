"""A version answer that never ends (its server sends a byte now and then, forever): closing the
launcher meanwhile returns within 2 s (the transfer is stopped), and left alone the request gives
up at the launcher's own time-out and shows nothing."""

import time

import launcher_e2e as le
from launcher_e2e import check, wait_until

TOTAL_TIMEOUT_S = 30  # the version request's own limit


def trickle(handler):
    handler.send_response(200)
    handler.send_header("Content-Type", "application/json")
    handler.send_header("Content-Length", "100000")
    handler.end_headers()
    handler.wfile.write(b'{"data":[')
    handler.wfile.flush()
    while True:
        time.sleep(0.5)
        handler.wfile.write(b" ")
        handler.wfile.flush()


def test():
    with le.LauncherSession("answer_never_ends") as s:
        s.server.stream = trickle
        # Closed while the answer trickles in.
        launcher = s.start_launcher(label="closed")
        main = launcher.main_window()
        check(wait_until(lambda: s.server.version_requests(), 30), "no version request")
        time.sleep(1)  # well into the transfer
        closing = time.monotonic()
        s.close_window(main[0])
        code = launcher.wait_exit(20)
        took = time.monotonic() - closing
        check(code == 0, f"exit code {code}:\n{launcher.stderr()}")
        check(took < 2.5, f"the close took {took:.1f} s while the answer trickled in")

        # Left alone: the launcher's time-out ends the request.
        launcher = s.start_launcher(label="timed_out")
        launcher.main_window()
        check(wait_until(lambda: len(s.server.version_requests()) == 2, 30), "no version request")
        asked = s.server.times[-1]
        launcher.wait_line("update check: no answer", TOTAL_TIMEOUT_S + 30)
        waited = time.monotonic() - asked
        check(TOTAL_TIMEOUT_S - 2 < waited < TOTAL_TIMEOUT_S + 10,
              f"the never-ending answer was given up after {waited:.1f} s")
        check(launcher.alive(), "the launcher ended")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
