"""The hand lookup in the real trainer, keyboard first: opened by the header's button, six cards
typed in any case with spaces, Enter; a malformed entry's one-line reason; the class, percentile,
equity and every spot of the mode; Escape closes it. The Lookup key over an answered hand opens
the lookup of that hand (the feedback's link). At 1920 x 1080 and at 1280 x 720 the window lies
inside the trainer's window; each state is screenshot."""

import numpy

import e2e
import on_screen
from e2e import check

HEADING = (161, 73, 255)   # the spot types and "Spots of ..."
ERROR = (200, 80, 80)      # the reason of a malformed entry
TITLE = (42, 31, 64)       # the active title bar (the theme blender's colour at no streak)


def lookup_box(shot):
    """(x0, y0, x1, y1) of the lookup window from its title bar (a band of rows that the title
    colour fills for hundreds of pixels), or None when no such window is on screen."""
    mask = shot.mask(TITLE, (0, 0, shot.width, shot.height), tolerance=2)
    rows = numpy.nonzero(mask.sum(axis=1) > 300)[0]
    if len(rows) < 10:
        return None
    top = int(rows.min())
    cols = numpy.nonzero(mask[top + 2])[0]
    return (int(cols.min()), top, int(cols.max()), shot.height)


def heading_pixels(shot, box):
    return shot.count_colour(HEADING, (box[0], box[1], box[2], shot.height), tolerance=6)


def type_text(trainer, text):
    keys = ["space" if ch == " " else ch for ch in text]
    trainer.keys(*keys)


def check_inside(shot, what, window):
    """The lookup window lies inside the trainer's window of size `window`, below its header."""
    box = lookup_box(shot)
    check(box is not None, f"{what}: no lookup window")
    check(box[0] > 0 and box[2] < window[0] - 1 and box[1] >= 60,
          f"{what}: window {box} not inside {window}")
    heads = shot.bounding_box(HEADING, (box[0], box[1], box[2], window[1]), tolerance=6)
    check(heads is not None, f"{what}: no spot headings")
    check(heads[3] < window[1], f"{what}: the spots run below the window")
    return box


def test():
    with e2e.Session("hand_lookup") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        # The header's button opens it with the field taking the keys.
        trainer.click(*on_screen.header_button("lookup"))
        box = s.wait_screen(lookup_box, what="the lookup window")
        s.screenshot("open")

        type_text(trainer, "as kh qd jc ts 9x")
        trainer.keys("Return")
        s.wait_screen(lambda sh: sh.count_colour(ERROR, (box[0], box[1], box[2], 1080),
                                                 tolerance=6) > 30,
                      what="the reason of a malformed entry")
        s.screenshot("malformed")

        # The field still has the keys: select it all and type a hand.
        trainer.settle(frames=6)
        trainer.keys("ctrl+a")
        type_text(trainer, "Ah Kh aD kd 2s 2C")
        trainer.keys("Return")
        s.wait_screen(lambda sh: heading_pixels(sh, box) > 40, what="the spots of the hand")
        check_inside(s.grab(), "1920 x 1080", (1920, 1080))
        s.screenshot("result_1920")

        # Escape leaves the field, a second Escape closes the window.
        trainer.keys("Escape", "Escape")
        s.wait_screen(lambda sh: lookup_box(sh) is None, what="the lookup closing")

        # The feedback of an answered hand: the Lookup key looks that hand up.
        e2e.answer_hands(trainer, 1)
        trainer.keys("r")
        trainer.wait_frame(lambda f: f.answers >= 2, what="the second answer")
        trainer.keys("l")
        box = s.wait_screen(lookup_box, what="the lookup of the answered hand")
        s.wait_screen(lambda sh: heading_pixels(sh, box) > 40, what="the answered hand's spots")
        s.screenshot("feedback_link")
        trainer.keys("Escape", "Escape")
        s.wait_screen(lambda sh: lookup_box(sh) is None, what="the lookup closing again")

        # A 1280 x 720 window: the lookup shrinks into it and its spot table scrolls.
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "1280", "720")
        trainer.wait_frame(lambda f: f.window == (1280, 720), what="the window at 1280 x 720")
        trainer.settle()
        trainer.keys("l")
        box = s.wait_screen(lookup_box, what="the lookup at 1280 x 720")
        s.wait_screen(lambda sh: heading_pixels(sh, box) > 30, what="the spots at 1280 x 720")
        box = check_inside(s.grab(), "1280 x 720", (1280, 720))
        s.screenshot("result_1280")

        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
