"""Update answers that must not open the dialog: the installed version is current (also when a
text comparison would call it older), the answer is not JSON or has members of the wrong type,
or the version service's certificate was not signed by the trusted CA. The check runs once, 5 s
after start, and the launcher stays up."""

import json

import launcher_e2e as le
from launcher_e2e import check

UPDATE_TITLE = "New software version is available!"


def test():
    with le.LauncherSession("update_refusals") as s:
        rogue = le.HttpsServer(s.certs.rogue, le.release_answer("9.9.9"))
        cases = [
            ("equal", "3.1.1", le.release_answer("3.1.1"), None, "up to date"),
            ("numeric parts", "1.10", le.release_answer("1.9"), None, "up to date"),
            ("malformed JSON", "3.1.1", b'{"data":[{"version":"3.1.2",', None, "unusable answer"),
            ("wrong types", "3.1.1", json.dumps({"data": [{
                "date": 20250301, "version": 3.2, "link": ["x"], "uuid": le.TRAINER_ID,
                "name": "Brasswick Rangedrill"}]}).encode(), None, "unusable answer"),
            ("untrusted certificate", "3.1.1", b"", rogue.url, "no answer"),
        ]
        try:
            for label, installed, answer, service, outcome in cases:
                s.write_versions(p=installed)
                s.server.answer = answer
                s.write_settings(version_service=service or s.server.url)
                name = label.replace(" ", "_")
                launcher = s.start_launcher(label=name)
                launcher.main_window()
                launcher.wait_line(f"update check: {outcome}")
                check(launcher.alive(), f"{label}: the launcher ended")
                check(not any(w[1] == UPDATE_TITLE for w in s.windows()),
                      f"{label}: the update dialog opened")
                check("dialog open" not in launcher.stderr(), f"{label}: a dialog opened")
                launcher.quit()
            check(rogue.version_requests() == [], "a request went to the untrusted server")
        finally:
            rogue.stop()


if __name__ == "__main__":
    le.main(test)
