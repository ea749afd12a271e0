"""The mistake review dashboard in the real trainer with a crafted history (a few thousand answers
over fourteen sessions and every mode, plus damaged records and log rows): opened by the header's review button, a heat-map cell,
a spot, a row (the preview table), "Practice Spot" (the tables then deal that spot), the
severity filter and "TRAIN" (the tables then replay the filtered mistakes, newest first), the
graph's points and its week view. Each state is screenshot and checked for the colours that
identify it."""

import os
import time

import e2e
from e2e import check

import review_support as rs


def bars(shot, x0, x1, bottom):
    """The bars in the graph: runs of colour other than the panel's along a row just above the
    plot's bottom line."""
    row = shot.mask((30, 24, 46), (x0 + 30, bottom - 3, x1 - 34, bottom - 2), tolerance=8)
    return len([r for r in rs.segments(~row[0]) if r[1] - r[0] >= 3])


def test():
    with e2e.Session("review_dashboard") as s:
        now = int(time.time())
        total = rs.write_data_folder(s.data_folder, now, damaged=True)
        log_before = open(s.data_path("sessions.csv"), "rb").read()
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        # Ten answers: the history is saved with them, so the records the review shows are on disk.
        e2e.answer_hands(trainer, 10)
        check(e2e.wait_until(lambda: len(rs.full_records(s.data_path("history.dat"))) == total + 10),
              "the tenth answer did not save the history")
        records = rs.full_records(s.data_path("history.dat"))

        dash = rs.open_review(s, trainer)
        s.screenshot("open")
        width = dash.box[2] - dash.box[0] + 1
        check(abs(width - 1280) <= 2, f"review window {width} wide, expected 1280")
        check(abs((dash.box[0] + dash.box[2]) / 2 - 960) <= 2, "review window not centred")

        # The heat map: BB against a raise, not 3-bet (Flat).
        shot = s.grab()
        cells = rs.heat_cells(shot, dash)
        trainer.click(*cells[(5, 2)])
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: sh.count_colour(rs.CELL_OUTLINE, dash.drill, tolerance=3) > 40,
                      what="the chosen cell's outline")
        s.screenshot("heat_cell")

        # The spot list: the spot with the most such mistakes comes first (ties by id).
        flat = [r for r in records if r["scenario"] in (7, 8, 9, 10, 67)
                and r["correct"] in (rs.FOLD, rs.CALL)]
        counts = {i: len(rs.mistakes(flat, 0, lambda r, i=i: r["scenario"] == i))
                  for i in (7, 8, 9, 10, 67)}
        spot = sorted(counts, key=lambda i: (-counts[i], i))[0]
        spot_area = (cells[(0, 2)][0] + 40, dash.drill[1], dash.drill[2] - 4, dash.drill[3])
        rows = s.wait_screen(lambda sh: rs.rows_of(sh, [rs.SPOT_ROW], spot_area, 60),
                             what="the spot list under the chosen cell")
        trainer.click((spot_area[0] + spot_area[2]) // 2, (rows[0][0] + rows[0][1]) // 2)
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: sh.count_colour(rs.SPOT_CHOSEN, spot_area, tolerance=2) > 500,
                      what="the chosen spot")
        s.screenshot("spot")

        # A row of the mistakes list: outlined, and the preview table shows its spot.
        list_rows = rs.rows_of(s.grab(), rs.LIST_ROWS, dash.list, 300)
        check(list_rows, "no rows in the mistakes list")
        trainer.click((dash.list[0] + dash.list[2]) // 2, (list_rows[0][0] + list_rows[0][1]) // 2)
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: sh.count_colour(rs.ROW_SELECTED, dash.list, tolerance=2) > 2000
                      and sh.count_colour(rs.FELT, dash.preview, tolerance=3) > 2000,
                      what="the selected row and its preview table")
        s.screenshot("row_preview")

        # "Practice Spot": the review closes and every table deals the spot, any hand of it.
        expected_row = rs.mistakes(flat, 0, lambda r: r["scenario"] == spot)[0]
        practice = rs.button_centre(s.grab(), rs.PRACTICE, dash.preview, 150)
        check(practice, "no Practice Spot button")
        trainer.click(*practice)
        s.wait_screen(lambda sh: rs.dashboard_box(sh) is None, what="the review closing")
        before = len(trainer.answers())
        e2e.answer_hands(trainer, 2)
        drilled = [int(a["scenario"]) for a in trainer.answers()[before:]]
        check(drilled == [spot, spot], f"after Practice Spot the tables dealt {drilled}, "
                                       f"expected spot {spot} (row {expected_row['hand']})")

        # The severity filter: blunders of the mode, drilled one by one.
        dash = rs.open_review(s, trainer)
        blunders = rs.centre_of(s.grab(), rs.BLUNDER_BADGE, dash.options)
        check(blunders, "no Blunders badge")
        trainer.click(dash.options[0] + 40, blunders[1])
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: sh.count_colour(rs.BLUNDER_ACTIVE, dash.options, tolerance=2) > 300
                      and sh.count_colour(rs.CELL_OUTLINE, dash.drill, tolerance=3) < 10,
                      what="the Blunders filter with no cell chosen")
        s.screenshot("blunders")

        # The graph: ten of the fourteen sessions, one bar each; the hovered point is ringed.
        gx0, gy0, gx1, gy1 = dash.graph
        plot_left, plot_w = gx0 + 30, (gx1 - gx0) - 64
        bottom = gy0 + (gy1 - gy0) - 16
        check(bars(s.grab(), gx0, gx1, bottom) == 10, "not ten bars for fourteen sessions")
        last_x = int(plot_left + 9.5 * plot_w / 10)
        column = s.grab().mask(rs.GRAPH_RED, (last_x, gy0 + 20, last_x + 1, bottom), tolerance=3)
        ys = [i for i, f in enumerate(column[:, 0]) if f]
        check(ys, "no point in the last slot")
        trainer.move_mouse(last_x, gy0 + 20 + ys[len(ys) // 2])
        s.wait_screen(lambda sh: sh.count_colour((255, 255, 255), (last_x - 10, gy0, last_x + 10,
                                                                    bottom), tolerance=20) > 20,
                      what="the hovered point's ring")
        s.screenshot("graph_point")

        # "W": only the sessions of the last seven days (five of them).
        boxes = rs.segments(s.grab().mask((45, 38, 65), (gx1 - 120, gy0, gx1, gy0 + 22),
                                          tolerance=3).any(axis=0))
        check(len(boxes) >= 2, f"period boxes {boxes}")
        trainer.click(gx1 - 120 + (boxes[0][0] + boxes[0][1]) // 2, gy0 + 12)
        rs.out_of_the_way(trainer)
        s.wait_screen(lambda sh: bars(sh, gx0, gx1, bottom) == 5, what="five bars for the week")
        s.screenshot("graph_week")

        check(open(s.data_path("sessions.csv"), "rb").read() == log_before,
              "drawing the review changed sessions.csv")

        # "TRAIN": the tables replay the filtered blunders, newest first.
        train = rs.button_centre(s.grab(), rs.TRAIN_GREEN, dash.options, 100)
        check(train, "no TRAIN button")
        trainer.click(*train)
        s.wait_screen(lambda sh: rs.dashboard_box(sh) is None, what="the review closing")
        e2e.answer_hands(trainer, 3)
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        after = rs.full_records(s.data_path("history.dat"))
        queue = rs.mistakes(after[:-3], 0, lambda r: r["severity"] == 3)
        replayed = after[-3:]
        check(len(queue) >= 3, f"only {len(queue)} blunders to replay")
        for i, (got, want) in enumerate(zip(replayed, queue)):
            check(got["scenario"] == want["scenario"] and rs.same_cards(got["hand"], want["hand"]),
                  f"replayed hand {i}: {got['scenario']} {got['hand']}, expected "
                  f"{want['scenario']} {want['hand']}")


if __name__ == "__main__":
    e2e.main(test)
