"""The analytics window in the real trainer: the Stats key opens and closes it, so does its
header button; the help pop-up; the Achievements tab; "Reset All Stats" with its confirmation,
and on disk afterwards: the statistics files removed, a fresh progress.dat, settings.dat and the
session checkpoint exactly as they were; the review then shows an empty history."""

import os
import time

import e2e
from e2e import check

import review_support as rs

SECTION = (161, 73, 255)      # section labels and type headings
RESET = (115, 26, 31)         # "Reset All Stats" (0.45, 0.10, 0.12)
CONFIRM_TEXT = (255, 102, 102)
YES = (191, 38, 38)           # "Yes, Reset Everything" (0.75, 0.15, 0.15)
HELP = (93, 57, 143)          # the "?" button
EARNED_OR_LOCKED = (93, 57, 143)  # a locked achievement's name (0.365, 0.224, 0.561)
WINDOW = (520, 220, 1400, 860)    # 880 x 640, centred at first use


def analytics_shown(shot):
    return shot.count_colour(SECTION, WINDOW, tolerance=20) > 80


def scroll_to(s, trainer, colour):
    """Turns the wheel over the Scenarios tab until a button of `colour` is in view."""
    content = ((WINDOW[0] + WINDOW[2]) // 2, (WINDOW[1] + WINDOW[3]) // 2)
    trainer.move_mouse(*content)
    for _ in range(40):
        if rs.button_centre(s.grab(), colour, WINDOW, 60):
            break
        s.xdotool("click", "5")  # the wheel is not counted as a click: wait for frames instead
        trainer.settle(4)
    rs.out_of_the_way(trainer)


def achievements_tab(shot):
    """Centre of the second tab of the window's tab bar: the first row from the top in which two
    wide runs differ from the window's background (sampled right of the tabs)."""
    for y in range(WINDOW[1] + 40, WINDOW[1] + 140):
        bg = shot.pixel(WINDOW[0] + 450, y)
        x0, x1 = WINDOW[0] + 4, WINDOW[0] + 440
        inside = ~shot.mask(bg, (x0, y, x1, y + 1), tolerance=10)[0]
        runs = [r for r in rs.segments(inside) if r[1] - r[0] > 50]
        if len(runs) == 2:
            return (x0 + (runs[1][0] + runs[1][1]) // 2, y + 6)
    return None


def achievement_flags(path):
    """The 32 achievement flags of progress.dat (its line after the version, the four ratings
    and the eight streak and day values)."""
    with open(path, encoding="ascii") as f:
        return f.read().split("\n")[13].split()


def file_state(path):
    with open(path, "rb") as f:
        data = f.read()
    info = os.stat(path)
    return data, info.st_ino, info.st_mtime_ns


def test():
    with e2e.Session("review_analytics") as s:
        rs.write_data_folder(s.data_folder, int(time.time()))
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        # Ten answers save every file and write the session checkpoint.
        e2e.answer_hands(trainer, 10)
        checkpoint = s.data_path("session_checkpoint.dat")
        check(e2e.wait_for_file(checkpoint), "no session checkpoint after ten answers")
        settings = file_state(s.data_path("settings.dat"))
        kept = file_state(checkpoint)
        earned = achievement_flags(s.data_path("progress.dat"))
        check(len(earned) == 32 and earned[0] == "1", f"First Steps not saved: {earned}")

        # The Stats key toggles the window.
        rs.out_of_the_way(trainer)
        trainer.keys("t")
        s.wait_screen(analytics_shown, what="the analytics window after the Stats key")
        s.screenshot("stats_key")
        trainer.keys("t")
        s.wait_screen(lambda sh: not analytics_shown(sh), what="the window closed by the key")

        # So does its header button; the window keeps its first-use size and place.
        rs.click_header_button(s, trainer, "analytics")
        rs.out_of_the_way(trainer)
        s.wait_screen(analytics_shown, what="the analytics window after its header button")

        # The help button at the top right opens the pop-up.
        corner = (WINDOW[2] - 60, WINDOW[1], WINDOW[2], WINDOW[1] + 120)
        help_at = rs.centre_of(s.grab(), HELP, corner, tolerance=6)
        check(help_at, "no help button at the window's top right")
        before = s.grab().count_colour(SECTION, (help_at[0] - 20, help_at[1], 1920, 1080), 20)
        trainer.click(*help_at)
        s.wait_screen(lambda sh: sh.count_colour(SECTION, (help_at[0] - 20, help_at[1], 1920,
                                                           1080), 20) > before + 20,
                      what="the help pop-up with its heading")
        s.screenshot("help")
        trainer.keys("Escape")

        # The Achievements tab: the 22 that can be earned, none of them yet in this history.
        tab = achievements_tab(s.grab())
        check(tab, "no Achievements tab")
        trainer.click(*tab)
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: sh.count_colour(EARNED_OR_LOCKED, WINDOW, tolerance=6) > 300,
                      what="the achievements in their locked colour")
        s.screenshot("achievements")
        scenarios_tab = (tab[0] - 110, tab[1])
        trainer.click(*scenarios_tab)
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: rs.button_centre(sh, (90, 69, 128), WINDOW, 60) is None
                      or sh.count_colour(SECTION, WINDOW, tolerance=20) > 80,
                      what="the Scenarios tab again")

        # Down the Scenarios tab to the reset control; it asks first.
        scroll_to(s, trainer, RESET)
        reset = rs.button_centre(s.grab(), RESET, WINDOW, 60)
        check(reset, "no \"Reset All Stats\" button")
        s.screenshot("scenarios_end")
        trainer.click(*reset)
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: sh.count_colour(CONFIRM_TEXT, WINDOW, tolerance=10) > 50,
                      what="the reset confirmation")
        s.screenshot("reset_confirm")
        check(os.path.exists(s.data_path("history.dat")), "the history went before confirming")

        scroll_to(s, trainer, YES)
        yes = rs.button_centre(s.grab(), YES, WINDOW, 60)
        check(yes, "no \"Yes, Reset Everything\" button")
        trainer.click(*yes)
        rs.out_of_the_way(trainer)
        # On disk: the three statistics files are removed and stay away in the frames after the
        # reset (the session's count going back to 0 is no tenth hand: nothing saves until hands
        # are answered), progress.dat holds the four ratings 500, settings.dat and the checkpoint
        # are as they were.
        check(e2e.wait_until(lambda: e2e.progress_ratings(s.data_path("progress.dat")) == [500.0] * 4),
              "progress.dat does not hold the four ratings 500")
        trainer.settle(6)
        for name in ("history.dat", "freq_stats.dat", "sessions.csv"):
            check(not os.path.exists(s.data_path(name)), f"{name} is there after the reset")
        # The achievements earned so far ("First Steps" at least) stay earned in the fresh file.
        check(achievement_flags(s.data_path("progress.dat")) == earned,
              f"achievement flags after the reset: {achievement_flags(s.data_path('progress.dat'))}"
              f", before it: {earned}")
        check(file_state(s.data_path("settings.dat"))[0] == settings[0],
              "the reset changed settings.dat")
        check(file_state(checkpoint) == kept, "the reset touched the session checkpoint")
        s.screenshot("after_reset")

        # The review over the emptied history.
        dash = rs.open_review(s, trainer)
        s.wait_screen(lambda sh: sh.count_colour(rs.LAVENDER, dash.list, tolerance=3) > 100
                      and sh.count_colour(rs.GRAPH_EMPTY, dash.graph, tolerance=3) > 50,
                      what="the empty mistakes list and graph")
        s.screenshot("review_empty")

        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        check(rs.full_records(s.data_path("history.dat")) == [], "history.dat not empty")
        check(not os.path.exists(s.data_path("sessions.csv")),
              "a session row after a reset that zeroed the session's hands")


if __name__ == "__main__":
    e2e.main(test)
