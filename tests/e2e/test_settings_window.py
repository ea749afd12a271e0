"""The settings window opened by the header's settings button: its width and colours, a hotkey
row waiting for a key in its capture colours (collapsed meanwhile, the window leaves the keys to
the tables, and the row waits again once expanded), Fold rebound to G with the real window and
saved, a hand answered with G, and after a restart G still folds while F does nothing."""

import e2e
import on_screen
from e2e import check

WINDOW_BG = (13, 8, 22)
HOTKEYS_PURPLE = (161, 73, 255)  # float (0.631, 0.286, 1.0)
HOTKEY_BUTTON = (61, 46, 90)     # the theme's button colour
CAPTURING = (128, 77, 179)       # float (0.5, 0.3, 0.7)
SAVE_GREEN = (77, 128, 77)       # float (0.3, 0.5, 0.3)
TITLE_BAR = (42, 31, 64)         # the focused window's title bar
SETTINGS_AREA = (0, 46, 700, 800)  # a window used the first time opens near the top left
G_CODE, F_CODE = 552, 551


def saved_keys(path):
    """The key line of settings.dat, or None while there is none."""
    try:
        with open(path) as f:
            return f.read().split("\n")[4].split()
    except (OSError, IndexError):
        return None


def hotkey_buttons(shot, colour=HOTKEY_BUTTON):
    """The hotkey buttons (those not waiting for a key): the shapes of the button colour in the
    column 120 px right of the window's content."""
    return [b for b in on_screen.shapes(shot, colour, SETTINGS_AREA, tolerance=2, min_pixels=600)
            if 60 <= on_screen.size(b)[0] < 80]


def open_settings(s, trainer):
    trainer.click(*on_screen.header_button("settings"))
    trainer.move_mouse(5, 1075)
    return s.wait_screen(lambda shot: len(hotkey_buttons(shot)) == 7 and shot,
                         what="the settings window with its seven hotkey buttons")


def answer_with(trainer, key, answer):
    """Presses `key` with a hand waiting and checks that the next answer is `answer`."""
    ready = trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand to answer")
    trainer.keys(key)
    trainer.wait_frame(lambda f: f.answers > ready.answers, what=f"the answer given with {key}")
    check(trainer.answers()[-1]["answer"] == answer,
          f"{key} answered {trainer.answers()[-1]}, expected {answer}")
    trainer.keys("space")


def test():
    with e2e.Session("settings_window") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        shot = open_settings(s, trainer)
        s.screenshot("settings")
        save = on_screen.shapes(shot, SAVE_GREEN, SETTINGS_AREA, tolerance=2, min_pixels=2000)
        check(len(save) == 1, f"the green Save Settings button: {save}")
        # Full width in a window 280 wide with 16 px of padding each side.
        check(abs(on_screen.size(save[0])[0] - 248) <= 2, f"Save Settings is {save[0]}")
        check(shot.count_colour(HOTKEYS_PURPLE, SETTINGS_AREA, tolerance=2) > 30,
              "the purple HOTKEYS heading")
        buttons = hotkey_buttons(shot)
        left = save[0][0]
        for b in buttons:
            check(abs(b[0] - (left + 120)) <= 2 and abs(on_screen.size(b)[0] - 65) <= 2,
                  f"a hotkey button at {b}: expected 65 wide, 120 px into the content, "
                  f"which starts with Save Settings at {save[0]}")

        # Fold (the first row) waits for a key, in the capture colours.
        trainer.click(*on_screen.centre(buttons[0]))
        trainer.move_mouse(5, 1075)
        waiting = s.wait_screen(
            lambda shot: on_screen.shapes(shot, CAPTURING, SETTINGS_AREA, 2, 600),
            what="the Fold row waiting for a key")
        check(abs(waiting[0][1] - buttons[0][1]) <= 2, f"the waiting row is {waiting[0]}")
        s.screenshot("settings_capturing")

        # Collapsed with the row still waiting, the window reads no keys: they answer the hand.
        # The collapse arrow sits at the left of the title bar, whose content starts at 16 px.
        title = [b for b in on_screen.shapes(shot, TITLE_BAR, SETTINGS_AREA, 2, 3000)
                 if abs(on_screen.size(b)[0] - 278) <= 4 and b[3] < buttons[0][1]]
        check(len(title) == 1, f"the settings title bar: {title}")
        arrow = (title[0][0] + 21, on_screen.centre(title[0])[1])
        trainer.click(*arrow)
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: not hotkey_buttons(shot) and not on_screen.shapes(
            shot, CAPTURING, SETTINGS_AREA, 2, 600), what="the settings window collapsed")
        s.screenshot("settings_collapsed")
        ready = trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand to answer")
        trainer.keys("r")
        trainer.wait_frame(lambda f: f.answers > ready.answers,
                           what="R answering while the collapsed window has a row waiting")
        trainer.keys("space")
        trainer.click(*arrow)
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: on_screen.shapes(shot, CAPTURING, SETTINGS_AREA, 2, 600),
                      what="the Fold row waiting again once the window is expanded")
        answers_before = len(trainer.answers())
        trainer.keys("g")
        s.wait_screen(lambda shot: len(hotkey_buttons(shot)) == 7,
                      what="the Fold row showing its new key")
        check(len(trainer.answers()) == answers_before, "the key taken by the row answered a hand")

        trainer.click(*on_screen.centre(save[0]))
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: not hotkey_buttons(shot), what="the window closed by Save")
        path = s.data_path("settings.dat")
        keys = e2e.wait_until(lambda: (saved_keys(path) or [""])[0] == str(G_CODE))
        check(keys, f"settings.dat keys after Save: {saved_keys(path)}")

        answer_with(trainer, "g", "Fold")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")

        again = s.start(e2e.data_file(), label="restarted")
        again.wait_window()
        again.wait_loaded()
        again.focus()
        answer_with(again, "g", "Fold")
        before = again.latest()
        again.keys("f")
        again.settle()
        check(again.latest().answers == before.answers, "F still answered after the rebinding")
        again.close_request()
        check(again.wait_exit() == 0, "the restarted trainer did not close cleanly")
        keys = saved_keys(path)
        check(keys == [str(G_CODE), "548", "563", "569", "524", "565", "557"],
              f"settings.dat keys at the end: {keys}")


if __name__ == "__main__":
    e2e.main(test)
