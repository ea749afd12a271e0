"""The review windows in the large layout: a 3840 x 2160 screen at 192 dpi, the trainer's window
given the whole screen. The Stats key opens the analytics window at 1540 x 1120 and the header's
review button the dashboard at 2240 x 1610, centred, with its larger rows and cards."""

import time

import e2e
from e2e import check

import review_support as rs

SECTION = (161, 73, 255)


def test():
    with e2e.Session("review_large_layout", screen="3840x2160x24", dpi=192) as s:
        rs.write_data_folder(s.data_folder, int(time.time()))
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        # The window opens centred on the large screen; moved to its corner first.
        s.xdotool("windowmove", "--sync", str(trainer.window.id), "0", "0")
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "3840", "2160")
        trainer.wait_frame(lambda f: f.window == (3840, 2160), what="the window at 3840 x 2160")
        trainer.settle()
        trainer.move_mouse(5, 2150)

        # Analytics by the Stats key, at its large first-use size, centred.
        trainer.keys("t")
        window = (1920 - 770, 1080 - 560, 1920 + 770, 1080 + 560)
        s.wait_screen(lambda sh: sh.count_colour(SECTION, window, tolerance=20) > 150,
                      what="the large analytics window")
        s.screenshot("analytics_large")
        outside = (window[0] - 200, window[1], window[0] - 20, window[3])
        check(s.grab().count_colour(SECTION, outside, tolerance=20) == 0,
              "analytics text outside its 1540-wide window")
        trainer.keys("t")
        s.wait_screen(lambda sh: sh.count_colour(SECTION, window, tolerance=20) < 20,
                      what="the analytics window closed")

        # The dashboard by its header button.
        rs.click_header_button(s, trainer, "review", bottom=70, widest=110)
        trainer.move_mouse(5, 2150)

        box = s.wait_screen(lambda sh: rs.dashboard_box(sh, min_width=2000),
                            what="the large Mistake Review window")
        width = box[2] - box[0] + 1
        check(abs(width - 2240) <= 2, f"review window {width} wide, expected 2240")
        check(abs((box[0] + box[2]) / 2 - 1920) <= 2, "review window not centred")
        dash = rs.Dashboard(box)
        rows = rs.rows_of(s.grab(), rs.LIST_ROWS, dash.list, 500, min_height=10)
        check(rows, "no mistakes rows")
        s.screenshot("review_large")
        trainer.click((dash.list[0] + dash.list[2]) // 2, (rows[0][0] + rows[0][1]) // 2)
        trainer.move_mouse(5, 2150)
        s.wait_screen(lambda sh: sh.count_colour(rs.FELT, dash.preview, tolerance=3) > 8000,
                      what="the large preview table")
        s.screenshot("review_large_preview")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
