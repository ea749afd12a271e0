"""The spaced review in the real trainer: three missed hands enter review_schedule.dat a day
ahead; two days later (the test switch RANGEDRILL_TEST_CLOCK_SHIFT moves the trainer's clock)
the review button shows them due, "Review Due (3)" in the training options deals exactly those
three through the replay path, most overdue first, and a right answer moves each to the next
wait (3 days) without touching the ratings. The review is driven by the keyboard: the arrows and
Enter."""

import os
import time

import numpy

import e2e
import on_screen
from e2e import check

import review_support as rs

DAY = 86400
CHOSEN = (78, 70, 110)     # a chosen mode or drill kind in the training options
BADGE = (142, 44, 233)     # the due count's disc on the review button
KEY_FOR = {0: "f", 1: "r", 2: "c", 3: "r", 4: "r", 5: "x"}  # correct action -> hotkey


def schedule_entries(path):
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    check(lines[0] == "PLO6REV1", f"{path}: version line {lines[0]!r}")
    count = int(lines[1])
    entries = []
    for line in lines[2:2 + count]:
        scenario, notation, hand, action, percentile, stage, due = line.split()
        entries.append({"scenario": int(scenario), "notation": notation, "hand": hand,
                        "action": int(action), "percentile": float(percentile),
                        "stage": int(stage), "due": int(due)})
    check(len(entries) == count, f"{path}: {len(entries)} entries for a count of {count}")
    return entries


def badge_pixels(shot):
    x, y = on_screen.header_button("mistake")
    return shot.count_colour(BADGE, (x - 24, y - 24, x + 24, y + 24), tolerance=4)


def chosen_bands(shot, dash):
    """(top, bottom) rows of the chosen buttons in the options column, top to bottom."""
    mask = shot.mask(CHOSEN, dash.options, tolerance=2)
    rows = mask.sum(axis=1) >= 60
    bands = []
    for a, b in rs.segments(rows):  # the label's text splits a button's rows
        if bands and a - bands[-1][1] <= 6:
            bands[-1] = (bands[-1][0], b)
        else:
            bands.append((a, b))
    return [(dash.options[1] + a, dash.options[1] + b) for a, b in bands]


def miss_three(trainer):
    """Answers with Raise/3B until three answers were wrong; returns the answers' count."""
    misses = 0
    while misses < 3:
        ready = trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand dealt")
        check(ready.answers < 40, "forty answers without three misses")
        trainer.keys("r")
        trainer.wait_frame(lambda f: f.answers > ready.answers, what="the answer taken")
        if trainer.answers()[-1]["correct"] == "0":
            misses += 1
        trainer.keys("space")
    return len(trainer.answers())


def test():
    with e2e.Session("review_due") as s:
        started = int(time.time())
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        miss_three(trainer)
        trainer.settle()
        check(badge_pixels(s.grab()) == 0, "hands shown due before their day")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the first run did not close cleanly")

        schedule = s.data_path("review_schedule.dat")
        entries = schedule_entries(schedule)
        check(len(entries) == 3, f"{len(entries)} hands scheduled after three misses")
        finished = int(time.time())
        for e in entries:
            check(e["stage"] == 0, f"a first miss at stage {e['stage']}")
            check(started + DAY <= e["due"] <= finished + DAY, f"due {e['due']}: not a day on")
        ratings = e2e.progress_ratings(s.data_path("progress.dat"))

        # Two days later.
        os.environ["RANGEDRILL_TEST_CLOCK_SHIFT"] = str(2 * DAY)
        try:
            later = s.start(e2e.data_file())
            later.wait_window()
            later.wait_loaded()
        finally:
            del os.environ["RANGEDRILL_TEST_CLOCK_SHIFT"]
        later.focus()
        s.wait_screen(lambda sh: badge_pixels(sh) > 20, what="the due count on the review button")
        s.screenshot("badge")

        dash = rs.open_review(s, later)
        s.screenshot("review_open")
        bands = chosen_bands(s.grab(), dash)
        check(len(bands) == 2, f"chosen buttons {bands}: the mode and Train Entire Spot")
        entire = bands[1]
        # By the keyboard: the arrows walk down the column from the first mode button (three
        # more modes, the two other kinds) to "Review Due (3)", Enter chooses it.
        later.keys(*["Down"] * 6)
        later.keys("Return")
        # "Train Entire Spot" is no longer chosen (the chosen "Review Due" is lit by the cursor).
        s.wait_screen(lambda sh: len(chosen_bands(sh, dash)) == 1, what="Review Due (3) chosen")
        # Past the four severity buttons to "TRAIN (3)": the cursor leaves "Review Due", which
        # then shows in the chosen colour.
        later.keys(*["Down"] * 5)
        s.wait_screen(lambda sh: len(chosen_bands(sh, dash)) == 2
                      and chosen_bands(sh, dash)[1][0] > entire[1],
                      what="Review Due (3) shown chosen")
        s.screenshot("review_due")
        later.keys("Return")
        s.wait_screen(lambda sh: rs.dashboard_box(sh) is None, what="the review closing")

        # The three hands, most overdue first, each answered right.
        expected = sorted(entries, key=lambda e: (e["due"], e["scenario"], e["notation"]))
        for i, e in enumerate(expected):
            ready = later.wait_frame(lambda f: f.awaiting > 0, what=f"due hand {i + 1} dealt")
            later.keys(KEY_FOR[e["action"]])
            later.wait_frame(lambda f: f.answers > ready.answers, what=f"due hand {i + 1} answered")
            answer = later.answers()[-1]
            check(int(answer["scenario"]) == e["scenario"],
                  f"due hand {i + 1}: scenario {answer['scenario']}, expected {e['scenario']}")
            check(answer["correct"] == "1", f"due hand {i + 1} answered {answer['answer']}: wrong")
            later.keys("space")
        s.screenshot("answered")
        later.close_request()
        check(later.wait_exit() == 0, "the second run did not close cleanly")

        moved = {(e["scenario"], e["notation"]): e for e in schedule_entries(schedule)}
        check(len(moved) == 3, f"{len(moved)} hands scheduled after the review")
        now = int(time.time()) + 2 * DAY
        for e in entries:
            m = moved.get((e["scenario"], e["notation"]))
            check(m is not None, f"{e['notation']} left the schedule")
            check(m["stage"] == 1, f"{e['notation']}: stage {m['stage']} after a right answer")
            check(now + 3 * DAY - 600 <= m["due"] <= now + 3 * DAY,
                  f"{e['notation']}: due {m['due']}, not three days after the answer")
        check(e2e.progress_ratings(s.data_path("progress.dat")) == ratings,
              "the review's answers changed a rating")


if __name__ == "__main__":
    e2e.main(test)
