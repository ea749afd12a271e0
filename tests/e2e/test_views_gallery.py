"""Spots the trainer deals only through its filter and replay windows, drawn by the view gallery
(the same views with the real OpenGL back end, each table holding a given hand): the squeeze spot
waiting and answered wrongly, a check-or-raise spot, a raise-or-limp spot, heads-up in the big
blind and a mixed-zone spot answered correctly. Each picture is checked for the plates, buttons
and feedback colours that identify it. The pictures go to the artefacts folder."""

import os
import subprocess

import e2e
from e2e import check, OPENER_PLATE, CALLER_PLATE, FOLD, PASSIVE, AGGRESSIVE, CORRECT, WRONG

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
TABLE = (0, 60, 1920, 1080)
STRIP = (0, 690, 1920, 820)  # the action bar under the table
BUTTONS = (FOLD, PASSIVE, AGGRESSIVE)

CASES = [
    # state, expected colours present, colours absent
    ("squeeze_waiting", [OPENER_PLATE, CALLER_PLATE, FOLD, PASSIVE, AGGRESSIVE], []),
    ("squeeze_wrong", [OPENER_PLATE, CALLER_PLATE, WRONG], [FOLD]),
    ("check_raise", [OPENER_PLATE, PASSIVE, AGGRESSIVE], [FOLD, CALLER_PLATE]),
    ("raise_limp", [FOLD, PASSIVE, AGGRESSIVE], [OPENER_PLATE]),
    ("heads_up_bb", [OPENER_PLATE, FOLD, PASSIVE, AGGRESSIVE], [CALLER_PLATE]),
    ("mixed_correct", [OPENER_PLATE, CORRECT], [WRONG]),
]


def load_png(path):
    """A saved picture as an e2e.Screenshot (its pixels read through ImageMagick)."""
    size = subprocess.run(["identify", "-format", "%w %h", path], stdout=subprocess.PIPE,
                          check=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "bgra:-"], stdout=subprocess.PIPE,
                          check=True).stdout
    return e2e.Screenshot(int(size[0]), int(size[1]), data)


def test():
    gallery = os.path.join(os.path.dirname(os.environ["RANGEDRILL_BIN"]), "view_gallery")
    check(os.path.isfile(gallery), f"{gallery} is not built")
    states = [case[0] for case in CASES]
    with e2e.Session("views_gallery") as s:
        try:
            result = subprocess.run([gallery, ASSETS, "capture", s.artifacts] + states,
                                    env=s.env(), stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, timeout=100)
        except subprocess.TimeoutExpired:
            raise e2e.TestFailure("the gallery did not finish its pictures within 100 s")
        print(result.stdout.decode("utf-8", "replace"), end="", flush=True)
        check(result.returncode == 0, f"the gallery failed with exit {result.returncode}")

        for name, present, absent in CASES:
            shot = load_png(os.path.join(s.artifacts, name + ".png"))
            for colour in present:
                area = STRIP if colour in BUTTONS else TABLE
                check(shot.count_colour(colour, area, tolerance=4) > 300,
                      f"{name}: colour {colour} missing")
            for colour in absent:
                area = STRIP if colour in BUTTONS else TABLE
                check(shot.count_colour(colour, area, tolerance=4) < 50,
                      f"{name}: colour {colour} should not be shown")


if __name__ == "__main__":
    e2e.main(test)
