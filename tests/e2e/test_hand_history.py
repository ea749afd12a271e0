"""The recent hands on screen: the replay button (newest, older, newest again with two recent
hands), the "Hand History" window opened by the header's button (400 x 500, centred, one row per
hand with its bar in the answer's colour) whose row puts that hand back on the table to be
answered, and the table's drop-down history pop-up whose row does the same."""

import e2e
import on_screen
from e2e import check

WINDOW_AREA = (700, 250, 1220, 830)
HERO_CARDS = (780, 480, 1140, 640)  # the user's six cards on the one table at 1920 x 1080
POPUP_AREA = (1400, 100, 1915, 400)


def cards(s):
    return s.grab().array[HERO_CARDS[1]:HERO_CARDS[3], HERO_CARDS[0]:HERO_CARDS[2], :3].copy()


def answer(trainer):
    """Answers the hand on the table with Raise/3B and returns its hand text from the history
    written at the end (the answer's number)."""
    ready = trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand to answer")
    trainer.keys("r")
    trainer.wait_frame(lambda f: f.answers > ready.answers, what="the answer")
    trainer.keys("space")
    return ready.answers  # index of this answer in history.dat


def test():
    with e2e.Session("hand_history") as s:
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        buttons, _ = on_screen.toolbar(1, 0)

        # Two recent hands: replay shows the newest, the older, the newest again.
        e2e.answer_hands(trainer, 2)
        shots = []
        for _ in range(3):
            trainer.click(*buttons["replay"])
            trainer.move_mouse(5, 1075)
            shots.append(cards(s))
        check((shots[0] == shots[2]).all(), "the third replay is not the newest hand again")
        check(not (shots[0] == shots[1]).all(), "the second replay shows the same hand")
        answered = [answer(trainer)]  # the replayed newest hand, answered once more

        # The window: 400 x 500 in the middle of the screen, one row per recent hand.
        trainer.click(*on_screen.header_button("history"))
        trainer.move_mouse(5, 1075)
        rows = s.wait_screen(on_screen.rows_shown(WINDOW_AREA, 2),
                             what="the history window with two rows")
        s.screenshot("history_window")
        left = rows[0][0]
        check(abs(left - (960 - 200 + 16)) <= 2, f"rows start at x {left}, not 16 px inside a "
                                                  f"400 wide window centred on the screen")
        check(abs(on_screen.size(rows[0])[1] - 34) <= 2, f"a row is {on_screen.size(rows[0])}")
        trainer.click(left + 150, on_screen.centre(rows[1])[1])  # the older hand
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: not on_screen.row_bars(shot, WINDOW_AREA),
                      what="the window closed")
        answered.append(answer(trainer))

        # The table's own pop-up: its first row is the newest hand.
        trainer.click(*buttons["drop"])
        trainer.move_mouse(5, 1075)
        rows = s.wait_screen(on_screen.rows_shown(POPUP_AREA, 2),
                             what="the history pop-up with two rows")
        s.screenshot("history_popup")
        check(abs(on_screen.size(rows[0])[1] - 30) <= 2, f"a pop-up row is {rows[0]}")
        trainer.click(rows[0][0] + 150, on_screen.centre(rows[0])[1])
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: not on_screen.row_bars(shot, POPUP_AREA),
                      what="the pop-up closed")
        answered.append(answer(trainer))

        trainer.close_request()
        check(trainer.wait_exit() == 0, "the trainer did not close cleanly")
        records = e2e.history_records(s.data_path("history.dat"))
        check(len(records) == 5, f"{len(records)} history records, expected 5")
        hands = [r[2] for r in records]
        # Replays add to the history but not to the recent hands, which stay the first two.
        check(hands[answered[0]] == hands[1], f"the replay was not the newest hand: {hands}")
        check(hands[answered[1]] == hands[0], f"the window's row was not the older hand: {hands}")
        check(hands[answered[2]] == hands[1], f"the pop-up's row was not the newest: {hands}")


if __name__ == "__main__":
    e2e.main(test)
