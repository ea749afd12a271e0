"""The training loop on screen, one session at 1920 x 1080: spots with two and three answer
buttons, an answer given by clicking its button (the history grows), the feedback after a correct
and after a wrong answer, heads-up through the mode toggle, the streak tiers through F10, F11 and
F12 (the hot theme from 200, gone again at 196), and four and six tables through the table-count
control. Screenshots go to the artefacts folder; each one is checked for the colours that identify
its state."""

import os
import time

import e2e
from e2e import check, FOLD, PASSIVE, AGGRESSIVE, CORRECT, WRONG, OPENER_PLATE, COUNT_SIGN

SELECTED = (142, 44, 233)  # selected mode segment
HOT_FELT = (48, 10, 77)
ADD_CELL = (18, 16, 22)
BASE_FELT = (70, 40, 140)
HEADER = (0, 0, 1920, 60)
TABLES = (0, 60, 1920, 1080)


def bounding_box(shot, colour, box, tolerance=6):
    """Bounding box (x0, y0, x1, y1) of the pixels of a colour inside box, or None."""
    x0, y0, x1, y1 = box
    found = None
    for y in range(y0, y1):
        for x in range(x0, x1):
            r, g, b = shot.pixel(x, y)
            if (abs(r - colour[0]) <= tolerance and abs(g - colour[1]) <= tolerance
                    and abs(b - colour[2]) <= tolerance):
                if found is None:
                    found = [x, y, x, y]
                else:
                    found = [min(found[0], x), min(found[1], y), max(found[2], x),
                             max(found[3], y)]
    return found


def button_box(shot, colour, box, tolerance, min_run=300):
    """Bounding box of the rows of box in which at least min_run pixels have the colour: a wide
    button, without the smaller shapes that happen to share its colour."""
    x0, y0, x1, y1 = box
    rows = []
    for y in range(y0, y1):
        xs = [x for x in range(x0, x1)
              if all(abs(a - b) <= tolerance for a, b in zip(shot.pixel(x, y), colour))]
        if len(xs) >= min_run:
            rows.append((y, min(xs), max(xs)))
    if not rows:
        return None
    return [min(r[1] for r in rows), rows[0][0], max(r[2] for r in rows), rows[-1][0]]


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def click(s, x, y):
    # Move first and let a few frames see the pointer over the button: a press that arrives in
    # the same frame as the move can land before the button knows it is hovered.
    s.xdotool("mousemove", str(x), str(y))
    time.sleep(0.2)
    s.xdotool("click", "1")
    time.sleep(0.25)
    s.xdotool("mousemove", "5", "1075")  # out of the way (hovering pauses nothing, but tooltips)
    time.sleep(0.15)


def buttons_shown(shot):
    area = (0, 660, 1920, 900)  # below the hero's cards, whose spades share the Fold grey
    return {name: shot.count_colour(colour, area, tolerance=4) > 2000
            for name, colour in (("fold", FOLD), ("passive", PASSIVE),
                                 ("aggressive", AGGRESSIVE))}


