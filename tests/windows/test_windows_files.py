"""The user files of the Windows build and of the Linux build are the same files: what one
writes, the other reads and writes back byte for byte (a run without answers loads every file
and saves it again at the close)."""

import os
import shutil

import wine
from wine import check, e2e

CHANGED_BY_A_RUN = ("sessions.csv",)  # appended to only by a run with answers


def place(files, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def same_files(written, read_back, what):
    check(sorted(written) == sorted(read_back),
          f"{what}: files {sorted(read_back)} instead of {sorted(written)}")
    for name, data in written.items():
        check(read_back[name] == data, f"{what}: {name} differs after the round trip "
                                       f"({len(data)} bytes before, {len(read_back[name])} after)")


def run(start, answers):
    trainer = start()
    trainer.wait_window()
    trainer.wait_loaded()
    if answers:
        trainer.focus()
        e2e.answer_hands(trainer, answers)
    trainer.close_request()
    check(trainer.wait_exit() == 0, f"{trainer.label} did not close cleanly")


def test():
    with wine.WineSession("windows_files") as s:
        # Written by Windows (with a checkpoint on the tenth hand), read and rewritten by Linux.
        run(lambda: s.start(label="windows_writes"), 12)
        windows_files = wine.user_files(s.data_folder)
        check(len(windows_files) == len(wine.USER_FILES),
              f"the Windows run wrote {sorted(windows_files)}")
        place(windows_files, s.linux_data_folder)
        run(lambda: s.start_linux(e2e.data_file(), label="linux_reads"), 0)
        same_files(windows_files, wine.user_files(s.linux_data_folder), "Windows -> Linux")

        # Written by Linux (the same files with five more hands), read and rewritten by Windows.
        run(lambda: s.start_linux(e2e.data_file(), label="linux_writes"), 5)
        linux_files = wine.user_files(s.linux_data_folder)
        check(linux_files["history.dat"] != windows_files["history.dat"],
              "the Linux run's answers did not change history.dat")
        place(linux_files, s.data_folder)
        run(lambda: s.start(label="windows_reads"), 0)
        same_files(linux_files, wine.user_files(s.data_folder), "Linux -> Windows")
        check(len(e2e.history_records(os.path.join(s.data_folder, "history.dat"))) == 17,
              "history.dat does not hold the 12 + 5 answers")


if __name__ == "__main__":
    wine.main(test)
