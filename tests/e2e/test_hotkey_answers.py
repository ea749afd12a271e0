"""Twelve answers given with the hotkeys: twelve history records, one session row with twelve
hands, no checkpoint left, and a rating that moved."""

import os

import e2e
from e2e import check

ANSWERS = 12


def test():
    with e2e.Session("hotkey_answers") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, ANSWERS)
        s.screenshot("after_answers")
        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.stderr()}")

        records = e2e.history_records(s.data_path("history.dat"))
        check(len(records) == ANSWERS, f"{len(records)} history records, expected {ANSWERS}")
        for when, scenario, hand in records:
            check(0 <= scenario < 68, f"history record with scenario {scenario}")
            check(len(hand) == 12, f"history record with hand text {hand!r}")
        rows = e2e.session_rows(s.data_path("sessions.csv"))
        check(len(rows) == 1, f"{len(rows)} session rows, expected 1: {rows}")
        check(int(rows[0]["hands"]) == ANSWERS, f"session row {rows[0]}")
        check(0 <= int(rows[0]["correct"]) <= ANSWERS, f"session row {rows[0]}")
        check(not os.path.exists(s.data_path("session_checkpoint.dat")),
              "the checkpoint written at ten hands was not removed at exit")
        ratings = e2e.progress_ratings(s.data_path("progress.dat"))
        # A fresh run plays six-max 100bb: slot 1 rates, the other slots keep the default.
        check(ratings[1] != 500.0, f"the six-max 100bb rating did not move: {ratings}")
        check(ratings[0] == ratings[2] == ratings[3] == 500.0, f"other slots moved: {ratings}")


if __name__ == "__main__":
    e2e.main(test)
