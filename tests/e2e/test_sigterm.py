"""SIGTERM and SIGINT close the trainer like its close button: the session row and every user
file are written and the exit code is 0."""

import os
import signal

import e2e
from e2e import check

CASES = [("sigterm", signal.SIGTERM, 3), ("sigint", signal.SIGINT, 0)]


def test():
    for name, signum, answers in CASES:
        with e2e.Session(name) as s:
            trainer = s.start(e2e.data_file())
            trainer.wait_window()
            trainer.wait_loaded()
            trainer.focus()
            e2e.answer_hands(trainer, answers)
            trainer.signal(signum)
            code = trainer.wait_exit()
            check(code == 0, f"{name}: exit code {code}:\n{trainer.stderr()}")
            for file, version in (("progress.dat", "PLO6v5"), ("settings.dat", "PLO6SET4"),
                                  ("freq_stats.dat", "PLO6FRQ4")):
                check(e2e.version_of(s.data_path(file)) == version,
                      f"{name}: {file} not saved")
            history = e2e.history_records(s.data_path("history.dat"))
            check(len(history) == answers, f"{name}: {len(history)} history records")
            log = s.data_path("sessions.csv")
            if answers:
                rows = e2e.session_rows(log)
                check(len(rows) == 1 and int(rows[0]["hands"]) == answers,
                      f"{name}: session rows {rows}")
            else:
                check(not os.path.exists(log), f"{name}: a run without answers wrote a row")


if __name__ == "__main__":
    e2e.main(test)
