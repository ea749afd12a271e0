"""Keyboard navigation never answers a hand on its own: after a click on Fold and one arrow key,
the navigation cursor sits on an answer button, yet Space only acts as the Next key. The history
then holds exactly the answers given (the click and one Raise/3B key), nothing folded unseen."""

import e2e
from e2e import check, FOLD

BUTTONS = (0, 660, 1920, 900)  # the answer buttons' band, below the hero's cards


def fold_button(shot):
    """Centre of the rows in which the Fold grey runs wide (dark spades share it), or None."""
    rows = []
    x0, y0, x1, y1 = BUTTONS
    for y in range(y0, y1):
        xs = [x for x in range(x0, x1)
              if all(abs(a - b) <= 3 for a, b in zip(shot.pixel(x, y), FOLD))]
        if len(xs) >= 300:
            rows.append((y, min(xs), max(xs)))
    if not rows:
        return None
    return ((min(r[1] for r in rows) + max(r[2] for r in rows)) // 2,
            (rows[0][0] + rows[-1][0]) // 2)


def test():
    with e2e.Session("navigation_keys") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        trainer.move_mouse(5, 1075)

        # Answer with the Raise/3B key until a spot with a Fold button is dealt.
        fold = None
        for _ in range(20):
            trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand dealt")
            trainer.settle()
            fold = fold_button(s.grab())
            if fold is not None:
                break
            e2e.answer_hands(trainer, 1)
        check(fold is not None, "no spot with a Fold button in 20 hands")
        given = len(trainer.answers())

        trainer.click(*fold)
        trainer.wait_frame(lambda f: f.answers == given + 1, what="the click on Fold answered")
        given += 1
        trainer.move_mouse(5, 1075)

        # One arrow key shows the navigation cursor; Space then deals the next hand (Next) ...
        trainer.keys("Down", "space")
        trainer.wait_frame(lambda f: f.awaiting > 0, what="the hand Space dealt")
        # ... and two more presses with a hand waiting must do nothing at all.
        trainer.keys("space", "space")
        s.screenshot("after_spaces")
        trainer.keys("r")
        trainer.wait_frame(lambda f: f.answers > given, what="the answer of the R key")
        given += 1

        answers = [a["answer"] for a in trainer.answers()]
        check(len(answers) == given, f"{len(answers)} answers taken, {given} given: {answers}")
        check(answers[-2] == "Fold" and answers[-1] != "Fold",
              f"the click and the R key are not the last two answers: {answers}")
        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.stderr()}")
        records = e2e.history_records(s.data_path("history.dat"))
        check(len(records) == given, f"{len(records)} history records, {given} answers given")


if __name__ == "__main__":
    e2e.main(test)
