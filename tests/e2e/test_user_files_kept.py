"""User files written by an earlier run are loaded and written back: closing during the loading
screen keeps them (nothing resets to defaults), and remapped hotkeys from settings.dat are the
keys that answer."""

import os

import e2e
from e2e import check

KEY_Q = 562  # the GUI library's key code of Q (A is 546)
KEYS = [551, 548, KEY_Q, 569, 524, 565]  # Fold F, Call C, Raise/3B Q, Check X, Next Space, Stats T
# The file of a build before the Lookup key: six keys. It is written back with the seventh, the
# Lookup key's default L.
SETTINGS = "PLO6SET4\n20\n0\n0\n" + "".join(f"{k} " for k in KEYS) + "\n"
WRITTEN_KEYS = [str(k) for k in KEYS] + ["557"]
FLAGS = "1 " + "0 " * 31 + "\n"
PROGRESS = "PLO6v5\n1234\n1500\n640\n777\n3\n5\n1\n0\n4\n9\n2\n1\n" + FLAGS


def seed(session):
    os.makedirs(session.data_folder)
    with open(session.data_path("settings.dat"), "w") as f:
        f.write(SETTINGS)
    with open(session.data_path("progress.dat"), "w") as f:
        f.write(PROGRESS)


def settings_lines(session):
    with open(session.data_path("settings.dat")) as f:
        return f.read().split("\n")


def test():
    with e2e.Session("user_files_kept") as s:
        seed(s)
        # Closed as soon as the window shows: usually still on the loading screen.
        early = s.start(e2e.data_file(), label="closed_early")
        early.wait_window()
        early.close_request()
        check(early.wait_exit() == 0, "closing during loading did not exit cleanly")
        if "loaded-frame-ms=" in early.stderr():
            e2e.log("loading finished before the close arrived; the file checks still apply")
        ratings = e2e.progress_ratings(s.data_path("progress.dat"))
        check(ratings == [1234.0, 1500.0, 640.0, 777.0], f"ratings not written back: {ratings}")
        lines = settings_lines(s)
        check(lines[1:4] == ["20", "0", "0"], f"settings not written back: {lines}")
        check(lines[4].split() == WRITTEN_KEYS, f"hotkeys not written back: {lines}")

        # The remapped Raise/3B key answers; R is no hotkey any more.
        trainer = s.start(e2e.data_file(), label="remapped")
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 2, key="q")
        trainer.keys("r", "r")
        check(trainer.latest().answers == 2, "R answered although Q took its place")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the remapped run did not close cleanly")
        history = e2e.history_records(s.data_path("history.dat"))
        check(len(history) == 2, f"{len(history)} answers recorded, expected 2 (Q twice, R never)")
        check(settings_lines(s)[4].split() == WRITTEN_KEYS, "hotkeys changed")


if __name__ == "__main__":
    e2e.main(test)
