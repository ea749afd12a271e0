"""The large layout: a 3840 x 2160 screen at 192 dpi (Xft.dpi, which GLFW reports as a content
scale of 2) turns on the large header sizes and fonts. The trainer opens its 1920 x 1080 window;
the test then gives the window the whole screen, as a user of such a monitor would, and checks the
70-pixel header bar with one table and with four. Screenshots go to the artefacts folder."""

import time

import e2e
from e2e import check, COUNT_SIGN

BAR_BACKGROUND = (11, 10, 15)  # (0.045, 0.038, 0.058)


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


def test():
    with e2e.Session("views_large_layout", screen="3840x2160x24", dpi=192) as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        s.xdotool("mousemove", "5", "2150")
        time.sleep(0.5)
        s.screenshot("large_window_1920")
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "3840", "2160")
        time.sleep(0.6)
        s.screenshot("large_one_table")
        shot = s.grab()
        check(shot.width == 3840, f"screen is {shot.width} wide")
        # Between the clock and the window buttons the bar shows its own background only.
        height = bar_height(shot, 3840 - 700)
        check(66 <= height <= 72, f"header bar about {height} px high, expected 70 (large)")

        for _ in range(3):
            shot = s.grab()
            xs = [x for x in range(3500, 3840) for y in range(0, 70, 2)
                  if all(abs(a - b) <= 3 for a, b in zip(shot.pixel(x, y), COUNT_SIGN))]
            check(xs, "the table-count control's plus sign was not found")
            s.xdotool("mousemove", str(max(xs) - 5), "35")
            time.sleep(0.2)  # let the button see the pointer before the press
            s.xdotool("click", "1")
            time.sleep(0.4)
            s.xdotool("mousemove", "5", "2150")
            time.sleep(0.3)
        s.screenshot("large_four_tables")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
