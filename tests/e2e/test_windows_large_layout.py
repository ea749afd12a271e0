"""The windows and pop-ups of the settings, the hand history and the toolbar in the large layout
(3840 x 2160 at 192 dpi, the window given the whole screen): the RNG panel in the bottom right
corner of the grown window, the settings window 490 wide with
130-wide hotkey buttons 210 px into its content, the "Hand History" window 700 x 875 in the
middle, the table's history pop-up 595 wide with rows 52.5 high and its filter pop-up 288 x 490,
each opened by its real button."""

import e2e
import on_screen
from e2e import check

HOTKEY_BUTTON = (61, 46, 90)
SAVE_GREEN = (77, 128, 77)
SETTINGS_AREA = (0, 50, 1400, 1600)
WINDOW_AREA = (1400, 500, 2440, 1660)
POPUP_AREA = (3000, 100, 3840, 700)
POPUP_BG = (20, 15, 31)          # the filter pop-up: float (0.08, 0.06, 0.12)
HISTORY_POPUP_BG = (25, 20, 36)  # the history pop-up: float (0.10, 0.08, 0.14)
NOWHERE = (5, 2150)
RNG_BG = (14, 11, 20)            # float (0.055, 0.045, 0.075, 0.94) over the background


def test():
    with e2e.Session("windows_large_layout", screen="3840x2160x24", dpi=192) as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        # The window opens centred on the large screen; moved to its corner first.
        s.xdotool("windowmove", "--sync", str(trainer.window.id), "0", "0")
        s.xdotool("windowsize", "--sync", str(trainer.window.id), "3840", "2160")
        trainer.wait_frame(lambda f: f.window == (3840, 2160),
                           what="the window on the whole screen")
        trainer.settle()
        # The RNG panel, first placed in the bottom right corner of the 1920 x 1080 window the
        # trainer opens, is still there once the window fills the screen (not over the cards).
        panel = s.wait_screen(
            lambda shot: [b for b in on_screen.shapes(shot, RNG_BG, (1700, 900, 3840, 2160), 2,
                                                      1500)
                          if 60 <= on_screen.size(b)[0] <= 72 and 40 <= on_screen.size(b)[1] <= 52]
            or None,
            what="the RNG panel")
        check(abs(panel[0][0] - (3840 - 78)) <= 2 and abs(panel[0][1] - (2160 - 58)) <= 2,
              f"the RNG panel is at {panel}")
        s.screenshot("large_rng_panel")
        e2e.answer_hands(trainer, 2)

        trainer.click(*on_screen.header_button("settings", large=True))
        trainer.move_mouse(*NOWHERE)
        buttons = s.wait_screen(lambda shot: [
            b for b in on_screen.shapes(shot, HOTKEY_BUTTON, SETTINGS_AREA, 2, 2000)
            if 120 <= on_screen.size(b)[0] <= 140] or None, what="the large settings window")
        s.screenshot("large_settings")
        save = on_screen.shapes(s.grab(), SAVE_GREEN, SETTINGS_AREA, 2, 5000)
        check(len(buttons) == 7 and len(save) == 1, f"hotkey buttons {buttons}, save {save}")
        content_left, content_width = save[0][0], on_screen.size(save[0])[0]
        # 490 wide, the content between the theme's padding (16, doubled by the content scale).
        check(abs(content_width - (490 - 2 * 32)) <= 2, f"Save Settings is {save[0]}")
        for b in buttons:
            check(abs(b[0] - (content_left + 210)) <= 2 and abs(on_screen.size(b)[0] - 130) <= 2,
                  f"a hotkey button at {b}, the content from {content_left}")
        trainer.click(*on_screen.header_button("settings", large=True))

        trainer.click(*on_screen.header_button("history", large=True))
        trainer.move_mouse(*NOWHERE)
        rows = s.wait_screen(on_screen.rows_shown(WINDOW_AREA, 2, 30),
                             what="the large history window")
        s.screenshot("large_history_window")
        check(abs(rows[0][0] - (1920 - 350 + 16)) <= 2, f"rows start at {rows[0]}")
        check(abs(on_screen.size(rows[0])[1] - 51) <= 2, f"a row is {rows[0]}")
        trainer.click(*NOWHERE)  # outside: closes it
        s.wait_screen(lambda shot: not on_screen.row_bars(shot, WINDOW_AREA, 30),
                      what="the window closed")

        tool, bar = on_screen.toolbar(1, 0, large=True)
        trainer.click(*tool["drop"])
        trainer.move_mouse(*NOWHERE)
        rows = s.wait_screen(on_screen.rows_shown(POPUP_AREA, 2, 30),
                             what="the large history pop-up")
        s.screenshot("large_history_popup")
        check(abs(on_screen.size(rows[0])[1] - 52.5) <= 2, f"a pop-up row is {rows[0]}")
        popup = max(on_screen.shapes(s.grab(), HISTORY_POPUP_BG, POPUP_AREA, 2, 20000),
                    key=lambda b: on_screen.size(b)[0] * on_screen.size(b)[1])
        check(abs(on_screen.size(popup)[0] - 595) <= 2 and abs(popup[2] + 1 - bar[2]) <= 2,
              f"the history pop-up is {popup}, the toolbar {bar}")

        trainer.click(*tool["filter"])
        trainer.move_mouse(*NOWHERE)
        box = s.wait_screen(lambda shot: [b for b in on_screen.shapes(
            shot, POPUP_BG, (bar[2] - 600, bar[1], bar[2] + 4, bar[3] + 800), 1, 20000)] or None,
            what="the large filter pop-up")
        s.screenshot("large_filter_popup")
        box = max(box, key=lambda b: on_screen.size(b)[0] * on_screen.size(b)[1])
        check(on_screen.size(box)[1] == 490, f"the filter pop-up is {box}")
        check(abs(box[0] + 288 - bar[2]) <= 2, f"the filter pop-up at {box}, the toolbar {bar}")

        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
