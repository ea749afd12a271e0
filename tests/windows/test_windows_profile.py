"""The trainer under Wine for a Windows user whose profile folder is not ASCII ("Zoë Müller"),
started from a package unpacked into a folder that is not ASCII either, without arguments: the
images load from beside the program (the header's logo is drawn), the answers and the session
checkpoint land in the user's profile folder; killed during play, the next start recovers the
checkpoint into the session log."""

import os
import shutil
import signal

import wine
from wine import check, e2e

USER = "Zoë Müller"
LOGO_LIGHT = (220, 196, 248)  # the light parts of the logo mark at the header's left end
LOGO_BOX = (10, 20, 52, 60)  # in the window's client area


class ProfileSession(wine.WineSession):
    """A Wine session for the Windows user USER (Wine names the profile folder after the user
    name it is given; the prefix's Wine server starts with this session)."""

    def _profile_folder(self):
        return os.path.join(self.prefix, "drive_c", "users", USER)

    def env(self):
        env = super().env()
        env.update(USER=USER, LOGNAME=USER)
        return env


def logo_drawn(s, trainer):
    x, y = trainer.window_position()
    box = (x + LOGO_BOX[0], y + LOGO_BOX[1], x + LOGO_BOX[2], y + LOGO_BOX[3])
    return s.grab(x + 200, y + 100).count_colour(LOGO_LIGHT, box, tolerance=40) > 40


def test():
    with ProfileSession("windows_profile") as s:
        package = os.path.join(s.tmp, "Zoë Müller", "データ", "rangedrill")
        shutil.copytree(s.package, package, copy_function=os.link)
        exe = os.path.join(package, "rangedrill.exe")

        trainer = s.start(label="first", binary=exe)
        trainer.wait_window()
        trainer.wait_loaded()
        check(e2e.wait_until(lambda: logo_drawn(s, trainer), 10),
              "the header's logo was not drawn: the images beside the program were not read "
              "from a folder whose name is not ASCII")
        s.screenshot("first")
        trainer.focus()
        e2e.answer_hands(trainer, 12)
        checkpoint = os.path.join(s.data_folder, "session_checkpoint.dat")
        check(e2e.wait_for_file(checkpoint), "no checkpoint in the profile folder after 12 answers")
        check(s.data_folder.startswith(os.path.join(s.prefix, "drive_c", "users", USER)),
              s.data_folder)
        trainer.signal(signal.SIGKILL)
        trainer.wait_exit()
        check(not os.path.exists(os.path.join(s.data_folder, "sessions.csv")),
              "a killed run appended a session row")

        again = s.start(label="second", binary=exe)
        again.wait_window()
        again.wait_loaded()
        rows = e2e.session_rows(os.path.join(s.data_folder, "sessions.csv"))
        check(len(rows) == 1 and rows[0]["hands"] == "10",
              f"after the restart the log holds {rows}, expected one row with 10 hands")
        check(not os.path.exists(checkpoint), "the recovered checkpoint was not removed")
        history = e2e.history_records(os.path.join(s.data_folder, "history.dat"))
        check(len(history) == 10, f"{len(history)} history records survived, expected the 10 "
                                  "saved with the checkpoint")
        again.close_request()
        check(again.wait_exit() == 0, "the second run did not close cleanly")


if __name__ == "__main__":
    wine.main(test)
