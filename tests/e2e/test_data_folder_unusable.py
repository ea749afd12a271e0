"""A data folder that cannot be created: the trainer starts with its defaults, says once on
stderr which folder and why, trains normally and still closes in order (the saves fail
quietly)."""

import os

import e2e
from e2e import check


def test():
    with e2e.Session("data_folder_unusable") as s:
        # The per-user folder's name is taken by a plain file, so trainer_data cannot exist.
        blocker = os.path.join(s.home, e2e.USER_FOLDER)
        with open(blocker, "w") as f:
            f.write("not a folder\n")
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 2)
        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}")
        lines = trainer.messages()
        check(len(lines) == 1, f"expected one line on stderr, got {lines}")
        check("trainer_data" in lines[0], f"the line does not name the folder: {lines[0]!r}")
        with open(blocker) as f:
            check(f.read() == "not a folder\n", "the file in the folder's place was changed")


if __name__ == "__main__":
    e2e.main(test)
