"""The window icon: the large logo from the asset folder; without an asset folder the icon
built into the program (16, 32 and 48 pixels), and the trainer still loads and trains."""

import os

import e2e
from e2e import check


def test():
    with e2e.Session("window_icon") as s:
        trainer = s.start(e2e.data_file(), label="with_assets")
        window = trainer.wait_window()
        trainer.wait_loaded()
        check(e2e.icon_sizes(s, window) == [(512, 512)],
              f"icon from the large logo expected, got {e2e.icon_sizes(s, window)}")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the run with assets did not close cleanly")

        empty = os.path.join(s.tmp, "no_assets")
        os.makedirs(empty)
        bare = s.start(e2e.data_file(), empty, label="without_assets")
        window = bare.wait_window()
        bare.wait_loaded()
        check(e2e.icon_sizes(s, window) == [(16, 16), (32, 32), (48, 48)],
              f"built-in icon expected, got {e2e.icon_sizes(s, window)}")
        bare.focus()
        e2e.answer_hands(bare, 2)
        s.screenshot("without_assets")
        bare.close_request()
        check(bare.wait_exit() == 0, "the run without assets did not close cleanly")
        check(len(e2e.history_records(s.data_path("history.dat"))) == 2,
              "answers without card images were not recorded")


if __name__ == "__main__":
    e2e.main(test)
