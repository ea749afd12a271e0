"""A data folder that cannot be created: the trainer starts with its defaults, says once on
stderr which folder and why, and trains normally; the close shows the dialog of unsaved files,
and once the file in the folder's place is gone, "Retry" creates the folder and saves the
answers."""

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
        lines = trainer.messages()
        check(len(lines) == 1, f"expected one line on stderr, got {lines}")
        check("trainer_data" in lines[0], f"the line does not name the folder: {lines[0]!r}")
        trainer.close_request()
        buttons = e2e.wait_until(lambda: e2e.close_dialog_buttons(s.grab()))
        check(buttons, f"the close dialog did not show:\n{trainer.tail()}")
        with open(blocker) as f:
            check(f.read() == "not a folder\n", "the file in the folder's place was changed")
        check(any("a file stands where its folder should be" in line
                  for line in trainer.messages()), f"no reason said:\n{trainer.tail()}")
        os.remove(blocker)
        e2e.click_to_close(s, trainer, buttons[0])
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.tail()}")
        check(len(e2e.history_records(s.data_path("history.dat"))) == 2, "the answers were lost")
        rows = e2e.session_rows(s.data_path("sessions.csv"))
        check(len(rows) == 1 and int(rows[0]["hands"]) == 2, f"session rows {rows}")


if __name__ == "__main__":
    e2e.main(test)
