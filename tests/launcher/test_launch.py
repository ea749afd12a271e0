"""Launching from the installed tree: the trainer tile starts P/rangedrill/rangedrill in the
launcher's working folder (a second click while it runs starts nothing; once it ends it is
collected at once, so the trainer started directly beside the launcher runs, and a click after
that starts it again), the calculator tile
without its program shows the "Launch Error" message and the launcher stays; a second launcher
beside the first exits at once with code 0. Clicks given to the main window while the "Launch Error"
message is up are dropped."""

import os
import sys

import launcher_e2e as le
from launcher_e2e import e2e
from launcher_e2e import check, wait_until

SKIP = 77


def trainer_window(s, launcher):
    return s.wait_titled(e2e.WINDOW_TITLE, 60, launcher)


def trainer_running():
    """True while a process named rangedrill runs, not counting one that has ended and waits for
    the launcher to collect it (the test has a PID namespace of its own)."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                name, state = f.read().rsplit(")", 1)
            if name.split("(", 1)[1] == "rangedrill" and state.split()[0] != "Z":
                return True
        except (OSError, IndexError):  # it ended while we looked
            pass
    return False


def trainer_processes():
    """(pid, state) of every process named rangedrill, zombies included."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                name, state = f.read().rsplit(")", 1)
            if name.split("(", 1)[1] == "rangedrill":
                found.append((int(pid), state.split()[0]))
        except (OSError, IndexError):
            pass
    return found


def close_trainer(s, window):
    """Closes the trainer's window and waits until its process has ended (it saves first)."""
    s.close_window(window[0])
    s.wait_gone(e2e.WINDOW_TITLE, 30)
    check(wait_until(lambda: not trainer_running(), 30), "the trainer did not end")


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
        started = trainer_processes()
        check(len(started) == 1, f"trainer processes {started}")
        cwd = os.readlink(f"/proc/{started[0][0]}/cwd")
        check(cwd == s.work, f"the trainer runs in {cwd}, not the launcher's folder {s.work}")
        click(*tile)
        launcher.wait_line("not launched, already running: rangedrill")
        check(launcher.stderr().count("launched " + program) == 1, "a second trainer started")

        close_trainer(s, window)
        # Collected within a second of its end: no zombie counts as a running trainer.
        check(wait_until(lambda: not trainer_processes(), 1),
              f"the ended trainer was not collected: {trainer_processes()}")
        direct = s.start(label="direct", binary=program)
        direct.wait_line("loaded-frame-ms=", 90)
        check(direct.alive(), "the trainer started beside the launcher did not run")
        close_trainer(s, trainer_window(s, launcher))
        check(direct.wait_exit() == 0, f"the direct trainer exit:\n{direct.stderr()}")
        click(*tile)
        launcher.wait_line("launched " + program, count=2)
        launcher.wait_line("loaded-frame-ms=", 90, count=2)
        close_trainer(s, trainer_window(s, launcher))

        calculator = (mx + 92 + 94, my + 42 + 100)
        body = (mx + 92 + 8, my + 42 + 130, mx + 92 + 20, my + 42 + 136)
        s.xdotool("windowraise", str(main.id))
        s.xdotool("mousemove", "--sync", *map(str, calculator), "mousedown", "1")
        check(wait_until(lambda: s.count(le.TILE_PRESSED, body, 2) == 72, 10),
              "the calculator tile does not look pressed")
        s.xdotool("mouseup", "1")
        box = s.wait_titled("Launch Error", 20, launcher)
        missing = "cannot launch " + os.path.join(s.tree, "rangedock")
        launcher.wait_line(missing)
        s.screenshot("launch_error")
        # The box lies centred over the main window, the tiles under it. Clicks on the main
        # window while it is up (its Help button is left uncovered) and on the box's text are not
        # handled, nor once the box is answered: no help dialog, no second message.
        _, _, bx, by, bw, bh = box
        check(by + bh <= my + 294, "the box covers the Help button")
        click(mx + 577, my + 309)
        click(mx + 577, my + 309)
        s.click(bx + bw // 2, by + 60)
        launcher.answer_message("Launch Error")
        check("dialog open: Help" not in launcher.stderr(),
              "a click given while the message was up opened the help dialog")
        click(*calculator)
        check(wait_until(lambda: launcher.stderr().count(missing) == 2, 20),
              "the tile does not launch after the message")
        launcher.answer_message("Launch Error")
        click(mx + 577, my + 309)
        check(wait_until(lambda: "dialog open: Help" in launcher.stderr()
                         or launcher.stderr().count(missing) > 2, 20),
              "neither the help dialog nor another message after the clicks")
        check(launcher.stderr().count(missing) == 2,
              "clicks given while the message was up launched the tile again")
        s.xdotool("key", "Escape")
        s.wait_gone("Help")

        second = s.start_launcher(label="second")
        check(second.wait_exit() == 0, "a second launcher did not exit with 0")
        check("another copy is running" in second.stderr(), second.stderr())
        check(launcher.alive(), "the first launcher ended")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
