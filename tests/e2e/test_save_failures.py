"""Saves that fail through the real files: with the user folder on a full disk the notice line
names history.dat and the reason, the close shows the dialog, "Retry" while the disk is still
full keeps it, and once space is back "Retry" writes every hand and the session row once. With
the data folder read-only, "Quit without saving" and SIGTERM each end with exit code 3 and say
on stderr what is lost. The mounts live in the test's private mount namespace."""

import os
import shutil
import signal
import subprocess

import e2e
from e2e import check

NOTICE = (87, 25, 25)      # the notice line's background over the window's
UNSAVED_EXIT = 3


def mount(*args):
    subprocess.run(["mount", *args], check=True)


def fill(folder):
    """Takes every free file of the small file system (its inode count is what runs out: block
    counts are kept per processor and give back a little slack, file counts never do), so no
    new file, a save's temporary file included, can be made there."""
    os.makedirs(os.path.join(folder, "filler"), exist_ok=True)
    n = len(os.listdir(os.path.join(folder, "filler")))
    try:
        while True:
            open(os.path.join(folder, "filler", str(n)), "wb").close()
            n += 1
    except OSError:
        pass
    return os.path.join(folder, "filler")


def notice_shown(screen):
    w, h = screen.width, screen.height
    return screen.count_colour(NOTICE, (0, h - 40, w // 2, h), tolerance=14) > 2000


def dialog_buttons(screen):
    return e2e.close_dialog_buttons(screen)


def full_disk():
    with e2e.Session("save_failures_full_disk") as s:
        mount("-t", "tmpfs", "-o", "size=8m,nr_inodes=64", "tmpfs", s.home)
        try:
            trainer = s.start(e2e.data_file())
            trainer.wait_window()
            trainer.wait_loaded()
            trainer.focus()
            e2e.answer_hands(trainer, 10)
            e2e.wait_until(lambda: len(e2e.history_records(s.data_path("history.dat"))) == 10)
            # The log is there (only new files cannot be made): the failure goes into it too.
            open(os.path.join(s.home, e2e.USER_FOLDER, "imgui_log.txt"), "a").close()
            filler = fill(s.home)
            e2e.answer_hands(trainer, 10)
            trainer.wait_line("history.dat could not be saved (the disk is full)")
            check(len(e2e.history_records(s.data_path("history.dat"))) == 10,
                  "history.dat changed on a full disk")
            s.wait_screen(notice_shown, what="the notice line")
            s.screenshot("notice")

            shutil.rmtree(filler)  # space is back: the next save point writes everything
            e2e.answer_hands(trainer, 10)
            trainer.wait_line("history.dat is saved again")
            check(len(e2e.history_records(s.data_path("history.dat"))) == 30,
                  "the hands answered on the full disk were lost")
            s.wait_screen(lambda screen: not notice_shown(screen), what="the notice gone")
            trainer.close_request()
            code = trainer.wait_exit()
            check(code == 0, f"exit code {code}:\n{trainer.tail()}")
            rows = e2e.session_rows(s.data_path("sessions.csv"))
            check(len(rows) == 1 and int(rows[0]["hands"]) == 30, f"session rows {rows}")
            with open(os.path.join(s.home, e2e.USER_FOLDER, "imgui_log.txt")) as log:
                check("history.dat could not be saved" in log.read(), "not in imgui_log.txt")
        finally:
            subprocess.run(["umount", "-l", s.home])


def read_only_session(name):
    """A trainer with three answers whose data folder then turns read-only."""
    s = e2e.Session(name)
    s.__enter__()
    trainer = s.start(e2e.data_file())
    trainer.wait_window()
    trainer.wait_loaded()
    trainer.focus()
    e2e.answer_hands(trainer, 3)
    mount("--bind", s.data_folder, s.data_folder)
    mount("-o", "remount,bind,ro", s.data_folder)
    return s, trainer


def click_to_close(s, trainer, position):
    e2e.click_to_close(s, trainer, position)


def check_loss(name, trainer):
    code = trainer.wait_exit()
    check(code == UNSAVED_EXIT, f"{name}: exit code {code}:\n{trainer.tail()}")
    text = trainer.stderr()
    check("quitting without saving history.dat" in text and "read-only" in text
          and "3 answered hands are lost" in text, f"{name}: no loss line:\n{text}")


def close_dialog():
    s, trainer = read_only_session("save_failures_dialog")
    try:
        trainer.close_request()
        buttons = e2e.wait_until(lambda: dialog_buttons(s.grab()))
        check(buttons, "the close dialog did not show")
        s.screenshot("close_dialog")
        retry, _ = buttons
        trainer.click(*retry)  # still read-only: the dialog stays
        trainer.settle(4)
        check(trainer.alive(), f"the trainer ended on a failed retry:\n{trainer.tail()}")
        check(e2e.wait_until(lambda: dialog_buttons(s.grab())), "the dialog went on a failed retry")
        mount("-o", "remount,bind,rw", s.data_folder)
        click_to_close(s, trainer, retry)
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code} after a retry that saved:\n{trainer.tail()}")
        check(len(e2e.history_records(s.data_path("history.dat"))) == 3, "hands lost")
        rows = e2e.session_rows(s.data_path("sessions.csv"))
        check(len(rows) == 1 and int(rows[0]["hands"]) == 3, f"session rows {rows}")
    finally:
        subprocess.run(["umount", "-l", s.data_folder])
        s.__exit__(None, None, None)

    s, trainer = read_only_session("save_failures_quit")
    try:
        trainer.close_request()
        buttons = e2e.wait_until(lambda: dialog_buttons(s.grab()))
        check(buttons, "the close dialog did not show")
        click_to_close(s, trainer, buttons[1])
        check_loss("quit", trainer)
    finally:
        subprocess.run(["umount", "-l", s.data_folder])
        s.__exit__(None, None, None)


def signal_close():
    s, trainer = read_only_session("save_failures_sigterm")
    try:
        trainer.signal(signal.SIGTERM)
        check_loss("sigterm", trainer)
    finally:
        subprocess.run(["umount", "-l", s.data_folder])
        s.__exit__(None, None, None)


def test():
    full_disk()
    close_dialog()
    signal_close()


if __name__ == "__main__":
    e2e.main(test)
