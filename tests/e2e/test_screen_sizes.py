"""Every screen a player has: at 1280 x 720, 1366 x 768, 1536 x 864 (content scale 1.25),
1920 x 1080, 2560 x 1440 and 3840 x 2160 (content scale 2), each under its own Xvfb, the window
opens inside the screen (the whole work area below 1920 x 1080, else 1920 x 1080 centred), every
header control is found by where it is drawn and clicked there: each of the window buttons
opens its window whole inside the trainer's window below the header and closes it again, and the
table count goes from one to six tables. At 1280 x 720 with the wide streak box the window
buttons and the table count sit behind the header's "more" button and are reached through its
pop-up. Screenshots of every window at every size go to the artifacts."""

import e2e
import on_screen
from e2e import check

SCREENS = [  # screen, dpi, the header's height
    ((1280, 720), None, 60),
    ((1366, 768), None, 60),
    ((1536, 864), 120, 60),
    ((1920, 1080), None, 60),
    ((2560, 1440), None, 60),
    ((3840, 2160), 192, 70),
]
WINDOWS = ("review", "history", "analytics", "settings", "lookup")
INACTIVE_ICON = on_screen.INACTIVE_ICON
COUNT_SIGN = e2e.COUNT_SIGN


def window_line(trainer):
    lines = [m for m in trainer.stderr().splitlines() if m.startswith("rangedrill-window:")]
    check(lines, "no rangedrill-window line")
    fields = dict(part.split("=", 1) for part in lines[-1].split()[1:])
    return {k: [int(v) for v in fields[k].split(",")] for k in ("client", "frame", "work")}


def open_windows(trainer):
    """The header's windows shown in the newest frame, by name: (x, y, w, h) in the window."""
    lines = [m for m in trainer.stderr().splitlines() if m.startswith("rangedrill-windows:")]
    if not lines:
        return {}
    shown = {}
    for part in lines[-1].split()[1:]:
        key, rect = part.split("=", 1)
        shown[key] = tuple(int(v) for v in rect.split(","))
    return shown


def wait_windows(trainer, condition, what):
    def probe():
        shown = open_windows(trainer)
        return (shown,) if condition(shown) else None
    found = e2e.wait_until(probe)
    check(found is not None, f"{what}: the windows shown are {open_windows(trainer)}")
    trainer.settle()
    return found[0]


def icon_buttons(shot, box):
    """The icons drawn in the inactive icon colour inside box, merged into one box per button
    (the parts of one icon are at most a few pixels apart), left to right."""
    parts = sorted(on_screen.shapes(shot, INACTIVE_ICON, box, 3, 4), key=lambda b: b[0])
    buttons = []
    for p in parts:
        if buttons and p[0] <= buttons[-1][2] + 8:
            b = buttons[-1]
            buttons[-1] = (b[0], min(b[1], p[1]), max(b[2], p[2]), max(b[3], p[3]))
        else:
            buttons.append(p)
    return buttons


def check_window_inside(shown, name, size, bar, what):
    x, y, w, h = shown[name]
    check(x >= 0 and y >= bar and x + w <= size[0] and y + h <= size[1],
          f"{what}: {name} at {shown[name]} is not whole inside {size} below the header")


def walk_windows(s, trainer, origin, size, bar, box, label):
    """Clicks each window button found in box, checks the window, closes it with its button."""
    buttons = icon_buttons(s.grab(), box)
    check(len(buttons) == len(WINDOWS), f"{label}: window buttons found at {buttons}")
    for name, button in zip(WINDOWS, buttons):
        trainer.click(*on_screen.centre(button))
        shown = wait_windows(trainer, lambda w, n=name: n in w, f"{label}: {name} opened")
        check_window_inside(shown, name, size, bar, label)
        s.screenshot(f"{label}_{name}")
        trainer.click(*on_screen.centre(button))
        wait_windows(trainer, lambda w, n=name: n not in w, f"{label}: {name} closed")


def test():
    for (w, h), dpi, bar in SCREENS:
        label = f"{w}x{h}"
        with e2e.Session(f"screen_sizes_{label}", screen=f"{w}x{h}x24", dpi=dpi) as s:
            trainer = s.start(e2e.data_file())
            trainer.wait_window()
            trainer.wait_loaded()
            trainer.focus()

            # The window inside the screen: the work area when that is below 1920 x 1080,
            # else 1920 x 1080 in its middle.
            placed = window_line(trainer)
            cx, cy, cw, ch = placed["client"]
            want = (w, h) if w < 1920 or h < 1080 else (1920, 1080)
            check((cw, ch) == want, f"{label}: the window is {cw} x {ch}, not {want}")
            check(cx >= 0 and cy >= 0 and cx + cw <= w and cy + ch <= h,
                  f"{label}: the window at {placed['client']} is not inside the screen")
            if want == (1920, 1080):
                check((cx, cy) == ((w - 1920) // 2, (h - 1080) // 2), f"{label}: not centred")
            check(trainer.window_position() == (cx, cy), f"{label}: the X window is at "
                  f"{trainer.window_position()}, the trainer reports {(cx, cy)}")
            check(trainer.latest().window == want, f"{label}: frames of {trainer.latest().window}")
            s.screenshot(f"{label}_start")

            size = want
            header = (cx, cy, cx + cw, cy + bar)
            walk_windows(s, trainer, (cx, cy), size, bar, header, label)

            # The table count: its "+" (the rightmost enabled sign) up to six tables.
            for n in range(2, 7):
                signs = on_screen.shapes(s.grab(), COUNT_SIGN, header, 3, 4)
                check(signs, f"{label}: no table-count sign in the header")
                trainer.click(*on_screen.centre(max(signs, key=lambda b: b[2])))
                trainer.wait_frame(lambda f, n=n: f.tables == n and f.awaiting == n,
                                   what=f"{label}: {n} tables dealt")
            trainer.settle()
            s.screenshot(f"{label}_six_tables")

            if w == 1280:
                # The wide streak box (a Diamond streak shown by the preview key): the window
                # buttons and the table count move behind the "more" button.
                trainer.keys("F10", "F10", "F10", "F10")
                more = s.wait_screen(lambda shot: (lambda b: b if len(b) == 1 else None)(
                    icon_buttons(shot, header)), what="the more button alone")
                s.screenshot(f"{label}_overflow")
                trainer.click(*on_screen.centre(more[0]))
                shown = wait_windows(trainer, lambda ws: "more" in ws, "the more pop-up")
                px, py, pw, ph = shown["more"]
                check(px >= 0 and px + pw <= w and py >= bar and py + ph <= h,
                      f"the more pop-up at {shown['more']}")
                popup = (cx + px, cy + py, cx + px + pw, cy + py + ph)
                trainer.move_mouse(cx + 30, cy + 30)  # over the logo, away from the buttons
                s.screenshot(f"{label}_overflow_popup")
                buttons = icon_buttons(s.grab(), popup)
                check(len(buttons) == len(WINDOWS), f"window buttons in the pop-up: {buttons}")
                trainer.click(*on_screen.centre(buttons[1]))
                shown = wait_windows(trainer,
                                     lambda ws: "history" in ws and "more" not in ws,
                                     "the history opened from the pop-up, the pop-up closed")
                check_window_inside(shown, "history", size, bar, f"{label} overflow")
                s.screenshot(f"{label}_overflow_history")

            trainer.close_request()
            check(trainer.wait_exit() == 0, f"{label}: did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
