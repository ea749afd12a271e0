"""Offline: when the connectivity probe fails (nothing listens, or the server's certificate is
not one the configured CA signed) the launcher shows only the "No Connection" message box and
exits with code 1 once it is closed."""

import launcher_e2e as le
from launcher_e2e import check


def test():
    with le.LauncherSession("offline") as s:
        rogue = le.HttpsServer(s.certs.rogue)
        try:
            cases = [("nothing listening", f"https://127.0.0.1:{le.free_port()}/"),
                     ("untrusted certificate", rogue.url + "/")]
            for label, probe in cases:
                s.write_settings(probe_url=probe)
                launcher = s.start_launcher(label=label.replace(" ", "_"))
                box = s.wait_titled("No Connection", 30, launcher)
                launcher.wait_line("no connection")
                others = [w[1] for w in s.windows() if w[0].id != box[0].id]
                check(not others, f"{label}: other windows beside the message box: {others}")
                s.screenshot(label.replace(" ", "_"))
                s.close_window(box[0])
                code = launcher.wait_exit()
                check(code == 1, f"{label}: exit code {code}, expected 1")
                check("splash" not in launcher.stderr(), f"{label}: the splash was shown")
            check(rogue.requests == [], "a request reached the server with the rogue certificate")
        finally:
            rogue.stop()


if __name__ == "__main__":
    le.main(test)
