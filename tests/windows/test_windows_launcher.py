"""BWTrainer.exe under Wine: offline (nothing listening, or a server whose certificate no trusted
CA signed) it shows only the "No Connection" message and exits with 1; against the local HTTPS
server whose CA the prefix trusts it shows the splash, the main window (pictured beside the
Linux launcher's at the same scale) and, for a newer trainer, the update dialog, whose Download
leads to the installer; the trainer tile starts rangedrill\\rangedrill.exe once; a second
launcher exits with 0; a version service that redirects to plain http gets no answer through."""

import os
import subprocess

import launcher_wine as lw
from launcher_wine import check, e2e, le

CUSTOMER_ID = "0e7d3b94-52af-4c18-9d6e-b1a84f2c07d5"  # the built-in setting
INSTALLER = "rangedrill-3.1.2-setup.exe"
INSTALLER_URL = "https://content.brasswick.example/wp-content/uploads/" + INSTALLER


def offline(s, label, probe):
    s.write_settings(probe_url=probe)
    launcher = s.start_launcher(label=label)
    box = s.wait_titled("No Connection", 60, launcher)
    launcher.wait_line("no connection")
    others = [w[1] for w in s.windows() if w[0].id != box[0].id and w[4] > 1]
    check(not others, f"{label}: other windows beside the message box: {others}")
    s.screenshot(label)
    s.close_window(box[0])
    check(launcher.wait_exit() == 1, f"{label}: exit code {launcher.proc.returncode}, expected 1")
    check("splash" not in launcher.stderr(), f"{label}: the splash was shown")


def client_area(s, window):
    """(x, y) of the window's client area on the screen."""
    where = window.translate_coords(s.x.screen().root, 0, 0)
    return -where.x, -where.y


def linux_main_window(s):
    """The Linux launcher against the same server, its main window's picture; it is closed
    again."""
    tree = os.path.join(s.tmp, "linux")
    os.makedirs(tree)
    os.link(os.environ["LAUNCHER_BIN"], os.path.join(tree, "BWTrainer"))
    os.symlink(os.environ["LAUNCHER_FONTS"], os.path.join(tree, "fonts"))
    with open(os.path.join(tree, "BWTrainer.conf"), "w") as f:
        f.write(f"probe_url = {s.server.url}/\nversion_service = {s.server.url}\n"
                f"ca_bundle = {s.certs.ca}\n")
    s.xdotool("mousemove", "--sync", "5", "5")  # no tile hovered
    launcher = le.Launcher(s, "linux_launcher", tree, {})  # in the tree, with the same versions
    s.launchers.append(launcher)
    window, _, x, y, w, h = launcher.main_window()
    picture = s.region(x, y, w, h)
    launcher.quit()
    return picture


