"""The training loop on screen, one session at 1920 x 1080: spots with two and three answer
buttons, an answer given by clicking its button (the history grows), the feedback after a correct
and after a wrong answer, heads-up through the mode toggle, the header of a 1280-pixel-wide
window (the right group starts after the left one), the streak tiers through F10, F11 and F12
(each tier's box and pips, the hot theme from 200, gone again at 196), and three, four and six
tables through the table-count control (the multi-table notice closed with OK; a felt and answer
buttons in every cell, the add cell).
Every step waits for what the trainer reports and shows; screenshots go to the artefacts
folder."""

import e2e
import on_screen
from e2e import check, FOLD, PASSIVE, AGGRESSIVE, CORRECT, WRONG, OPENER_PLATE, COUNT_SIGN

SELECTED = (142, 44, 233)  # selected mode segment
HOT_FELT = (48, 10, 77)
ADD_CELL = (18, 16, 22)
BASE_FELT = (70, 40, 140)
DEPTH_100 = (100, 180, 100)  # the selected "100" depth segment
SESSION_RUNNING = (46, 102, 56)  # the session button while the session runs
UNLIT_PIP = (50, 45, 65)
HEADER = (0, 0, 1920, 60)
TABLES = (0, 60, 1920, 1080)
OUT_OF_THE_WAY = (5, 1075)  # hovering pauses nothing, but tooltips would cover the header
NOTICE_OK = (102, 77, 153)  # the multi-table notice's OK button
NOTICE_AREA = (560, 240, 1360, 840)

# Streak tiers through F10: the preview steps 10, 15, 20, 25, 51. Tiers below Diamond keep the
# 200-pixel box with ten pips of their colour; Diamond and Master widen it by 100 pixels (the
# mode toggle moves with it) and show 25 narrower pips, none lit at 25, all lit at 51.
TIERS = [
    # name, box widened, lit pip colour or None, unlit pip pixels (lower, upper bound)
    ("bronze", False, (180, 130, 80), (150, 450)),
    ("silver", False, (170, 180, 195), (150, 450)),
    ("gold", False, (255, 200, 80), (150, 450)),
    ("diamond", True, None, (600, 1300)),
    ("master", True, None, (0, 30)),
]


def button_box(shot, colour, box, tolerance, min_run=300):
    """Bounding box of the rows of box in which at least min_run pixels have the colour: a wide
    button, without the smaller shapes that happen to share its colour."""
    mask = shot.mask(colour, box, tolerance)
    rows = [y for y in range(mask.shape[0]) if mask[y].sum() >= min_run]
    if not rows:
        return None
    xs = mask[rows].any(axis=0).nonzero()[0]
    return [box[0] + int(xs.min()), box[1] + rows[0], box[0] + int(xs.max()), box[1] + rows[-1]]


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def buttons_shown(shot):
    area = (0, 660, 1920, 900)  # below the user's cards, whose spades share the Fold grey
    return {name: shot.count_colour(colour, area, tolerance=4) > 2000
            for name, colour in (("fold", FOLD), ("passive", PASSIVE),
                                 ("aggressive", AGGRESSIVE))}


