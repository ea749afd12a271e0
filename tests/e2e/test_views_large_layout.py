"""The large layout: a 3840 x 2160 screen at 192 dpi (Xft.dpi, which GLFW reports as a content
scale of 2) turns on the large header sizes and fonts. The trainer opens its 1920 x 1080 window;
the test then gives the window the whole screen, as a user of such a monitor would, and checks the
70-pixel header bar with one table and, after three clicks on the table-count control, four
tables, each with its felt and answer buttons. Every step waits for what the trainer reports and
shows; screenshots go to the artefacts folder."""

import e2e
from e2e import check, COUNT_SIGN, FOLD

BAR_BACKGROUND = (11, 10, 15)  # (0.045, 0.038, 0.058)
BASE_FELT = (70, 40, 140)
OUT_OF_THE_WAY = (5, 1075)  # bottom left of the window, in either size


def bar_height(shot, x):
    """Rows from the top whose pixel at column x has the header bar's background colour."""
    y = 0
    while y < shot.height:
        r, g, b = shot.pixel(x, y)
        if abs(r - BAR_BACKGROUND[0]) > 3 or abs(g - BAR_BACKGROUND[1]) > 3 or \
                abs(b - BAR_BACKGROUND[2]) > 3:
            if y > 10:
                break
        y += 1
    return y


def four_tables_shown(shot):
    """A felt in each quarter of the table area and answer buttons in its lower part."""
    for x0, y0 in ((0, 80), (1920, 80), (0, 1120), (1920, 1120)):
        cell = (x0, y0, x0 + 1920, y0 + 1040)
        lower = (x0, y0 + 720, x0 + 1920, y0 + 1040)
        if shot.count_colour(BASE_FELT, cell, tolerance=3) < 20000:
            return False
        if shot.count_colour(FOLD, lower, tolerance=4) < 5000:
            return False
    return True


def test():
    with e2e.Session("views_large_layout", screen="3840x2160x24", dpi=192) as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        # The window opens centred on the large screen; moved to its corner first.
        s.xdotool("windowmove", "--sync", str(trainer.window.id), "0", "0")
        trainer.wait_loaded()
        trainer.focus()
        trainer.move_mouse(*OUT_OF_THE_WAY)
        s.screenshot("large_window_1920")
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "3840", "2160")
        trainer.wait_frame(lambda f: f.window == (3840, 2160), what="the window at 3840 x 2160")
        trainer.settle()
        s.screenshot("large_one_table")
        shot = s.grab()
        check(shot.width == 3840, f"screen is {shot.width} wide")
        # Between the left group and the session button the bar shows its own background only.
        height = bar_height(shot, 3840 - 780)
        check(66 <= height <= 72, f"header bar about {height} px high, expected 70 (large)")

        for count in (2, 3, 4):
            sign = s.grab().bounding_box(COUNT_SIGN, (3500, 0, 3840, 70), tolerance=3)
            check(sign is not None, "the table-count control's plus sign was not found")
            trainer.click(sign[2] - 5, (sign[1] + sign[3]) // 2)
            trainer.move_mouse(*OUT_OF_THE_WAY)
            trainer.wait_frame(lambda f, n=count: f.tables == n, what=f"{count} tables")
        s.wait_screen(four_tables_shown, what="four large tables with felts and answer buttons")
        s.screenshot("large_four_tables")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
