"""Two tables with the decision timer on: a click in the "Hand History" window restores the hand
of the row that was under the pointer when the button went down, although a hand answered on
the other table while the button was held pushed the rows down (the release lands on another
table's row). Then, with the analytics and the settings open, the window shrinks from 1920 x 1080
to 1280 x 720: both are brought back whole inside it, below the header. Moved and closed, the
window opens at the next start where and as large as it was left (imgui.ini's own section)."""

import os

import e2e
import on_screen
from e2e import check

WINDOW_AREA = (760, 290, 1160, 790)  # the 400 x 500 history window, centred
# Timer off (adding the second table turns it on), sorted cards, no multi-table notice, the
# default keys.
SETTINGS = "PLO6SET4\n0\n1\n0\n551 548 563 569 524 565 \n"


def open_windows(trainer):
    lines = [m for m in trainer.stderr().splitlines() if m.startswith("rangedrill-windows:")]
    shown = {}
    for part in (lines[-1].split()[1:] if lines else []):
        key, rect = part.split("=", 1)
        shown[key] = tuple(int(v) for v in rect.split(","))
    return shown


def answer_at(trainer, point, tables):
    """A Raise/3B answer on the table under `point`, and its next hand dealt on every table."""
    trainer.move_mouse(*point)
    before = len(trainer.answers())
    trainer.keys("r")
    e2e.wait_until(lambda: len(trainer.answers()) > before)
    check(len(trainer.answers()) > before, "the answer was not taken")
    trainer.wait_frame(lambda f: f.awaiting == tables, what="the next hands dealt")


def test():
    with e2e.Session("history_rows_resize") as s:
        os.makedirs(s.data_folder, exist_ok=True)
        with open(s.data_path("settings.dat"), "w") as f:
            f.write(SETTINGS)
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        signs = on_screen.shapes(s.grab(), e2e.COUNT_SIGN, (1700, 0, 1920, 60), 3, 4)
        trainer.click(*on_screen.centre(max(signs, key=lambda b: b[2])))
        trainer.wait_frame(lambda f: f.tables == 2 and f.awaiting == 2, what="two tables")

        left, right = on_screen.cell(2, 0), on_screen.cell(2, 1)
        in_left = (int(left[0] + left[2] / 2), int(left[1] + left[3] / 2))
        in_right = (int(right[0] + right[2] / 2), int(right[1] + right[3] / 2))
        answer_at(trainer, in_right, 2)  # table 2: one hand
        answer_at(trainer, in_left, 2)   # table 1: two hands
        answer_at(trainer, in_left, 2)

        # Rows: table 1's two hands, then table 2's one.
        trainer.click(*on_screen.header_button("history"))
        rows = s.wait_screen(on_screen.rows_shown(WINDOW_AREA, 3), what="three history rows")
        s.screenshot("history_three_rows")
        pressed = (rows[2][0] + 150, (rows[2][1] + rows[2][3]) // 2)
        check(pressed[0] < left[0] + left[2], "the pressed row is not over table 1's cell")
        trainer.move_mouse(*pressed)
        clicks = trainer.latest().clicks
        s.xdotool("mousedown", "1")
        trainer.wait_frame(lambda f: f.clicks > clicks, what="the button down taken in")
        # Table 1, under the pointer, takes an answer while the button is held: a fourth row
        # arrives at the top and the pressed row moves down, out from under the pointer.
        before = len(trainer.answers())
        trainer.keys("r")
        e2e.wait_until(lambda: len(trainer.answers()) > before)
        trainer.settle(3)
        moved = s.wait_screen(on_screen.rows_shown(WINDOW_AREA, 4), what="the fourth row")
        check(moved[2][1] > rows[2][1] - 2 and moved[3][1] > rows[2][1],
              f"the rows did not move: before {rows}, after {moved}")
        s.screenshot("history_rows_moved")
        s.xdotool("mouseup", "1")
        line = e2e.wait_until(lambda: [m for m in trainer.stderr().splitlines()
                                       if m.startswith("rangedrill-restore:")])
        check(line, "no hand was restored")
        check(line[-1] == "rangedrill-restore: table=1 recent=0",
              f"restored {line[-1]!r}, not table 2's hand that was pressed")
        trainer.settle()

        # The analytics and the settings open, then the window shrinks to 1280 x 720.
        trainer.click(*on_screen.header_button("analytics"))
        trainer.click(*on_screen.header_button("settings"))
        shown = e2e.wait_until(lambda: (lambda w: w if "analytics" in w and "settings" in w
                                        else None)(open_windows(trainer)))
        check(shown, f"the analytics and the settings are not open: {open_windows(trainer)}")
        s.screenshot("windows_at_1920")
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "1280", "720")
        trainer.wait_frame(lambda f: f.window == (1280, 720), what="the window at 1280 x 720")

        def inside():
            w = open_windows(trainer)
            ok = all(k in w and w[k][0] >= 0 and w[k][1] >= 60 and w[k][0] + w[k][2] <= 1280 and
                     w[k][1] + w[k][3] <= 720 for k in ("analytics", "settings"))
            return w if ok else None
        check(e2e.wait_until(inside), f"not whole inside 1280 x 720: {open_windows(trainer)}")
        trainer.settle()
        s.screenshot("windows_at_1280")
        # Moved as well, then closed: the next start opens it where and as large as it was left.
        s.xdotool("windowmove", "--sync", str(trainer.window.id), "200", "150")
        e2e.wait_until(lambda: trainer.window_position() == (200, 150))
        trainer.settle()
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        with open(os.path.join(s.home, e2e.USER_FOLDER, "imgui.ini")) as f:
            ini = f.read()
        check("[TrainerWindow][Main]\nPos=200,150\nSize=1280,720\nMaximized=0\n" in ini,
              f"imgui.ini keeps no place of the window:\n{ini}")
        again = s.start(e2e.data_file(), label="again")
        again.wait_window()
        again.wait_loaded()
        placed = [m for m in again.stderr().splitlines() if m.startswith("rangedrill-window:")]
        check(placed and placed[-1].startswith("rangedrill-window: client=200,150,1280,720 "),
              f"the next start opened at {placed}")
        check(again.window_position() == (200, 150), f"at {again.window_position()}")
        again.close_request()
        check(again.wait_exit() == 0, "the second run did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
