"""Files that could hold the launcher up: the version files "c", "p" and "t" as FIFOs that no
one writes to (the launcher starts, shows its windows with empty versions, runs its update check
and closes within 2 s), a settings file that starts with a byte-order mark (used as it stands),
and BWTrainer.conf itself a FIFO (refused at once with the "Settings" message; the launcher goes
on with its built-in settings and ends when closed)."""

import os
import time

import launcher_e2e as le
from launcher_e2e import check, wait_until


def test():
    with le.LauncherSession("blocking_files") as s:
        # The settings with a byte-order mark: the test servers are used, so they were read.
        conf = os.path.join(s.tree, "BWTrainer.conf")
        with open(conf, "rb") as f:
            settings = f.read()
        with open(conf, "wb") as f:
            f.write(b"\xef\xbb\xbf" + settings)
        for name in ("c", "p", "t"):
            os.remove(os.path.join(s.work, name))
            os.mkfifo(os.path.join(s.work, name))
        launcher = s.start_launcher(label="version_fifos")
        main = launcher.main_window(30)
        check(main[1] == le.MAIN_TITLE_PREFIX, f"title {main[1]!r}")
        check("settings:" not in launcher.stderr(), launcher.stderr())
        s.screenshot("version_fifos")
        # The check reads the files again itself, on its own thread.
        launcher.wait_line("update check: unusable answer", 30)
        closing = time.monotonic()
        s.close_window(main[0])
        check(launcher.wait_exit(20) == 0, f"unclean exit:\n{launcher.stderr()}")
        check(time.monotonic() - closing < 2.5, "the close took longer than 2 s")

        # BWTrainer.conf a FIFO: refused without waiting for a writer.
        os.remove(conf)
        os.mkfifo(conf)
        launcher = s.start_launcher(label="settings_fifo")
        box = s.wait_titled("Settings", 20, launcher)
        launcher.wait_line("settings: not a regular file")
        s.screenshot("settings_fifo")
        s.close_window(box[0])
        s.wait_gone("Settings")
        # The built-in settings probe the public site: offline here the "No Connection" box,
        # online the main window. Either is closed, and the launcher ends.
        check(wait_until(lambda: "message shown: No Connection" in launcher.stderr()
                         or "main window faded in" in launcher.stderr(), 40),
              f"neither offline nor the main window:\n{launcher.stderr()}")
        if "message shown: No Connection" in launcher.stderr():
            box = s.wait_titled("No Connection", 10, launcher)
            s.close_window(box[0])
            check(launcher.wait_exit(20) == 1, "offline without exit code 1")
        else:
            launcher.quit()


if __name__ == "__main__":
    le.main(test)
