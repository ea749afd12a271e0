"""The version request: asked once, 5 s after start and not before; an answer of 50 MB is cut at
the launcher's cap and shows nothing, without waiting for the rest."""

import time

import launcher_e2e as le
from launcher_e2e import check

SIZE = 50 * 1024 * 1024


def test():
    with le.LauncherSession("answer_cap") as s:
        sent = []

        def huge(handler):
            handler.send_response(200)
            handler.send_header("Content-Type", "application/json")
            handler.send_header("Content-Length", str(SIZE))
            handler.end_headers()
            chunk = b'{"data":[' + b" " * (64 * 1024 - 9)
            total = 0
            while total < SIZE:
                handler.wfile.write(chunk)
                total += len(chunk)
                sent.append(total)
                chunk = b" " * (64 * 1024)

        s.server.stream = huge
        launcher = s.start_launcher()
        launcher.main_window()
        launcher.wait_line("update check: no answer", 40)
        answered = time.monotonic()
        times = s.server.times
        gets = s.server.version_requests()
        check(len(gets) == 1, f"version requests {gets}")
        asked = [t for t, r in zip(times, s.server.requests) if r[0] == "GET"][0]
        delay = asked - launcher.started
        check(delay >= 5.0, f"the version request came {delay:.2f} s after start, before 5 s")
        check(delay < 15.0, f"the version request came {delay:.2f} s after start")
        check(answered - asked < 15, f"the cut took {answered - asked:.1f} s")
        check(max(sent, default=0) < 16 * 1024 * 1024,
              f"{max(sent, default=0)} bytes were taken of the 50 MB answer")
        check(not any(w[1] == "New software version is available!" for w in s.windows()),
              "a dialog opened")
        launcher.quit()
        check(len(s.server.version_requests()) == 1, "a second version request")


if __name__ == "__main__":
    le.main(test)
