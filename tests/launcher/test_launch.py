"""Launching from the installed tree: the trainer tile starts P/rangedrill/rangedrill (a second
click while it runs starts nothing, a click after it ended starts it again), the calculator tile
without its program shows the "Launch Error" message and the launcher stays; a second launcher
beside the first exits at once with code 0."""

import os
import sys

import launcher_e2e as le
from launcher_e2e import e2e
from launcher_e2e import check

SKIP = 77


def trainer_window(s, launcher):
    return s.wait_titled(e2e.WINDOW_TITLE, 60, launcher)


def test():
    if not os.path.isfile(os.environ.get("RANGEDRILL_DATA", "")):
        le.log("no release data file: the install needs it (run scripts/setup)")
        sys.exit(SKIP)
    with le.LauncherSession("launch", install=True) as s:
        for path in ("BWTrainer", "rangedrill/rangedrill", "fonts/Inter-Regular.otf", "p", "t",
                     "share/applications/BWTrainer.desktop"):
            check(os.path.isfile(os.path.join(s.tree, path)), f"not installed: {path}")
        with open(os.path.join(s.tree, "t")) as f:
            check(f.read() == "3.1.1", "installed launcher version file")
        launcher = s.start_launcher()
        main, _, mx, my, _, _ = launcher.main_window()

        def click(x, y):  # the trainer's window may cover the launcher's
            s.xdotool("windowraise", str(main.id))
            s.click(x, y)

        tile = (mx + 340 + 94, my + 42 + 100)
        program = os.path.join(s.tree, "rangedrill", "rangedrill")

        click(*tile)
        launcher.wait_line(f"launched {program}")
        window = trainer_window(s, launcher)
        launcher.wait_line("loaded-frame-ms=", 90)  # the trainer's own report, on our stderr
        s.screenshot("trainer_started")
        click(*tile)
        launcher.wait_line("not launched, already running: rangedrill")
        check(launcher.stderr().count("launched " + program) == 1, "a second trainer started")

        s.close_window(window[0])
        s.wait_gone(e2e.WINDOW_TITLE, 30)
        click(*tile)
        launcher.wait_line("launched " + program, count=2)
        launcher.wait_line("loaded-frame-ms=", 90, count=2)
        window = trainer_window(s, launcher)
        s.close_window(window[0])
        s.wait_gone(e2e.WINDOW_TITLE, 30)

        click(mx + 92 + 94, my + 42 + 100)
        box = s.wait_titled("Launch Error", 20, launcher)
        s.screenshot("launch_error")
        launcher.wait_line("cannot launch " + os.path.join(s.tree, "rangedock"))
        s.close_window(box[0])
        s.wait_gone("Launch Error")

        second = s.start_launcher(label="second")
        check(second.wait_exit() == 0, "a second launcher did not exit with 0")
        check("another copy is running" in second.stderr(), second.stderr())
        check(launcher.alive(), "the first launcher ended")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
