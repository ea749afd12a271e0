"""Twenty-five answers, then SIGKILL: the checkpoint of hand twenty survives, and the next start
appends it to the session log and removes it."""

import os
import signal

import e2e
from e2e import check


def test():
    with e2e.Session("killed_session") as s:
        trainer = s.start(e2e.data_file(), label="first")
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 25)
        checkpoint = s.data_path("session_checkpoint.dat")
        check(e2e.wait_for_file(checkpoint), "no checkpoint after 25 answers")
        trainer.signal(signal.SIGKILL)
        trainer.wait_exit()
        with open(checkpoint, encoding="ascii") as f:
            lines = f.read().split("\n")
        check(lines[0] == "PLO6CP", f"checkpoint starts with {lines[0]!r}")
        check(lines[1].split(" ")[2] == "20", f"checkpoint line {lines[1]!r}, expected 20 hands")
        check(not os.path.exists(s.data_path("sessions.csv")),
              "a killed run appended a session row")

        again = s.start(e2e.data_file(), label="second")
        again.wait_window()
        again.wait_loaded()
        rows = e2e.session_rows(s.data_path("sessions.csv"))
        check(len(rows) == 1 and rows[0]["hands"] == "20",
              f"after the restart the log holds {rows}, expected one row with 20 hands")
        check(not os.path.exists(checkpoint), "the recovered checkpoint was not removed")
        history = e2e.history_records(s.data_path("history.dat"))
        check(len(history) == 20, f"{len(history)} history records survived, expected the 20 "
                                  "saved with the checkpoint")
        again.close_request()
        check(again.wait_exit() == 0, "the second run did not close cleanly")
        rows = e2e.session_rows(s.data_path("sessions.csv"))
        check(len(rows) == 1, f"a run without answers added a row: {rows}")


if __name__ == "__main__":
    e2e.main(test)