def test():
    with lw.LauncherWineSession("windows_launcher", answer=lw.release_answer("3.1.2", link=INSTALLER)) as s:
        rogue = lw.Server(s.certs.rogue)
        try:
            offline(s, "offline_nothing_listening", f"https://localhost:{le.free_port()}/")
            offline(s, "offline_untrusted_certificate", rogue.url + "/")
            check(rogue.requests == [], "a request reached the server with the rogue certificate")
        finally:
            rogue.stop()

        s.write_settings()
        launcher = s.start_launcher()
        launcher.wait_line("splash shown", 60)
        side = 320
        left, top = (1920 - side) // 2, (1080 - side) // 2
        check(e2e.wait_until(lambda: s.count(le.SPLASH_BACKGROUND,
                                             (left, top, left + 20, top + 20), 2) == 400, 10),
              "no splash background where the splash should be")
        s.screenshot("splash")
        window, _, wx, wy, ww, wh = launcher.main_window(60)
        check((ww, wh) == (620, 330), f"main window's client area {ww} x {wh}, not 620 x 330")
        check("scale A=1.000000 S=1.000000" in launcher.stderr(), launcher.stderr())
        check("fonts: Inter" in launcher.stderr(), "the embedded fonts were not found:\n"
              + launcher.stderr())
        s.screenshot("main_window")
        windows_picture = s.region(wx, wy, ww, wh)
        # The tiles' fill inside their borders, and their text, in the colours of the design.
        for tile_x in (92, 340):
            body = (wx + tile_x + 8, wy + 172, wx + tile_x + 20, wy + 178)
            check(s.count(le.TILE_FILL, body, 2) == 72, f"tile at {tile_x}: no tile fill")
        windows_picture.save(os.path.join(s.artifacts, "main_window_windows.png"))

        launcher.wait_line("update dialog: 3.1.2", 60)
        launcher.wait_line(f"dialog open: {lw.UPDATE_TITLE}")
        check(("GET", f"/v1/version?customer={CUSTOMER_ID}", "MyApp/1.0") in s.server.requests,
              f"no version request as designed: {s.server.requests}")
        check(("HEAD", "/", "ConnCheck/1.0") in s.server.requests,
              f"no probe as designed: {s.server.requests}")
        dialog = s.wait_window(lambda w: (w[4], w[5]) == (500, 260), "the update dialog", 10,
                               launcher)
        dx, dy = dialog[2], dialog[3]
        check(e2e.wait_until(lambda: s.count(le.HIGHLIGHT, (dx + 180, dy + 105, dx + 330,
                                                             dy + 135), 40) > 40, 10),
              "the latest version is not drawn in the highlight colour")
        s.screenshot("update_dialog")
        # Its Download leads to the installer under the content server's uploads.
        s.click(dx + 430, dy + 120)
        text = launcher.wait_line(INSTALLER_URL, 20)
        if "the shell could not open" in text:
            launcher.answer_message("Info")
        launcher.answer_message("Warning")
        s.click(dx + 250, dy + 228)  # Close
        launcher.wait_line(f"dialog closed: {lw.UPDATE_TITLE}")
        launcher.wait_after_cover()  # a press just after a dialog closed is not the main window's

        # The trainer tile, released over it, starts the trainer; again while it runs, nothing.
        # The log escapes a backslash as two.
        program = "\\\\".join(("rangedrill", "rangedrill.exe"))
        tile = (wx + 340 + 94, wy + 42 + 100)
        s.click(*tile)
        launcher.wait_line("launched ", 20)
        check(program in launcher.stderr(), launcher.stderr())
        trainer = s.wait_titled(e2e.WINDOW_TITLE, 120, launcher)
        launcher.wait_line("loaded-frame-ms=", 120)  # the trainer's own report, on our stderr
        s.screenshot("trainer_started")
        s.xdotool("windowraise", str(window.id))
        s.click(*tile)
        launcher.wait_line("not launched, already running: rangedrill", 20)
        check(launcher.stderr().count("launched ") == 1, "a second trainer started")

        second = s.start_launcher(label="second")
        check(second.wait_exit() == 0, f"a second launcher did not exit with 0:\n{second.stderr()}")
        check("another copy is running" in second.stderr(), second.stderr())
        check(launcher.alive(), "the first launcher ended")

        s.close_window(trainer[0])
        s.wait_gone(e2e.WINDOW_TITLE, 60)
        launcher.quit()

        # Beside the Linux launcher's main window at the same scale.
        linux_picture = linux_main_window(s)
        linux_picture.save(os.path.join(s.artifacts, "main_window_linux.png"))
        subprocess.run(["convert", os.path.join(s.artifacts, "main_window_linux.png"),
                        os.path.join(s.artifacts, "main_window_windows.png"), "+append",
                        os.path.join(s.artifacts, "main_window_linux_windows.png")], check=True)
        for box in ((100, 50, 280, 100), (348, 50, 528, 100)):  # the tiles' upper fill
            a = windows_picture.count_colour(le.TILE_FILL, box, 2)
            b = linux_picture.count_colour(le.TILE_FILL, box, 2)
            check(abs(a - b) < 0.1 * max(a, b), f"tile fill {a} px on Windows, {b} on Linux")

        # A version service that sends the request on to plain http: refused, nothing shown.
        plain = lw.Server()
        try:
            s.server.redirects = {"/plain": plain.url + "/v1/version"}
            s.write_settings(version_service=s.server.url + "/plain")
            redirected = s.start_launcher(label="plain_redirect")
            redirected.main_window(60)
            redirected.wait_line("update check: no answer", 60)
            check("redirect refused" in redirected.stderr(), redirected.stderr())
            check(plain.requests == [], f"the plain-http server was asked: {plain.requests}")
            check("dialog open" not in redirected.stderr(), "a dialog opened")
            redirected.quit()
        finally:
            plain.stop()


if __name__ == "__main__":
    lw.main(test)
