"""Spots the trainer deals only through its filter and replay windows, drawn by the view gallery
(the same views with the real OpenGL back end, each table holding a given hand): the squeeze spot
waiting and answered wrongly, a check-or-raise spot, a raise-or-limp spot, heads-up in the big
blind and a mixed-zone spot answered correctly. Each picture is checked for the plates, buttons
and feedback colours that identify it. With the user on the button (six-handed, and the small
blind heads-up) the dealer button must be seen whole, not half hidden under the user's cards and
the result frame. The pictures go to the artefacts folder."""

import os
import subprocess

import e2e
from e2e import check, OPENER_PLATE, CALLER_PLATE, FOLD, PASSIVE, AGGRESSIVE, CORRECT, WRONG

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
TABLE = (0, 60, 1920, 1080)
STRIP = (0, 690, 1920, 820)  # the action bar under the table
BUTTONS = (FOLD, PASSIVE, AGGRESSIVE)
DEALER = (245, 245, 240)

CASES = [
    # state, expected colours present, colours absent
    ("squeeze_waiting", [OPENER_PLATE, CALLER_PLATE, FOLD, PASSIVE, AGGRESSIVE], []),
    ("squeeze_wrong", [OPENER_PLATE, CALLER_PLATE, WRONG], [FOLD]),
    ("check_raise", [OPENER_PLATE, PASSIVE, AGGRESSIVE], [FOLD, CALLER_PLATE]),
    ("raise_limp", [FOLD, PASSIVE, AGGRESSIVE], [OPENER_PLATE]),
    ("heads_up_bb", [OPENER_PLATE, FOLD, PASSIVE, AGGRESSIVE], [CALLER_PLATE]),
    ("mixed_correct", [OPENER_PLATE, CORRECT], [WRONG]),
]
# States with the user on the button, answered: the result frame is shown around the cards.
BUTTON_SEAT = ["squeeze_wrong", "mixed_wrong", "heads_up_sb"]


def load_png(path):
    """A saved picture as an e2e.Screenshot (its pixels read through ImageMagick)."""
    size = subprocess.run(["identify", "-format", "%w %h", path], stdout=subprocess.PIPE,
                          check=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "bgra:-"], stdout=subprocess.PIPE,
                          check=True).stdout
    return e2e.Screenshot(int(size[0]), int(size[1]), data)


def largest_blob(shot, colour, box, tolerance=3):
    """(pixel count, bounding box) of the largest 4-connected area of a colour inside box."""
    mask = shot.mask(colour, box, tolerance)
    pixels = {(box[0] + int(x), box[1] + int(y)) for y, x in zip(*mask.nonzero())}
    best = (0, None)
    while pixels:
        stack = [pixels.pop()]
        count, bx0, by0, bx1, by1 = 0, 10 ** 6, 10 ** 6, -1, -1
        while stack:
            x, y = stack.pop()
            count += 1
            bx0, by0, bx1, by1 = min(bx0, x), min(by0, y), max(bx1, x), max(by1, y)
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in pixels:
                    pixels.remove(n)
                    stack.append(n)
        if count > best[0]:
            best = (count, (bx0, by0, bx1, by1))
    return best


def test():
    gallery = os.path.join(os.path.dirname(os.environ["RANGEDRILL_BIN"]), "view_gallery")
    check(os.path.isfile(gallery), f"{gallery} is not built")
    states = [case[0] for case in CASES] + [s for s in BUTTON_SEAT if s not in
                                            [case[0] for case in CASES]]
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

        for name in BUTTON_SEAT:
            shot = load_png(os.path.join(s.artifacts, name + ".png"))
            count, box = largest_blob(shot, DEALER, TABLE)
            check(box is not None, f"{name}: no dealer button")
            width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
            e2e.log(f"{name}: dealer button {width} x {height} px, {count} px of its colour")
            # A whole disc is as high as it is wide; one half under the cards is not. The "D"
            # takes about a tenth of the disc.
            check(width >= 40 and abs(width - height) <= 3,
                  f"{name}: the dealer button shows {width} x {height} px: partly hidden")
            check(count >= 0.75 * 3.14159 * (width / 2) ** 2,
                  f"{name}: only {count} px of the dealer button are seen")


if __name__ == "__main__":
    e2e.main(test)
