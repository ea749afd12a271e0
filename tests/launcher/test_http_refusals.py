"""Requests that must not go through: a redirect to plain http on the connectivity probe ("No
Connection", exit 1) and on the version service (no update), with no connection ever reaching the
http port; a version service whose certificate, signed by the trusted CA, has expired, and one
whose certificate names another host (no request reaches either)."""

import launcher_e2e as le
from launcher_e2e import check


def test():
    with le.LauncherSession("http_refusals", answer=le.release_answer("9.9.9")) as s:
        plain = le.PlainListener()
        redirecting = le.HttpsServer(s.certs.server, le.release_answer("9.9.9"))
        redirecting.redirect = plain.url + "/v1/version"
        expired = le.HttpsServer(s.certs.expired, le.release_answer("9.9.9"))
        wrong_host = le.HttpsServer(s.certs.wrong_host, le.release_answer("9.9.9"))
        try:
            # The probe redirected to http: offline, and nothing is sent there.
            probe = le.HttpsServer(s.certs.server)
            probe.redirect = plain.url + "/"
            try:
                s.write_settings(probe_url=probe.url + "/")
                launcher = s.start_launcher(label="probe_redirect")
                box = s.wait_titled("No Connection", 30, launcher)
                launcher.wait_line("no connection")
                s.close_window(box[0])
                check(launcher.wait_exit() == 1, "the launcher did not exit with 1")
                check([r[0] for r in probe.requests] == ["HEAD"], f"probe {probe.requests}")
            finally:
                probe.stop()

            cases = [("service redirect", redirecting), ("expired certificate", expired),
                     ("wrong host", wrong_host)]
            for label, service in cases:
                s.write_settings(version_service=service.url)
                launcher = s.start_launcher(label=label.replace(" ", "_"))
                launcher.main_window()
                launcher.wait_line("update check: no answer")
                check("dialog open" not in launcher.stderr(), f"{label}: a dialog opened")
                launcher.quit()
            check(plain.connections == 0, f"{plain.connections} connections to the http port")
            check(len(redirecting.version_requests()) == 1, "the redirect was not asked")
            check(expired.requests == [], "a request reached the server with the expired "
                                          "certificate")
            check(wrong_host.requests == [], "a request reached the server whose certificate "
                                             "names another host")
        finally:
            for server in (redirecting, expired, wrong_host):
                server.stop()
            plain.stop()


if __name__ == "__main__":
    le.main(test)
