"""The Windows launcher BWTrainer.exe under Wine on Xvfb, talking only to local HTTPS servers.

WinHTTP validates certificates against the system's root store, which Wine fills in each
process from the host's CA bundle: the test trusts its own CA by bind-mounting a bundle that
holds it over the host's bundle, inside the test's private mount namespace (the harness runs
every test in one). The server certificate names "localhost", a DNS name.

Configuration (set by cmake/WindowsBuild.cmake), besides wine.py's:
  RANGEDRILL_WINDOWS_PACKAGE  the package's rangedrill folder; BWTrainer.exe, "p" and "t" sit
                              in the folder above it
  LAUNCHER_BIN, LAUNCHER_FONTS  the Linux launcher and its fonts, for the picture beside it
"""

import http.server
import json
import os
import shutil
import ssl
import subprocess
import sys
import threading
import time

import wine
from wine import check, e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "launcher"))
import launcher_e2e as le  # noqa: E402

HOST_BUNDLE = "/etc/ssl/certs/ca-certificates.crt"
MAIN_TITLE_PREFIX = le.MAIN_TITLE_PREFIX
UPDATE_TITLE = "New software version is available!"


def trust(ca, folder):
    """Puts the host's bundle with the test CA added over the host's bundle, in this mount
    namespace only. The test must be isolated (its own mount namespace) for this."""
    check(os.environ.get(e2e.ISOLATED_MARK) == "1",
          "not in a private mount namespace: the test CA cannot be trusted for this test alone")
    bundle = os.path.join(folder, "bundle.crt")
    with open(bundle, "wb") as out:
        with open(HOST_BUNDLE, "rb") as f:
            out.write(f.read())
        with open(ca, "rb") as f:
            out.write(b"\n" + f.read())
    subprocess.run(["mount", "--make-rprivate", "/"], check=True)
    subprocess.run(["mount", "--bind", bundle, HOST_BUNDLE], check=True)


class Server:
    """A server on localhost in a thread, HTTPS with `cert` or plain HTTP without it: HEAD
    answers 200 (the probe), GET of .../v1/version answers `answer`, GET of a path that begins
    with one of `redirects` answers 302 to its target. Every request is kept as (method, path,
    user agent)."""

    def __init__(self, cert=None, answer=b"{}", redirects=None):
        self.answer = answer
        self.redirects = dict(redirects or {})
        self.requests = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_HEAD(self):
                owner.requests.append((self.command, self.path, self.headers.get("User-Agent")))
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.end_headers()

            def do_GET(self):
                owner.requests.append((self.command, self.path, self.headers.get("User-Agent")))
                for prefix, target in owner.redirects.items():
                    if self.path.startswith(prefix):
                        self.send_response(302)
                        self.send_header("Location", target)
                        self.send_header("Content-Length", "0")
                        self.end_headers()
                        return
                found = "/v1/version" in self.path
                body = owner.answer if found else b"not found"
                self.send_response(200 if found else 404)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        if cert is not None:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(*cert)
            self.httpd.socket = context.wrap_socket(self.httpd.socket, server_side=True)
        self.port = self.httpd.server_address[1]
        self.url = f"{'https' if cert else 'http'}://localhost:{self.port}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class LauncherWineSession(wine.WineSession):
    """A Wine session with the test CA trusted, a local HTTPS server, and a tree laid out like the
    installed program: BWTrainer.exe, its settings and version files, and rangedrill\\ (the
    package's files, linked)."""

    def __init__(self, name, answer=b"{}", **kwargs):
        super().__init__(name, **kwargs)
        self.certs = le.TestCertificates(os.path.join(self.tmp, "certs"), host="localhost")
        trust(self.certs.ca, self.tmp)
        self.server = Server(self.certs.server, answer)
        self.tree = os.path.join(self.tmp, "tree")
        self.work = self.tree  # where the launchers of both builds read the version files
        root = os.path.dirname(os.path.abspath(self.package))
        shutil.copytree(self.package, os.path.join(self.tree, "rangedrill"),
                        copy_function=os.link)
        os.link(os.path.join(root, "BWTrainer.exe"), os.path.join(self.tree, "BWTrainer.exe"))
        self.launchers = []
        self.write_settings()
        self.write_versions(p="3.1.1", t="3.1.1", c="2.0.4")

    def __exit__(self, *exc):
        for launcher in self.launchers:
            launcher.kill()
        self.server.stop()
        result = super().__exit__(*exc)
        # The host's bundle again (the bundle mounted over it is removed with the session).
        subprocess.run(["umount", HOST_BUNDLE], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return result

    def env(self):
        env = super().env()
        for key in ("http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy",
                    "ALL_PROXY", "no_proxy", "NO_PROXY"):
            env.pop(key, None)
        return env

    def write_settings(self, folder=None, **overrides):
        values = {"probe_url": self.server.url + "/", "version_service": self.server.url}
        values.update(overrides)
        with open(os.path.join(folder or self.tree, "BWTrainer.conf"), "w") as f:
            f.write("# written by the test\n")
            for key, value in values.items():
                f.write(f"{key} = {value}\n")

    def write_versions(self, **files):
        for name, content in files.items():
            with open(os.path.join(self.tree, name), "w") as f:
                f.write(content)

    def start_launcher(self, label="launcher", folder=None):
        launcher = WineLauncher(self, label, folder or self.tree)
        self.launchers.append(launcher)
        return launcher

    # The window helpers of the Linux launcher's harness, on this session's screen.
    windows = le.LauncherSession.windows
    wait_window = le.LauncherSession.wait_window
    wait_titled = le.LauncherSession.wait_titled
    wait_gone = le.LauncherSession.wait_gone
    close_window = le.LauncherSession.close_window
    region = le.LauncherSession.region
    count = le.LauncherSession.count
    click = le.LauncherSession.click


class WineLauncher(le.Launcher):
    """BWTrainer.exe started by Wine in its folder (also its working folder, where "p", "c" and
    "t" are); the waits are the Linux launcher harness's."""

    def __init__(self, session, label, folder):
        self.session = session
        self.label = label
        self.title = MAIN_TITLE_PREFIX
        self.window = None
        self.stderr_path = os.path.join(session.artifacts, f"{label}.stderr")
        self.stderr_file = open(self.stderr_path, "w")
        self.report = e2e.Report(self.stderr_path)
        self.proc = subprocess.Popen([session.wine, os.path.join(folder, "BWTrainer.exe")],
                                     env=session.env(), cwd=folder,
                                     stdout=subprocess.DEVNULL, stderr=self.stderr_file)
        self.started = time.monotonic()


def release_answer(version, **fields):
    return le.release_answer(version, **fields)


def json_answer(value):
    return json.dumps(value).encode()


def main(test):
    wine.main(test)