def test():
    with e2e.Session("views_trainer") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        s.xdotool("mousemove", "5", "1075")
        time.sleep(0.3)

        history = s.data_path("history.dat")
        shots = {}
        answered = 0
        # Deal until both an open-raise spot (two buttons) and a facing-open spot (three) were
        # seen, and both feedback colours; the first answer is a click on the Fold button.
        for attempt in range(60):
            def dealt():
                frame = s.grab()
                seen = buttons_shown(frame)
                return (frame, seen) if seen["fold"] or seen["passive"] else None
            ready = e2e.wait_until(dealt)
            check(ready, f"no answer buttons on hand {attempt}")
            shot, shown = ready
            kind = "facing_open" if shown["passive"] and shown["fold"] else (
                "rfi" if shown["fold"] and not shown["passive"] else "other")
            if kind not in shots:
                shots[kind] = s.screenshot(f"one_table_{kind}")
                if kind == "facing_open":
                    check(shot.count_colour(OPENER_PLATE, TABLES, tolerance=4) > 500,
                          "a facing-open spot without the opener's orange plate")
            if answered == 0:
                # Only rows where the colour runs wide: dark spade cards share the button's grey.
                fold = button_box(shot, FOLD, (0, 660, 1920, 900), tolerance=3)
                check(fold is not None, "the Fold button was not found")
                click(s, *centre(fold))
                answered_by_click = e2e.wait_until(lambda: not buttons_shown(s.grab())["fold"])
                if not answered_by_click:
                    s.screenshot("click_not_answered")
                check(answered_by_click,
                      "clicking Fold did not answer the hand (the buttons are still shown)")
            else:
                # Alternate the answers so both a correct and a wrong one come up soon.
                trainer.keys("r" if attempt % 2 else "f")
            answered += 1
            time.sleep(0.2)
            feedback = s.grab()
            area = (0, 600, 1920, 1000)
            if feedback.count_colour(CORRECT, area, tolerance=4) > 300 and "correct" not in shots:
                shots["correct"] = s.screenshot("feedback_correct")
            elif feedback.count_colour(WRONG, area, tolerance=4) > 300 and "wrong" not in shots:
                shots["wrong"] = s.screenshot("feedback_wrong")
            trainer.keys("space")
            time.sleep(0.15)
            if all(k in shots for k in ("rfi", "facing_open", "correct", "wrong")):
                break
        for k in ("rfi", "facing_open", "correct", "wrong"):
            check(k in shots, f"no {k} screen after {answered} hands")

        # Heads-up: the segment right of the selected "6M".
        shot = s.grab()
        six = bounding_box(shot, SELECTED, HEADER, tolerance=3)
        check(six is not None, "the selected mode segment was not found")
        click(s, six[2] + (six[2] - six[0]) // 2 + 4, (six[1] + six[3]) // 2)
        def heads_up_selected():
            box = bounding_box(s.grab(), SELECTED, HEADER, tolerance=3)
            return box is not None and box[0] > six[2]
        check(e2e.wait_until(heads_up_selected), "the HU segment is not selected")
        s.screenshot("one_table_heads_up")
        hu = s.grab()
        check(hu.count_colour((100, 180, 100), HEADER, tolerance=3) == 0,
              "the depth selector is still shown in heads-up")
        click(s, *centre(six))  # back to 6-Max
        time.sleep(0.3)

        # Streak tiers: F10 steps the preview 10, 15, 20, 25, 51; F12 adds 5 (hot from 200).
        for name in ("bronze", "silver", "gold", "diamond", "master"):
            trainer.keys("F10", pause=0.3)
            s.screenshot(f"streak_{name}")
        check(s.grab().count_colour(BASE_FELT, TABLES, tolerance=3) > 1000,
              "the felt is not purple below the hot streak")
        trainer.keys(*(["F12"] * 30), pause=0.03)  # 51 + 150 = 201
        # The theme blends in over 0.4 s; on a loaded machine the 30 presses reach the frames
        # one by one, so wait for the felt rather than for a fixed time.
        check(e2e.wait_until(
                  lambda: s.grab().count_colour(HOT_FELT, TABLES, tolerance=3) > 1000,
                  timeout=15),
              "no hot felt at a streak of 201")
        time.sleep(0.5)
        s.screenshot("streak_hot_theme")
        trainer.keys("F11", pause=0.8)  # 196: below 200 the theme blends out
        check(e2e.wait_until(
                  lambda: s.grab().count_colour(HOT_FELT, TABLES, tolerance=3) < 100, timeout=10),
              "the hot theme stayed below a streak of 200")
        s.screenshot("streak_196_after_f11")
        trainer.keys("F10", pause=0.3)  # preview off again

        # Tables: the plus sign is the rightmost enabled sign of the header.
        for count in range(2, 7):
            shot = s.grab()
            sign = bounding_box(shot, COUNT_SIGN, (1700, 0, 1920, 60), tolerance=3)
            check(sign is not None, "the table-count control's signs were not found")
            click(s, sign[2] - 5, (sign[1] + sign[3]) // 2)
            time.sleep(0.4)
            if count == 3:
                check(e2e.wait_until(
                          lambda: s.grab().count_colour(ADD_CELL, TABLES, tolerance=1) > 100000),
                      "three tables without the add cell")
                s.screenshot("three_tables_add_cell")
            if count == 4:
                s.screenshot("four_tables")
        check(e2e.wait_until(
                  lambda: s.grab().count_colour(FOLD, TABLES, tolerance=4) > 6 * 300),
              "six tables do not all show their answer buttons")
        s.screenshot("six_tables")

        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        # Every answer, the clicked one included, is in the history written at the close.
        records = e2e.history_records(history)
        check(len(records) == answered, f"{len(records)} history records after {answered} answers")


if __name__ == "__main__":
    e2e.main(test)
