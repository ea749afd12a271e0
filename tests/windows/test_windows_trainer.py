"""The Windows program from the package under Wine: the window opens whole on the 1920 x 1080
screen (its title bar included) and the data loads from
the folders beside the program, hotkey answers land in history.dat in the Windows profile
folder, a second copy exits with 1, closing writes every user file, and paths that are not ASCII
reach the program intact on its command line (with an asset folder without images, the window
keeps the program's icon resource)."""

import os
import shutil

import wine
from wine import check, e2e


# "PLO6 TRAINER" in the header (screen pixels): in the package's Open Sans the white of TRAINER
# fills over 1500 of them, in the GUI library's small built-in font about 130.
HEADER_TITLE = (60, 15, 360, 85)
WHITE = (255, 255, 255)


def header_in_open_sans(s):
    return s.grab().count_colour(WHITE, HEADER_TITLE, tolerance=40) > 800


def test():
    with wine.WineSession("windows_trainer") as s:
        # No arguments: the searches find data\ and assets\ beside rangedrill.exe.
        trainer = s.start(label="package")
        window = trainer.wait_window()
        trainer.wait_loaded()
        s.screenshot("loaded_table")
        # On the 1920 x 1080 screen the window is whole, its title bar and borders included: a
        # 1920 x 1080 client area with its frame does not fit, so it takes the work area.
        line = [m for m in trainer.stderr().splitlines() if m.startswith("rangedrill-window:")]
        check(line, "no rangedrill-window line")
        fields = dict(part.split("=", 1) for part in line[-1].split()[1:])
        cx, cy, cw, ch = (int(v) for v in fields["client"].split(","))
        left, top, right, bottom = (int(v) for v in fields["frame"].split(","))
        check(top > 0, f"no title bar in the frame: {line[-1]}")
        check(cx - left >= 0 and cy - top >= 0 and cx + cw + right <= 1920 and
              cy + ch + bottom <= 1080, f"the window with its frame is not whole: {line[-1]}")
        check(trainer.latest().window == (cw, ch), f"frames of {trainer.latest().window}")
        check(header_in_open_sans(s), "the header is not drawn in the package's fonts")

        second = s.start(label="second_copy")
        check(second.wait_exit() == 1, "a second copy did not exit with 1")
        check(trainer.alive(), "the first copy ended when the second one started")

        trainer.focus()
        e2e.answer_hands(trainer, 3)
        s.screenshot("after_three_answers")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")

        folder = s.data_folder
        for name in wine.USER_FILES:
            check(os.path.isfile(os.path.join(folder, name)), f"{name} was not written")
        check(not os.path.exists(os.path.join(folder, "session_checkpoint.dat")),
              "the session checkpoint was left behind")
        check(os.path.isfile(os.path.join(os.path.dirname(folder), "imgui.ini")),
              "imgui.ini is not in the per-user folder")
        check(len(e2e.history_records(os.path.join(folder, "history.dat"))) == 3,
              "the three answers are not in history.dat")
        check(len(e2e.session_rows(os.path.join(folder, "sessions.csv"))) == 1,
              "the session is not in sessions.csv")
        check(not [f for f in os.listdir(folder) if f.endswith(".tmp")],
              "a temporary file was left in the data folder")

        # The package unpacked into a folder whose name is not ASCII (so are the fonts' paths),
        # the data file named on the command line, and an asset folder without images.
        odd = os.path.join(s.tmp, "Zoë Müller", "データ")
        package = os.path.join(odd, "rangedrill")
        shutil.copytree(s.package, package, copy_function=os.link)
        bare_assets = os.path.join(odd, "no images")
        os.makedirs(bare_assets)
        data = os.path.join(odd, "handranks.enc")
        os.link(os.path.join(s.package, "data", "handranks.enc"), data)
        odd_run = s.start(wine.windows_path(data), wine.windows_path(bare_assets),
                          label="paths_not_ascii",
                          binary=os.path.join(package, "rangedrill.exe"))
        window = odd_run.wait_window()
        odd_run.wait_loaded()
        check(header_in_open_sans(s), "the fonts beside the program were not read from a folder "
                                      "whose name is not ASCII")
        check(e2e.icon_sizes(s, window) == [(32, 32), (16, 16)],
              f"icon resource 101 expected as the big and small icon, got "
              f"{e2e.icon_sizes(s, window)}")
        s.screenshot("paths_not_ascii_no_images")
        odd_run.close_request()
        check(odd_run.wait_exit() == 0, "the run with paths that are not ASCII did not close")
        check(len(e2e.history_records(os.path.join(folder, "history.dat"))) == 3,
              "the history read at the second start was not written back whole")


if __name__ == "__main__":
    wine.main(test)
