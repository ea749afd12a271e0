"""End-to-end harness of the launcher: the real BWTrainer under its own Xvfb, started from a
folder laid out like an installed tree, talking only to local HTTPS servers on 127.0.0.1 whose
certificates come from a test CA made for the test with openssl.

It builds on the trainer's harness (tests/e2e/e2e.py): the private PID namespace, Xvfb, the
screenshots and the deadline.

Configuration (set by tests/launcher/CMakeLists.txt):
  LAUNCHER_BIN     the launcher executable      LAUNCHER_FONTS  its font folder (bin/fonts)
  RANGEDRILL_BIN   the trainer                  RANGEDRILL_ARTIFACTS  screenshots and logs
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2e  # noqa: E402
from e2e import TestFailure, check, log, wait_until  # noqa: E402,F401
from Xlib import X, protocol  # noqa: E402

MAIN_TITLE_PREFIX = "Brasswick Rangedrill v"

# The double-click time the launcher holds presses back for after a dialog or message box closed
# (SDL's 500 ms on X11), with a margin.
AFTER_COVER_S = 0.6

# Colours of the launcher (8-bit RGB).
BACKGROUND = (10, 10, 16)
SPLASH_BACKGROUND = (15, 14, 16)
SPLASH_TEXT = (95, 95, 115)
TITLE_BAR = (14, 14, 22)
TILE_FILL = (22, 22, 36)
TILE_HOVERED = (32, 34, 52)
TILE_PRESSED = (14, 14, 24)
HIGHLIGHT = (16, 185, 129)
LINK = (59, 130, 246)
BUTTON_FILL = (26, 26, 40)

TRAINER_ID = "5f0c2a1e-8b7d-4c3a-9e61-2d4b7a9c1e03"
CALCULATOR_ID = "a3e9d47b-16c2-4f8e-b05a-7c1d92e6f4b8"
LAUNCHER_ID = "c81b6f20-4d9a-4e7b-8a3c-f05e2d71b96a"


# ---- Certificates --------------------------------------------------------------------------------

def openssl(*args, cwd):
    subprocess.run(["openssl"] + list(args), cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


class TestCertificates:
    """A test CA with a server certificate for `host` (an IP address, or a DNS name such as
    localhost), a second, self-made certificate for the same host that the CA did not sign, one
    the CA signed that expired a day ago and one it signed for another host."""

    def __init__(self, folder, host="127.0.0.1"):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.host = host
        name = f"IP:{host}" if host.replace(".", "").isdigit() else f"DNS:{host}"
        self.ca = os.path.join(folder, "ca.pem")
        ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        openssl("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                "-subj", "/CN=Launcher Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
        self.server = self.signed("server", f"subjectAltName={name}\nkeyUsage=digitalSignature")
        openssl("req", "-x509", *ec, "-keyout", "rogue.key", "-out", "rogue.pem", "-days", "2",
                "-subj", f"/CN={host}", "-addext", f"subjectAltName={name}", cwd=folder)
        self.rogue = (os.path.join(folder, "rogue.pem"), os.path.join(folder, "rogue.key"))
        # Signed by the CA but expired a day ago, and signed by it for another host.
        self.expired = self.signed("expired", f"subjectAltName={name}", days="-1")
        self.wrong_host = self.signed("wrong_host",
                                      "subjectAltName=DNS:other.example,IP:127.0.0.2")

    def signed(self, name, san, days="2"):
        ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        with open(os.path.join(self.folder, f"{name}.ext"), "w") as f:
            f.write(f"{san}\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
        subject = f"/CN={self.host}" if self.host in san else "/CN=other.example"
        openssl("req", *ec, "-keyout", f"{name}.key", "-out", f"{name}.csr", "-subj", subject,
                cwd=self.folder)
        openssl("x509", "-req", "-in", f"{name}.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-out", f"{name}.pem", "-days", days, "-extfile",
                f"{name}.ext", cwd=self.folder)
        return (os.path.join(self.folder, f"{name}.pem"), os.path.join(self.folder, f"{name}.key"))


# ---- Local HTTPS server --------------------------------------------------------------------------

class HttpsServer:
    """An HTTPS server on 127.0.0.1 (a free port) in a thread: HEAD answers 200 (the probe), GET of
    /v1/version answers `answer` (bytes). Every request is kept as (method, path, user agent),
    with its time (time.monotonic) in `times`. With `redirect` set every request is answered
    with a 302 to that address; with `stream` set, a GET of /v1/version is answered by
    stream(handler), which writes the whole response itself."""

    def __init__(self, cert, answer=b"{}"):
        self.answer = answer
        self.redirect = None
        self.stream = None
        self.requests = []
        self.times = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def _record(self):
                owner.requests.append((self.command, self.path, self.headers.get("User-Agent")))
                owner.times.append(time.monotonic())

            def _redirected(self):
                if owner.redirect is None:
                    return False
                self.send_response(302)
                self.send_header("Location", owner.redirect)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return True

            def do_HEAD(self):
                self._record()
                if self._redirected():
                    return
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.end_headers()

            def do_GET(self):
                self._record()
                if self._redirected():
                    return
                if owner.stream is not None and self.path.startswith("/v1/version"):
                    try:
                        owner.stream(self)
                    except OSError:  # the launcher hung up
                        pass
                    return
                body = owner.answer if self.path.startswith("/v1/version") else b"not found"
                self.send_response(200 if self.path.startswith("/v1/version") else 404)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*cert)
        self.httpd.socket = context.wrap_socket(self.httpd.socket, server_side=True)
        self.port = self.httpd.server_address[1]
        self.url = f"https://127.0.0.1:{self.port}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def version_requests(self):
        return [r for r in self.requests if r[0] == "GET"]

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class PlainListener:
    """A plain TCP port on 127.0.0.1 that counts the connections made to it (and closes them)."""

    def __init__(self):
        import socket
        self.socket = socket.socket()
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(8)
        self.port = self.socket.getsockname()[1]
        self.url = f"http://127.0.0.1:{self.port}"
        self.connections = 0
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        while True:
            try:
                connection, _ = self.socket.accept()
            except OSError:
                return
            self.connections += 1
            connection.close()

    def stop(self):
        import socket
        try:
            self.socket.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.socket.close()


def free_port():
    """A port on 127.0.0.1 where nothing listens (closed again at once)."""
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def release_answer(version, uuid=TRAINER_ID, name="Brasswick Rangedrill", date="2025-03-01",
                   link="2025/03/rangedrill-setup.zip"):
    return json.dumps({"data": [{"date": date, "version": version, "link": link, "uuid": uuid,
                                 "name": name}]}).encode()


# ---- Session ---------------------------------------------------------------------------------------

class LauncherSession(e2e.Session):
    """Xvfb, a HOME, the test certificates, a local HTTPS server, and an install-like folder
    `tree` holding BWTrainer, its fonts and its settings; the launcher runs in `work`, where the
    version files "p", "c" and "t" are."""

    def __init__(self, name, screen="1920x1080x24", dpi=None, answer=b"{}", install=False,
                 fonts=True):
        super().__init__(name, screen=screen, dpi=dpi)
        self.certs = TestCertificates(os.path.join(self.tmp, "certs"))
        self.server = HttpsServer(self.certs.server, answer)
        self.tree = os.path.join(self.tmp, "tree")
        self.work = os.path.join(self.tmp, "work")
        os.makedirs(self.work)
        self.launchers = []
        self.opened_log = os.path.join(self.tmp, "opened.txt")
        if install:
            self.install_tree()
        else:
            self.make_tree(fonts)
        self.write_versions(p="3.1.1", t="3.1.1", c="2.0.4")

    def make_tree(self, fonts=True):
        """BWTrainer and (unless fonts is false) its fonts, copied from the build."""
        os.makedirs(self.tree, exist_ok=True)
        shutil.copy2(os.environ["LAUNCHER_BIN"], os.path.join(self.tree, "BWTrainer"))
        if fonts:
            shutil.copytree(os.environ["LAUNCHER_FONTS"], os.path.join(self.tree, "fonts"),
                            dirs_exist_ok=True)
        self.add_opener()

    def install_tree(self):
        """The whole build installed with cmake --install, as a user gets it."""
        result = subprocess.run(["cmake", "--install", os.environ["RANGEDRILL_BUILD_DIR"],
                                 "--prefix", self.tree], capture_output=True, text=True)
        check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
        self.add_opener()

    def add_opener(self):
        opener = os.path.join(self.tmp, "opener")
        with open(opener, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{self.opened_log}'\n")
        os.chmod(opener, 0o755)
        self.write_settings()

    def write_settings(self, folder=None, **overrides):
        values = {"probe_url": self.server.url + "/", "version_service": self.server.url,
                  "ca_bundle": self.certs.ca, "opener": os.path.join(self.tmp, "opener")}
        values.update(overrides)
        with open(os.path.join(folder or self.tree, "BWTrainer.conf"), "w") as f:
            f.write("# written by the test\n")
            for key, value in values.items():
                f.write(f"{key} = {value}\n")

    def write_versions(self, **files):
        for name, content in files.items():
            with open(os.path.join(self.work, name), "w") as f:
                f.write(content)

    def opened_links(self):
        if not os.path.exists(self.opened_log):
            return []
        with open(self.opened_log) as f:
            return [line.rstrip("\n") for line in f]

    def env(self):
        env = super().env()
        for key in ("http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy",
                    "ALL_PROXY", "no_proxy", "NO_PROXY"):
            env.pop(key, None)
        return env

    def __exit__(self, *exc):
        for launcher in self.launchers:
            launcher.kill()
        self.server.stop()
        return super().__exit__(*exc)

    def start_launcher(self, label="launcher", folder=None, env=None):
        launcher = Launcher(self, label, folder or self.tree, env or {})
        self.launchers.append(launcher)
        return launcher

    # -- windows --

    def windows(self):
        """(window, name, x, y, width, height) of every mapped top-level window."""
        found = []
        net_name = self.x.intern_atom("_NET_WM_NAME")
        for child in self.x.screen().root.query_tree().children:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                prop = child.get_full_property(net_name, 0)
                name = (prop.value.decode("utf-8", "replace") if prop is not None
                        and isinstance(prop.value, bytes) else child.get_wm_name() or "")
                g = child.get_geometry()
                found.append((child, name, g.x, g.y, g.width, g.height))
            except Exception:  # the window went away while we looked
                continue
        return found

    def wait_window(self, predicate, what, timeout=30, launcher=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self.windows():
                if predicate(w):
                    return w
            if launcher is not None:
                check(launcher.alive(), f"{launcher.label} exited with {launcher.proc.returncode} "
                                        f"while waiting for {what}:\n{launcher.stderr()}")
            time.sleep(0.05)
        raise TestFailure(f"no {what} after {timeout} s; windows: "
                          f"{[(w[1], w[4], w[5]) for w in self.windows()]}")

    def wait_titled(self, title, timeout=30, launcher=None):
        return self.wait_window(lambda w: w[1] == title, f"window titled {title!r}", timeout,
                                launcher)

    def wait_gone(self, title, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not any(w[1] == title for w in self.windows()):
                return
            time.sleep(0.05)
        raise TestFailure(f"window {title!r} still open after {timeout} s")

    def close_window(self, window):
        """The window manager's close: a WM_DELETE_WINDOW client message."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.flush()

    def region(self, x, y, w, h):
        image = self.x.screen().root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        return e2e.Screenshot(w, h, image.data)

    def count(self, colour, box, tolerance=12):
        """Pixels of colour inside box (x0, y0, x1, y1), read from just that part of the screen."""
        x0, y0, x1, y1 = box
        return self.region(x0, y0, x1 - x0, y1 - y0).count_colour(colour, (0, 0, x1 - x0, y1 - y0),
                                                                  tolerance)

    def click(self, x, y):
        # xdotool's --sync waits for the pointer to move, which can take it many seconds when
        # the pointer is already there.
        pointer = self.x.screen().root.query_pointer()
        if (pointer.root_x, pointer.root_y) == (x, y):
            self.xdotool("click", "1")
        else:
            self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


