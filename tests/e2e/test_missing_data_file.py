"""Without a data file the loading screen shows the two failure lines and stays; the window
still closes in order and saves the user files."""

import os

import e2e
from e2e import check


def failure_lines_shown(shot, w=1920, h=1080):
    """The error line in red and the hint line in grey in their rows, and no progress bar."""
    red = shot.count_colour(e2e.ERROR_RED, (w // 2 - 250, h // 2 + 20, w // 2 + 250, h // 2 + 45))
    grey = shot.count_colour(e2e.SUBTITLE_GREY,
                             (w // 2 - 350, h // 2 + 45, w // 2 + 350, h // 2 + 75))
    bar = shot.count_colour(e2e.BAR_BACKGROUND, (w // 2 - 150, h // 2 + 20, w // 2 + 150,
                                                 h // 2 + 26), tolerance=3)
    return red > 150 and grey > 300 and bar == 0, (red, grey, bar)


def test():
    with e2e.Session("missing_data_file") as s:
        missing = os.path.join(s.tmp, "no_such_dir", "handranks.enc")
        trainer = s.start(missing)
        trainer.wait_window()
        s.wait_screen(lambda shot: failure_lines_shown(shot)[0], what="the failure lines")
        s.screenshot("failure_screen")
        # It stays: no retry, no switch to the trainer. The trainer stops drawing with nothing
        # scheduled, and input draws the same screen again.
        idle = trainer.wait_idle()
        check(idle.wake_ms is None, f"the failure screen schedules frames: {idle}")
        trainer.focus()
        trainer.move_mouse(960, 300)
        shown, counts = failure_lines_shown(s.grab())
        check(shown, f"the failure screen did not stay (red, grey, bar pixels: {counts})")
        check("loaded-frame-ms=" not in trainer.stderr(), "a failed load reported a loaded frame")
        said = [line for line in trainer.messages() if "hand-rank data" in line]
        check(len(said) == 1 and missing in said[0], f"not said once on stderr: {said}")

        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.stderr()}")
        for name, version in (("progress.dat", "PLO6v5"), ("settings.dat", "PLO6SET4"),
                              ("freq_stats.dat", "PLO6FRQ4")):
            check(e2e.version_of(s.data_path(name)) == version, f"{name} not saved")
        check(e2e.history_records(s.data_path("history.dat")) == [], "history.dat not saved")


if __name__ == "__main__":
    e2e.main(test)
