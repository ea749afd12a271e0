"""Keyboard navigation never answers a hand on its own: after a click on Fold and one arrow key,
the navigation cursor sits on an answer button, yet Space only acts as the Next key. The history
then holds exactly the answers given (the click and one Raise/3B key), nothing folded unseen."""

import struct

import e2e
from e2e import check, FOLD, PASSIVE, AGGRESSIVE

BUTTONS = (0, 660, 1920, 900)  # the answer buttons' band, below the hero's cards
FOLD_HOVERED = (77, 92, 97)    # (0.30, 0.36, 0.38): the Fold grey lit by the pointer


def shown(shot):
    """Which answer-button colours show wide in the band."""
    return {name: shot.count_colour(colour, BUTTONS, tolerance=4) > 2000
            for name, colour in (("fold", FOLD), ("passive", PASSIVE),
                                 ("aggressive", AGGRESSIVE))}


def awaiting(s):
    return any(shown(s.grab()).values())


def fold_button(shot):
    """Bounding box of the rows in which the Fold grey runs wide (dark spades share it)."""
    rows = []
    x0, y0, x1, y1 = BUTTONS
    for y in range(y0, y1):
        xs = [x for x in range(x0, x1)
              if all(abs(a - b) <= 3 for a, b in zip(shot.pixel(x, y), FOLD))]
        if len(xs) >= 300:
            rows.append((y, min(xs), max(xs)))
    if not rows:
        return None
    return (min(r[1] for r in rows) + max(r[2] for r in rows)) // 2, (rows[0][0] + rows[-1][0]) // 2


def actions_taken(path):
    """The action byte of every record in history.dat, oldest first."""
    with open(path, "rb") as f:
        data = f.read()
    _, _, count = struct.unpack_from("<4sii", data, 0)
    return [data[12 + 48 * i + 24] for i in range(count)]


def test():
    with e2e.Session("navigation_keys") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        s.xdotool("mousemove", "5", "1075")

        # Answer with the Raise/3B key until a spot with a Fold button is dealt.
        given = 0
        fold = None
        for _ in range(20):
            check(e2e.wait_until(lambda: awaiting(s), timeout=15), "no answer buttons shown")
            fold = fold_button(s.grab())
            if fold is not None:
                break
            trainer.keys("r")
            check(e2e.wait_until(lambda: not awaiting(s), timeout=15), "R did not answer")
            given += 1
            trainer.keys("space")
        check(fold is not None, "no spot with a Fold button in 20 hands")

        # Click only once the button shows that it knows the pointer is over it.
        s.xdotool("mousemove", str(fold[0]), str(fold[1]))
        check(e2e.wait_until(
                  lambda: s.grab().count_colour(FOLD_HOVERED, BUTTONS, tolerance=4) > 2000,
                  timeout=15),
              "the Fold button does not light up under the pointer")
        s.xdotool("click", "1")
        check(e2e.wait_until(lambda: not awaiting(s), timeout=15), "clicking Fold did not answer")
        given += 1
        s.xdotool("mousemove", "5", "1075")

        # One arrow key shows the navigation cursor; Space then deals the next hand (Next) ...
        trainer.keys("Down", "space")
        check(e2e.wait_until(lambda: awaiting(s), timeout=15), "Space did not deal the next hand")
        # ... and two more presses with a hand waiting must do nothing at all.
        trainer.keys("space", "space")
        s.screenshot("after_spaces")
        # The keys are handled in order: once R's answer shows, both presses have been seen.
        trainer.keys("r")
        check(e2e.wait_until(lambda: not awaiting(s), timeout=15), "R did not answer")
        given += 1

        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.stderr()}")
        actions = actions_taken(s.data_path("history.dat"))
        check(len(actions) == given,
              f"{len(actions)} answers recorded, {given} given (actions {actions})")
        check(actions[-2] == 0, f"the clicked answer is not a fold: {actions}")
        check(actions[-1] != 0, f"the last answer (Raise/3B key) is a fold: {actions}")


if __name__ == "__main__":
    e2e.main(test)
