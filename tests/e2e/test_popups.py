"""The three overlays on screen: the RNG panel in its first place (70 x 50 at the bottom right),
dragged elsewhere and found there again after a restart; the achievement toast shown by F9 in
place below the header; and the multi-table notice of the second table, whose "Don't show again"
writes settings.dat at once without closing it, whose "OK" closes it, and which does not come
back for the second table once turned off."""

import os
import re

import e2e
import on_screen
from e2e import check

RNG_BG = (14, 11, 20)          # float (0.055, 0.045, 0.075, 0.94) over the background
MEDAL = (255, 215, 0)
TOAST_AREA = (700, 0, 1220, 200)
OK_BUTTON = (102, 77, 153)     # float (0.4, 0.3, 0.6)
NOTICE_AREA = (560, 240, 1360, 840)
CHECK_FRAME = (26, 20, 37)     # the theme's frame colour
RNG_MOVED_TO = (400, 1000)     # where the drag leaves the panel's centre (an empty part)


def rng_panel(shot, area=(0, 0, 1920, 1080)):
    found = [b for b in on_screen.shapes(shot, RNG_BG, area, 2, 1500)
             if 60 <= on_screen.size(b)[0] <= 72 and 40 <= on_screen.size(b)[1] <= 52]
    return found[0] if found else None


def notice_shown(shot):
    return on_screen.shapes(shot, OK_BUTTON, NOTICE_AREA, 2, 1000) or None


def table_count_sign(s, right):
    sign = s.wait_screen(lambda shot: shot.bounding_box(e2e.COUNT_SIGN, (1700, 0, 1920, 60),
                                                        tolerance=3),
                         what="the table-count control")
    return (sign[2] - 5 if right else sign[0] + 5), (sign[1] + sign[3]) // 2


def notice_flag(path):
    try:
        with open(path) as f:
            return f.read().split("\n")[3]
    except (OSError, IndexError):
        return None


def test():
    with e2e.Session("popups") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        panel = s.wait_screen(rng_panel, what="the RNG panel")
        check(abs(panel[0] - (1920 - 78)) <= 2 and abs(panel[1] - (1080 - 58)) <= 2,
              f"the RNG panel first shows at {panel}")
        s.screenshot("rng_panel")

        trainer.keys("F9")
        # In place once it has slid down: the medal's centre at 60 + 90 / 2, 16 + 27 in.
        medal = s.wait_screen(
            lambda shot: [m for m in on_screen.shapes(shot, MEDAL, TOAST_AREA, 2, 300)
                          if abs(on_screen.centre(m)[1] - 105) <= 2] or None,
            what="the achievement toast in place")
        check(abs(on_screen.centre(medal[0])[0] - (800 + 16 + 27)) <= 2,
              f"the toast's medal at {medal[0]}")
        s.screenshot("toast")

        # Two tables: the notice; "Don't show again" saves at once and keeps it open.
        trainer.click(*table_count_sign(s, right=True))
        trainer.move_mouse(5, 1075)
        ok = s.wait_screen(notice_shown, what="the multi-table notice")
        s.screenshot("notice")
        box = [b for b in on_screen.shapes(s.grab(), CHECK_FRAME, NOTICE_AREA, 2, 600)
               if abs(on_screen.size(b)[0] - on_screen.size(b)[1]) <= 2]
        check(len(box) == 1, f"the notice's check box: {box}")
        path = s.data_path("settings.dat")
        check(notice_flag(path) is None, "settings.dat written before the check box")
        trainer.click(*on_screen.centre(box[0]))
        check(e2e.wait_until(lambda: notice_flag(path) == "0"),
              f"settings.dat's notice flag after the check box: {notice_flag(path)}")
        trainer.move_mouse(5, 1075)
        check(notice_shown(s.grab()), "the check box closed the notice")
        s.screenshot("notice_dont_show_again")
        trainer.click(*on_screen.centre(ok[0]))
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: not notice_shown(shot), what="the notice closed by OK")

        # Back to one table and again to two: no notice this time.
        trainer.click(*table_count_sign(s, right=False))
        trainer.wait_frame(lambda f: f.tables == 1, what="one table")
        trainer.click(*table_count_sign(s, right=True))
        trainer.wait_frame(lambda f: f.tables == 2, what="two tables")
        trainer.move_mouse(5, 1075)
        trainer.settle(4)
        check(not notice_shown(s.grab()), "the notice came back after Don't show again")

        # Drag the panel by its middle to a new place.
        start = on_screen.centre(rng_panel(s.grab()))
        trainer.move_mouse(*start)
        s.xdotool("mousedown", "1")
        trainer.settle()
        for step in range(1, 5):
            trainer.move_mouse(start[0] + (RNG_MOVED_TO[0] - start[0]) * step // 4,
                               start[1] + (RNG_MOVED_TO[1] - start[1]) * step // 4)
        s.xdotool("mouseup", "1")
        trainer.settle()
        trainer.move_mouse(5, 1075)
        moved = s.wait_screen(lambda shot: rng_panel(shot), what="the RNG panel after the drag")
        check(abs(on_screen.centre(moved)[0] - RNG_MOVED_TO[0]) <= 3 and
              abs(on_screen.centre(moved)[1] - RNG_MOVED_TO[1]) <= 3,
              f"the dragged panel is at {moved}")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        with open(os.path.join(s.home, e2e.USER_FOLDER, "imgui.ini")) as f:
            ini = f.read()
        check(re.search(r"\[RngPanel\]\[Place\]\nPos=\d+,\d+\nWindow=1920,1080\n", ini),
              f"imgui.ini keeps no place of the panel:\n{ini}")

        again = s.start(e2e.data_file(), label="restarted")
        again.wait_window()
        again.wait_loaded()
        found = s.wait_screen(rng_panel, what="the RNG panel after the restart")
        check(abs(found[0] - moved[0]) <= 1 and abs(found[1] - moved[1]) <= 1,
              f"after the restart the panel is at {found}, it was left at {moved}")
        s.screenshot("rng_panel_restarted")
        again.close_request()
        check(again.wait_exit() == 0, "the restarted trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
