"""Dialogs and message boxes over the main window at scale 1: an answer whose every text is long,
holds control characters or a right-to-left override stays inside its columns of the update
dialog (and reaches the log escaped); a double click on the Help dialog's Close over a tile starts
nothing; the "Launch Error" box is centred over the main window and whole on the screen, and a
double click on its OK over a tile starts nothing either."""

import launcher_e2e as le
from launcher_e2e import check, wait_until

UPDATE_TITLE = "New software version is available!"
LONG = "W" * 120


def drawn_columns(shot, box, level=60):
    """x of every column of pixels in box with anything lighter than the dialog's ground."""
    x0, y0, x1, y1 = box
    found = []
    for x in range(x0, x1):
        for y in range(y0, y1):
            r, g, b = shot.pixel(x, y)
            if r + g + b > 3 * level:
                found.append(x)
                break
    return found


def double_click(s, x, y):
    s.xdotool("mousemove", "--sync", str(x), str(y), "click", "--repeat", "2", "--delay", "120",
              "1")


def launch_attempts(launcher):
    text = launcher.stderr()
    return text.count("cannot launch") + text.count("launched ")


def test():
    answer = le.release_answer("3.1.2\r\x07" + LONG, name="Brasswick \u202e" + LONG,
                               date="\u202e2025-03-01" + LONG)
    with le.LauncherSession("dialog_input", answer=answer) as s:
        s.write_versions(p="3.1.1\t\x1b[31m" + LONG)
        launcher = s.start_launcher()
        _, _, mx, my, mw, mh = launcher.main_window()

        # Every text of the answer inside its column.
        _, _, dx, dy, dw, dh = s.wait_titled(UPDATE_TITLE, 30, launcher)
        check(wait_until(lambda: s.count(le.TITLE_BAR, (dx + 300, dy + 5, dx + 480, dy + 45), 2)
                         > 5000, 10), "update dialog painted")
        s.screenshot("hostile_texts")
        shot = s.grab()
        for x0, x1 in ((22, 172), (180, 327), (335, 397), (405, 480)):
            check(drawn_columns(shot, (dx + x0, dy + 95, dx + x1, dy + 147)),
                  f"nothing drawn in the column {x0}..{x1}")
        for x0, x1 in ((172, 180), (327, 335), (397, 405), (480, 496)):
            drawn = drawn_columns(shot, (dx + x0 + 1, dy + 60, dx + x1 - 1, dy + 147))
            check(not drawn, f"drawn between the columns {x0}..{x1} at x = {drawn[:5]}")
        stderr = launcher.stderr()
        check("update dialog: 3.1.2\\x0D\\x07WWW" in stderr, f"log line not escaped:\n{stderr}")
        with open(launcher.stderr_path, "rb") as f:
            raw = f.read()
        check(b"\r" not in raw and b"\x07" not in raw and "\u202e".encode() not in raw,
              "control or direction characters reached the log as they are")
        s.xdotool("key", "Escape")
        s.wait_gone(UPDATE_TITLE)
        launcher.wait_after_cover()

        # The Help dialog's Close lies over the trainer tile: a double click on it closes the
        # dialog, and its second click does not reach the tile below.
        s.click(mx + 577, my + 309)
        _, _, hx, hy, hw, hh = s.wait_titled("Help", 20, launcher)
        close = (hx + (hw - 130) // 2, hy + hh - 64 + 13, hx + (hw + 130) // 2, hy + hh - 13)
        tile = (mx + 340, my + 42, mx + 528, my + 254)
        point = (max(close[0], tile[0]) + 8, (max(close[1], tile[1]) + min(close[3], tile[3])) // 2)
        check(close[0] <= point[0] < min(close[2], tile[2]), "Close does not lie over the tile")
        double_click(s, *point)
        launcher.wait_line("dialog closed: Help")
        launcher.wait_after_cover()  # by then the launcher has handled the second click too
        check(launch_attempts(launcher) == 0 and not any(w[1] == "Launch Error"
                                                         for w in s.windows()),
              f"the double click on Close reached the tile:\n{launcher.stderr()}")
        # The next click on the tile is the first to launch (the trainer is not in this tree:
        # "Launch Error").
        s.click(mx + 434, my + 142)
        box = s.wait_titled("Launch Error", 20, launcher)
        check(launch_attempts(launcher) == 1, f"launches:\n{launcher.stderr()}")

        # The box: centred over the main window, whole on the screen, at the launcher's scale.
        _, _, bx, by, bw, bh = box
        check(abs((bx + bw / 2) - (mx + mw / 2)) <= 1 and abs((by + bh / 2) - (my + mh / 2)) <= 1,
              f"box at {bx},{by} {bw}x{bh} not centred over the main window at {mx},{my}")
        check(bx >= 0 and by >= 0 and bx + bw <= 1920 and by + bh <= 1080, "box off the screen")
        check(360 <= bw <= 560, f"box {bw} px wide")
        check(wait_until(lambda: s.count(le.BUTTON_FILL, (bx + (bw - 130) // 2 + 4,
                                                          by + bh - 64 + 13 + 4,
                                                          bx + (bw - 130) // 2 + 20,
                                                          by + bh - 64 + 13 + 12), 2) == 128, 10),
              "the OK button is not where the box's layout puts it")
        s.screenshot("launch_error")
        ok = (bx + (bw - 130) // 2, by + bh - 64 + 13, bx + (bw + 130) // 2, by + bh - 13)
        tiles = [(mx + 92, my + 42, mx + 280, my + 254), tile]
        over = [(max(ok[0], t[0]), max(ok[1], t[1]), min(ok[2], t[2]), min(ok[3], t[3]))
                for t in tiles]
        over = [o for o in over if o[0] < o[2] and o[1] < o[3]]
        if over:
            o = over[0]
            double_click(s, (o[0] + o[2]) // 2, (o[1] + o[3]) // 2)
            s.wait_gone("Launch Error")
            launcher.wait_line("message answered: Launch Error")
            launcher.wait_after_cover()
            check(launch_attempts(launcher) == 1 and not any(w[1] == "Launch Error"
                                                             for w in s.windows()),
                  f"the double click on OK reached the tile:\n{launcher.stderr()}")
        else:  # the box's OK lies over no tile at this size
            le.log("OK lies over no tile: only the box's place checked")
            launcher.answer_message("Launch Error")
        s.click(mx + 577, my + 309)  # Help opens: the main window is usable
        s.wait_titled("Help", 20, launcher)
        check(launch_attempts(launcher) == 1,
              f"the double click on OK reached the tile:\n{launcher.stderr()}")
        s.xdotool("key", "Escape")
        s.wait_gone("Help")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
