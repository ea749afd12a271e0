"""A fresh start shows the loading screen while the data is not loaded, then the loaded trainer; a
close request from the window manager saves every user file."""

import os

import e2e
from e2e import check


def test():
    with e2e.Session("fresh_start") as s:
        # The loader is held before it starts, so the first frames are the loading screen.
        held = e2e.HeldAssets(s)
        trainer = s.start(e2e.data_file(), held.path)
        trainer.wait_window()
        check("loading-screen=1" in trainer.wait_line("first-frame-ms="),
              "the first frame was not the loading screen")
        loading = s.wait_screen(
            lambda shot: shot if shot.count_colour(e2e.TITLE_PURPLE, (860, 470, 1060, 520)) > 100
            else None,
            what="the loading screen's title")
        loading.save(os.path.join(s.artifacts, "loading_screen.png"))
        held.release()

        trainer.wait_loaded()
        loaded = s.grab()
        s.screenshot("loaded")
        check(loaded.count_colour(e2e.TITLE_PURPLE, (860, 470, 1060, 520)) == 0,
              "the loading screen is still shown after loading")
        check(loaded.count_colour(e2e.BAR_FILL, (810, 555, 1110, 570), tolerance=4) == 0,
              "the progress bar is still shown after loading")

        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code} after a close request:\n{trainer.stderr()}")
        expected = {"progress.dat": "PLO6v5", "settings.dat": "PLO6SET4",
                    "freq_stats.dat": "PLO6FRQ4"}
        for name, version in expected.items():
            path = s.data_path(name)
            check(os.path.isfile(path), f"{name} was not written")
            check(e2e.version_of(path) == version,
                  f"{name} starts with {e2e.read_first_line(path)!r}, not {version!r}")
        check(e2e.history_records(s.data_path("history.dat")) == [],
              "a run without answers left history records")
        check(not os.path.exists(s.data_path("sessions.csv")),
              "a run without answers wrote a session row")
        check(not os.path.exists(s.data_path("session_checkpoint.dat")),
              "a checkpoint was left behind")
        check(os.path.isfile(os.path.join(s.home, e2e.USER_FOLDER, "imgui.ini")),
              "imgui.ini is not in the per-user folder")


if __name__ == "__main__":
    e2e.main(test)
