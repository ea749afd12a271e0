"""settings.dat files whose key line the trainer cannot use as it stands: six equal keys, codes
that are no key (outside 512..666), and Escape bound. Each run starts with such a file, opens the
settings window (screenshot), answers with the repaired keys and closes: the window and the
hotkeys show seven distinct usable keys (the six of the file, written by a build before the
Lookup key, and the Lookup key's default), rows that were fine keep theirs (also after a code out
of range), the repair is said on stderr and in imgui_log.txt, and the rest of the file (a timer
the window cannot choose, Sort Cards off, the notice turned off) is still there."""

import os

import e2e
import on_screen
from e2e import check

HOTKEY_BUTTON = (61, 46, 90)
SETTINGS_AREA = (0, 46, 700, 800)
DEFAULTS = ["551", "548", "563", "569", "524", "565", "557"]  # F C R X Space T L

CASES = [
    # name, key line in the file, keys expected after the run, key answering Fold
    ("six_equal_keys", "551 551 551 551 551 551", DEFAULTS, "f"),
    ("codes_outside_named_keys", "100 548 900 569 511 667", DEFAULTS, "f"),
    ("escape_bound", "526 552 563 569 524 565",
     ["551", "552", "563", "569", "524", "565", "557"], "f"),
    # A code no key has keeps its row: Call gets a key again, the others keep theirs.
    ("a_code_out_of_range", "551 -1 566 569 524 565",
     ["551", "548", "566", "569", "524", "565", "557"], "f"),
]


def run_case(name, key_line, expected, fold_key):
    with e2e.Session(f"settings_damaged_{name}") as s:
        os.makedirs(s.data_folder)
        path = s.data_path("settings.dat")
        with open(path, "w", newline="\n") as f:
            f.write(f"PLO6SET4\n45\n0\n0\n{key_line} \n")
        trainer = s.start(e2e.data_file())
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()

        trainer.click(*on_screen.header_button("settings"))
        trainer.move_mouse(5, 1075)
        s.wait_screen(lambda shot: len([b for b in on_screen.shapes(
            shot, HOTKEY_BUTTON, SETTINGS_AREA, 2, 600) if 60 <= on_screen.size(b)[0] < 80]) == 7,
            what=f"{name}: the settings window with seven hotkey buttons")
        s.screenshot("settings")

        ready = trainer.wait_frame(lambda f: f.awaiting > 0, what="a hand to answer")
        trainer.keys(fold_key)
        trainer.wait_frame(lambda f: f.answers > ready.answers,
                           what=f"{name}: the answer given with {fold_key}")
        check(trainer.answers()[-1]["answer"] == "Fold",
              f"{name}: {fold_key} answered {trainer.answers()[-1]}")
        trainer.close_request()
        check(trainer.wait_exit() == 0, f"{name}: the trainer did not close cleanly")

        with open(path) as f:
            lines = f.read().split("\n")
        check(lines[:4] == ["PLO6SET4", "45", "0", "0"],
              f"{name}: timer, sort flag and notice flag changed: {lines[:4]}")
        check(lines[4].split() == expected, f"{name}: keys written {lines[4]!r}")
        said = [line for line in trainer.messages() if "held hotkeys that cannot be used" in line]
        check(len(said) == 1, f"{name}: the repair was not said once on stderr: {said}")
        with open(os.path.join(s.home, e2e.USER_FOLDER, "imgui_log.txt")) as log:
            check(said[0] in log.read(), f"{name}: the repair is not in imgui_log.txt")


def test():
    for case in CASES:
        run_case(*case)


if __name__ == "__main__":
    e2e.main(test)
