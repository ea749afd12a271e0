"""User files as a synchronisation tool or an editor leaves them: settings.dat and history.dat
as symbolic links into another folder are read through the links and written through to their
targets (the links stay links), and a progress.dat that begins with a UTF-8 byte-order mark is
read as if it had none. Nothing is set aside."""

import os
import struct

import e2e
from e2e import check

FLAGS = " ".join(["1"] * 3 + ["0"] * 29) + " \n"
PROGRESS = "\ufeffPLO6v5\n1234\n1300\n1400\n1500\n3\n4\n1\n20000\n5\n6\n7\n8\n" + FLAGS


def test():
    with e2e.Session("linked_and_marked_files") as s:
        os.makedirs(s.data_folder)
        synced = os.path.join(s.tmp, "synced")
        os.makedirs(synced)
        with open(os.path.join(synced, "settings.dat"), "w", newline="\n") as f:
            f.write("PLO6SET4\n20\n0\n0\n551 548 563 569 524 565 \n")
        with open(os.path.join(synced, "history.dat"), "wb") as f:
            f.write(b"HIS6" + struct.pack("<iI", 1, 0))  # a history without records
        for name in ("settings.dat", "history.dat"):
            os.symlink(os.path.join("..", "..", "..", "synced", name), s.data_path(name))
        with open(s.data_path("progress.dat"), "w", encoding="utf-8", newline="\n") as f:
            f.write(PROGRESS)

        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 2)
        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.tail()}")

        kept = [n for n in os.listdir(s.data_folder) if ".unreadable-" in n]
        check(not kept, f"files set aside: {kept}\n{trainer.tail()}")
        for name in ("settings.dat", "history.dat"):
            check(os.path.islink(s.data_path(name)), f"{name} is no longer a link")
        with open(os.path.join(synced, "settings.dat")) as f:
            lines = f.read().split("\n")
        check(lines[:2] == ["PLO6SET4", "20"], f"the linked settings were not kept: {lines}")
        check(len(e2e.history_records(os.path.join(synced, "history.dat"))) == 2,
              "the answers did not reach the linked history's target")
        ratings = e2e.progress_ratings(s.data_path("progress.dat"))
        # The answers were in six-max 100bb (slot 1); the other ratings are the file's.
        check(ratings[0] == 1234 and ratings[2:] == [1400, 1500],
              f"progress.dat with a mark not read: {ratings}")


if __name__ == "__main__":
    e2e.main(test)
