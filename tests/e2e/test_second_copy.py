"""The single-instance rule counts the processes named like the trainer, itself included, and
refuses to start only at exactly two: a second copy exits at once with code 1 while the first one
runs and shows nothing; with two copies running, a third one starts and trains."""

import os
import shutil
import subprocess

import e2e
from e2e import check


def processes_named(name):
    count = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as f:
                count += f.read().strip() == name
        except OSError:
            continue
    return count


def test():
    with e2e.Session("second_copy") as s:
        first = s.start(e2e.data_file(), label="first")
        first.wait_window()
        second = s.start(e2e.data_file(), label="second")
        code = second.wait_exit()
        check(code == 1, f"the second copy ended with {code}, expected 1")
        check(second.stderr() == "rangedrill: another copy of the trainer is already running; "
                                 "this one ends\n",
              f"the second copy did not say why it ends in one line, or got as far as its "
              f"window:\n{second.stderr()}")
        check(first.alive(), "the first copy died when the second started")

        # A second running copy: while a stand-in process of the same name runs, a new copy
        # counts three and starts; once the stand-in is gone two real copies run.
        stand_in_path = os.path.join(s.tmp, "rangedrill")
        shutil.copy("/bin/sleep", stand_in_path)
        stand_in = subprocess.Popen([stand_in_path, "600"])
        try:
            check(e2e.wait_until(lambda: processes_named("rangedrill") == 2),
                  "the stand-in does not show as a second copy")
            second = s.start(e2e.data_file(), label="second_beside_stand_in")
            second.wait_window()
        finally:
            stand_in.kill()
            stand_in.wait()
        check(processes_named("rangedrill") == 2, "two copies expected to run")

        third = s.start(e2e.data_file(), label="third")
        third.wait_window()
        third.wait_loaded()
        third.focus()
        e2e.answer_hands(third, 1)
        check(first.alive() and second.alive(), "a copy ended when the third started")
        third.close_request()
        check(third.wait_exit() == 0, "the third copy did not close cleanly")
        # The copies share the data folder; the one closed last writes what it holds.
        check(len(e2e.history_records(s.data_path("history.dat"))) == 1,
              "the third copy's answer was not saved")
        for copy in (second, first):
            copy.close_request()
            check(copy.wait_exit() == 0, f"the {copy.label} copy did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