class Launcher(e2e.Trainer):
    """A launcher started from `folder` in the session's work folder; stderr, alive, wait_exit
    and kill are the trainer harness's."""

    def __init__(self, session, label, folder, extra_env):
        self.session = session
        self.label = label
        self.title = MAIN_TITLE_PREFIX
        self.window = None
        self.stderr_path = os.path.join(session.artifacts, f"{label}.stderr")
        self.stderr_file = open(self.stderr_path, "w")
        self.report = e2e.Report(self.stderr_path)
        env = dict(session.env(), **extra_env)
        self.proc = subprocess.Popen([os.path.join(folder, "BWTrainer")], env=env,
                                     cwd=session.work, stdout=subprocess.DEVNULL,
                                     stderr=self.stderr_file)
        self.started = time.monotonic()

    def wait_line(self, marker, timeout=40, count=1):
        """Until marker has appeared `count` times on stderr; returns the text."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            text = self.stderr()
            if text.count(marker) >= count:
                return text
            check(self.alive(), f"{self.label} exited with {self.proc.returncode} while "
                                f"waiting for {marker!r}:\n{text}")
            time.sleep(0.05)
        raise TestFailure(f"{self.label}: {marker!r} not seen after {timeout} s:\n{self.stderr()}")

    def answer_message(self, title, timeout=20):
        """Closes the message box `title` and waits until the launcher has taken up its own
        windows again (input given before that is dropped with the box's)."""
        box = self.session.wait_titled(title, timeout, self)
        answered = self.stderr().count(f"message answered: {title}")
        self.session.close_window(box[0])
        self.session.wait_gone(title)
        self.wait_line(f"message answered: {title}", timeout, count=answered + 1)
        self.wait_after_cover()

    def wait_after_cover(self):
        """A press within the double-click time after a dialog or message box closed is not
        the main window's (it would be the second half of a double click on the box): the time
        the launcher holds presses back for has to pass before the next click means anything."""
        time.sleep(AFTER_COVER_S)

    def main_window(self, timeout=40):
        """The main window, once it has faded in: (window, name, x, y, width, height)."""
        self.wait_line("main window faded in", timeout)
        return self.session.wait_window(lambda w: w[1].startswith(MAIN_TITLE_PREFIX),
                                        "main window", timeout, self)

    def quit(self):
        """Closes the main window like its close button and expects a clean exit."""
        window = self.session.wait_window(lambda w: w[1].startswith(MAIN_TITLE_PREFIX),
                                          "main window", 10, self)
        self.session.close_window(window[0])
        check(self.wait_exit() == 0, f"{self.label} did not exit cleanly:\n{self.stderr()}")


def main(test):
    e2e.main(test)