def cells(count):
    """The grid's cells in a 1920 x 1080 window (columns, rows as the table count gives them)."""
    columns, rows = {1: (1, 1), 2: (2, 1), 3: (2, 2), 4: (2, 2), 5: (3, 2), 6: (3, 2)}[count]
    w, h = (1912 - 4 * (columns - 1)) // columns, (1030 - 4 * (rows - 1)) // rows
    return [(4 + (w + 4) * (i % columns), 46 + (h + 4) * (i // columns),
             4 + (w + 4) * (i % columns) + w, 46 + (h + 4) * (i // columns) + h)
            for i in range(columns * rows)]


def grid_shown(shot, count):
    """Every table's cell shows its felt and, in its lower part, answer buttons; the cells beyond
    the count are add cells."""
    for i, (x0, y0, x1, y1) in enumerate(cells(count)):
        if i >= count:
            if shot.count_colour(ADD_CELL, (x0, y0, x1, y1), tolerance=1) < 0.5 * (x1 - x0) * (
                    y1 - y0):
                return False
            continue
        lower = (x0, y0 + int(0.72 * (y1 - y0)), x1, y1)
        if shot.count_colour(BASE_FELT, (x0, y0, x1, y1), tolerance=3) < 5000:
            return False
        if shot.count_colour(FOLD, lower, tolerance=4) < 1500:
            return False
    return True


def test():
    with e2e.Session("views_trainer") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        trainer.move_mouse(*OUT_OF_THE_WAY)

        shots = {}
        # Deal until both an open-raise spot (two buttons) and a facing-open spot (three) were
        # seen, and both feedback colours; the first answer is a click on the Fold button.
        for attempt in range(60):
            def dealt(frame):
                seen = buttons_shown(frame)
                return (frame, seen) if seen["fold"] or seen["passive"] else None
            shot, shown = s.wait_screen(dealt, what=f"the answer buttons of hand {attempt + 1}")
            kind = "facing_open" if shown["passive"] and shown["fold"] else (
                "rfi" if shown["fold"] and not shown["passive"] else "other")
            if kind not in shots:
                shots[kind] = s.screenshot(f"one_table_{kind}")
                if kind == "facing_open":
                    check(shot.count_colour(OPENER_PLATE, TABLES, tolerance=4) > 500,
                          "a facing-open spot without the opener's orange plate")
            answers = trainer.latest().answers
            if attempt == 0:
                # Only rows where the colour runs wide: dark spade cards share the button's grey.
                fold = button_box(shot, FOLD, (0, 660, 1920, 900), tolerance=3)
                check(fold is not None, "the Fold button was not found")
                trainer.click(*centre(fold))
                trainer.move_mouse(*OUT_OF_THE_WAY)
            else:
                # Alternate the answers so both a correct and a wrong one come up soon.
                trainer.keys("r" if attempt % 2 else "f")
            trainer.wait_frame(lambda f: f.answers > answers,
                               what=f"hand {attempt + 1} answered (clicked)" if attempt == 0
                               else f"hand {attempt + 1} answered")

            def feedback(frame):
                area = (0, 600, 1920, 1000)
                if frame.count_colour(CORRECT, area, tolerance=4) > 300:
                    return "correct"
                if frame.count_colour(WRONG, area, tolerance=4) > 300:
                    return "wrong"
                return None
            outcome = s.wait_screen(feedback, what=f"the feedback of hand {attempt + 1}")
            check(not any(buttons_shown(s.grab()).values()),
                  "the answer buttons are still shown with the feedback")
            if outcome not in shots:
                shots[outcome] = s.screenshot(f"feedback_{outcome}")
            trainer.keys("space")
            trainer.wait_frame(lambda f: f.awaiting > 0, what="the next hand dealt")
            if all(k in shots for k in ("rfi", "facing_open", "correct", "wrong")):
                break
        for k in ("rfi", "facing_open", "correct", "wrong"):
            check(k in shots, f"no {k} screen after {attempt + 1} hands")

        # Heads-up: the segment right of the selected "6M".
        six = s.grab().bounding_box(SELECTED, HEADER, tolerance=3)
        check(six is not None, "the selected mode segment was not found")
        trainer.click(six[2] + (six[2] - six[0]) // 2 + 4, (six[1] + six[3]) // 2)
        trainer.move_mouse(*OUT_OF_THE_WAY)
        s.wait_screen(lambda shot: (shot.bounding_box(SELECTED, HEADER, tolerance=3) or
                                    [0])[0] > six[2], what="the HU segment selected")
        s.screenshot("one_table_heads_up")
        check(s.grab().count_colour(DEPTH_100, HEADER, tolerance=3) == 0,
              "the depth selector is still shown in heads-up")
        trainer.click(*centre(six))  # back to 6-Max
        trainer.move_mouse(*OUT_OF_THE_WAY)
        s.wait_screen(lambda shot: shot.count_colour(DEPTH_100, HEADER, tolerance=3) > 300,
                      what="6-Max with its depth selector again")

        # A window 1280 pixels wide: the right group (the session button first) starts after the
        # depth selector instead of covering the boxes and selectors.
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "1280", "720")
        trainer.wait_frame(lambda f: f.window == (1280, 720), what="the window at 1280 x 720")
        trainer.settle()
        shot = s.grab()
        s.screenshot("header_1280")
        depth = shot.bounding_box(DEPTH_100, (0, 0, 1280, 60), tolerance=3)
        session = shot.bounding_box(SESSION_RUNNING, (0, 0, 1280, 60), tolerance=3)
        check(depth is not None and session is not None,
              f"the depth selector ({depth}) or the session button ({session}) is not shown")
        check(session[0] > depth[2] + 6,
              f"the session button (from x {session[0]}) covers the depth selector (to x "
              f"{depth[2]})")
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "1920", "1080")
        trainer.wait_frame(lambda f: f.window == (1920, 1080), what="the window at 1920 x 1080")
        trainer.settle()

        # Streak tiers: F10 steps the preview; each tier's box is checked where the selected
        # "6M" segment puts it (the box ends 12 px before the toggle).
        base = None  # where the toggle sits after the narrow box, taken at Bronze
        for name, widened, lit, unlit in TIERS:
            trainer.keys("F10")

            def tier_shown(shot, widened=widened, lit=lit, unlit=unlit):
                toggle = shot.bounding_box(SELECTED, HEADER, tolerance=3)
                if toggle is None or (base is not None and
                                      toggle[0] != base + (100 if widened else 0)):
                    return None
                right = toggle[0] - 2 - 12
                pips = (right - (300 if widened else 200), 40, right, 56)
                unlit_pixels = shot.count_colour(UNLIT_PIP, pips, tolerance=3)
                if not unlit[0] <= unlit_pixels <= unlit[1]:
                    return None
                if lit is not None and shot.count_colour(lit, pips, tolerance=6) < 150:
                    return None
                return toggle[0]
            shown_at = s.wait_screen(tier_shown, what=f"the {name} streak box")
            if base is None:
                base = shown_at
            s.screenshot(f"streak_{name}")
        check(s.grab().count_colour(BASE_FELT, TABLES, tolerance=3) > 1000,
              "the felt is not purple below the hot streak")
        trainer.keys(*(["F12"] * 30))  # 51 + 150 = 201
        s.wait_screen(lambda shot: shot.count_colour(HOT_FELT, TABLES, tolerance=3) > 1000,
                      what="the hot felt at a streak of 201")
        s.screenshot("streak_hot_theme")
        trainer.keys("F11")  # 196: below 200 the theme blends out
        s.wait_screen(lambda shot: shot.count_colour(HOT_FELT, TABLES, tolerance=3) < 100,
                      what="the hot theme gone below a streak of 200")
        s.screenshot("streak_196_after_f11")
        trainer.keys("F10")  # preview off again

        # Tables: the plus sign is the rightmost enabled sign of the header.
        for count in range(2, 7):
            sign = s.grab().bounding_box(COUNT_SIGN, (1700, 0, 1920, 60), tolerance=3)
            check(sign is not None, "the table-count control's signs were not found")
            trainer.click(sign[2] - 5, (sign[1] + sign[3]) // 2)
            trainer.move_mouse(*OUT_OF_THE_WAY)
            trainer.wait_frame(lambda f, n=count: f.tables == n and f.awaiting == n,
                               what=f"{count} tables dealt")
            if count == 2:
                # The second table brings the multi-table notice; OK closes it.
                ok = s.wait_screen(
                    lambda shot: on_screen.shapes(shot, NOTICE_OK, NOTICE_AREA, 2, 1000) or None,
                    what="the multi-table notice")
                trainer.click(*on_screen.centre(ok[0]))
                trainer.move_mouse(*OUT_OF_THE_WAY)
                s.wait_screen(
                    lambda shot: not on_screen.shapes(shot, NOTICE_OK, NOTICE_AREA, 2, 1000),
                    what="the notice closed")
            if count in (3, 4, 6):
                s.wait_screen(lambda shot, n=count: grid_shown(shot, n),
                              what=f"{count} tables, each with its felt and answer buttons")
                s.screenshot({3: "three_tables_add_cell", 4: "four_tables",
                              6: "six_tables"}[count])

        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        # Every answer the trainer took (the clicked one, and any hand its decision timer folded
        # while the tables were added) is in the history written at the close.
        answered = len(trainer.answers())
        records = e2e.history_records(s.data_path("history.dat"))
        check(len(records) == answered, f"{len(records)} history records after {answered} answers")


if __name__ == "__main__":
    e2e.main(test)
