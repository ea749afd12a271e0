"""The scenario filter pop-up opened by a table's funnel, at 100bb, 50bb, with antes and in
heads-up (165 wide, 280 or 100 high, its right edge at the funnel's), and a spot chosen on table
2 of 3: every table deals only that spot from then on."""

import e2e
import on_screen
from e2e import check

POPUP_BG = (20, 15, 31)       # float (0.08, 0.06, 0.12)
CHECK_MARK = (157, 78, 221)   # the theme's check mark
DEPTH_SELECTED = {"100": (100, 180, 100), "50": (220, 160, 80), "A": (100, 150, 220)}
MODE_SELECTED = (142, 44, 233)
HEADER = (400, 0, 1300, 60)
OK_BUTTON = (102, 77, 153)    # the notice's "OK": float (0.4, 0.3, 0.6)
BTN_100BB = "3"


def popup_box(shot, tables, index):
    """The filter pop-up's background under table `index`'s toolbar, or None."""
    _, bar = on_screen.toolbar(tables, index)
    area = (bar[2] - 400, bar[3], bar[2] + 4, bar[3] + 520)
    found = [b for b in on_screen.shapes(shot, POPUP_BG, area, 1, 5000)]
    return max(found, key=lambda b: on_screen.size(b)[0] * on_screen.size(b)[1]) if found else None


def open_filter(s, trainer, tables, index, name):
    buttons, _ = on_screen.toolbar(tables, index)
    trainer.click(*buttons["filter"])
    trainer.move_mouse(5, 1075)
    box = s.wait_screen(lambda shot: popup_box(shot, tables, index),
                        what=f"the filter pop-up of table {index + 1}")
    s.screenshot(name)
    return buttons, box


def check_place(name, box, height):
    """The pop-up (its background; a scroll bar may take its right side) is `height` high and
    165 wide, just below the toolbar with its right edge at the funnel's."""
    _, bar = on_screen.toolbar(1, 0)
    check(on_screen.size(box)[1] == height, f"{name}: the pop-up is {box}, not {height} high")
    check(abs(box[0] + 165 - bar[2]) <= 2, f"{name}: the pop-up at {box}, the toolbar at {bar}")
    check(0 <= box[1] - bar[3] <= 4, f"{name}: the pop-up at {box}, the toolbar at {bar}")


def close_filter(s, trainer, tables, index):
    buttons, _ = on_screen.toolbar(tables, index)
    trainer.click(*buttons["filter"])
    trainer.move_mouse(5, 1075)
    s.wait_screen(lambda shot: popup_box(shot, tables, index) is None,
                  what="the filter pop-up closed by its funnel")


def click_segment(s, trainer, colour, offset):
    """Clicks `offset` px right of the centre of a header segment drawn in `colour`."""
    seg = s.wait_screen(lambda shot: on_screen.shapes(shot, colour, HEADER, 2, 200),
                        what=f"the header segment in {colour}")[0]
    trainer.click(on_screen.centre(seg)[0] + offset, on_screen.centre(seg)[1])
    trainer.move_mouse(5, 1075)


def test():
    with e2e.Session("scenario_filter") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        for depth, name in (("100", "filter_100bb"), ("50", "filter_50bb"), ("A", "filter_ante")):
            if depth != "100":
                # The depth segments are 50 px wide: the next one is 50 px to the right.
                click_segment(s, trainer, DEPTH_SELECTED["50" if depth == "A" else "100"], 50)
                s.wait_screen(lambda shot: on_screen.shapes(shot, DEPTH_SELECTED[depth], HEADER,
                                                            2, 200), what=f"depth {depth}")
            _, box = open_filter(s, trainer, 1, 0, name)
            check_place(name, box, 280)
            close_filter(s, trainer, 1, 0)

        click_segment(s, trainer, MODE_SELECTED, 55)  # "HU", right of "6M"
        s.wait_screen(lambda shot: not on_screen.shapes(shot, DEPTH_SELECTED["A"], HEADER, 2, 200),
                      what="heads-up without the depth selector")
        _, box = open_filter(s, trainer, 1, 0, "filter_heads_up")
        check_place("heads-up", box, 100)
        check(on_screen.size(box)[0] == 165, f"heads-up: the pop-up is {box} (no scroll bar)")
        marks = on_screen.shapes(s.grab(), CHECK_MARK, box, 2, 20)
        check(len(marks) == 2, f"heads-up lists {len(marks)} spots, expected 2")
        close_filter(s, trainer, 1, 0)
        click_segment(s, trainer, MODE_SELECTED, -55)  # back to "6M" (100bb)

        # Three tables; the notice of the second table is closed with its OK.
        for _ in range(2):
            plus = s.wait_screen(lambda shot: shot.bounding_box(e2e.COUNT_SIGN, (1700, 0, 1920, 60),
                                                                 tolerance=3),
                                 what="the table-count control")
            trainer.click(plus[2] - 5, (plus[1] + plus[3]) // 2)
            ok = s.wait_screen(lambda shot: on_screen.shapes(shot, OK_BUTTON, (660, 300, 1260, 780),
                                                             2, 500) or None,
                               timeout=5, what="the multi-table notice") if _ == 0 else None
            if ok:
                trainer.click(*on_screen.centre(ok[0]))
        trainer.move_mouse(5, 1075)
        trainer.wait_frame(lambda f: f.tables == 3 and f.awaiting == 3, what="three tables dealt")

        # Table 2 chooses "BTN" (the fourth spot of RFI) alone.
        _, box = open_filter(s, trainer, 3, 1, "filter_table_2_of_3")
        marks = on_screen.shapes(s.grab(), CHECK_MARK, box, 2, 20)
        check(len(marks) >= 5, f"{len(marks)} ticked boxes in the pop-up")
        trainer.click(*on_screen.centre(marks[3]))
        trainer.move_mouse(5, 1075)
        s.screenshot("filter_chosen")
        close_filter(s, trainer, 3, 1)
        trainer.wait_frame(lambda f: f.awaiting == 3, what="every table dealt again")
        s.screenshot("tables_synced")

        for index in range(3):
            x, y, w, h = on_screen.cell(3, index)
            trainer.move_mouse(int(x + w / 2), int(y + h * 0.4))
            count = len(trainer.answers())
            trainer.keys("r")
            trainer.wait_frame(lambda f: f.answers > count, what=f"table {index + 1} answered")
            spot = trainer.answers()[-1]["scenario"]
            check(spot == BTN_100BB, f"table {index + 1} dealt spot {spot}, not BTN")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
