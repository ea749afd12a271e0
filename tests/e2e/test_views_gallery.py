"""Spots the trainer deals only through its filter and replay windows, shown by the view gallery
(the same views with the real back ends, one table forced to a scenario): the squeeze spot
waiting and answered wrongly, a check-or-raise spot, a raise-or-limp spot, heads-up in the big
blind and a mixed-zone spot answered correctly. Screenshots go to the artefacts folder; each is
checked for the plates, buttons and feedback colours that identify it."""

import os
import subprocess
import time

import e2e
from e2e import check, OPENER_PLATE, CALLER_PLATE, FOLD, PASSIVE, AGGRESSIVE, CORRECT, WRONG

TABLE = (0, 60, 1920, 1080)
STRIP = (0, 690, 1920, 820)  # the action bar under the table
BUTTONS = (FOLD, PASSIVE, AGGRESSIVE)
TITLE = "rangedrill view gallery"

CASES = [
    # name, scenario id, answer, expected colours present, colours absent
    ("squeeze_waiting", 21, "none", [OPENER_PLATE, CALLER_PLATE, FOLD, PASSIVE, AGGRESSIVE], []),
    ("squeeze_wrong", 21, "wrong", [OPENER_PLATE, CALLER_PLATE, WRONG], [FOLD]),
    ("check_raise", 6, "none", [OPENER_PLATE, PASSIVE, AGGRESSIVE], [FOLD, CALLER_PLATE]),
    ("raise_limp", 5, "none", [FOLD, PASSIVE, AGGRESSIVE], [OPENER_PLATE]),
    ("heads_up_bb", 26, "none", [OPENER_PLATE, FOLD, PASSIVE, AGGRESSIVE], [CALLER_PLATE]),
    ("mixed_correct", 15, "correct", [OPENER_PLATE, CORRECT], [WRONG]),
]


def test():
    gallery = os.path.join(os.path.dirname(os.environ["RANGEDRILL_BIN"]), "view_gallery")
    check(os.path.isfile(gallery), f"{gallery} is not built")
    assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    with e2e.Session("views_gallery") as s:
        for name, scenario, answer, present, absent in CASES:
            log_path = os.path.join(s.artifacts, f"{name}.log")
            with open(log_path, "w") as log_file:
                proc = subprocess.Popen([gallery, assets, str(scenario), answer, "40"],
                                        env=s.env(), stdout=log_file, stderr=subprocess.STDOUT)
            try:
                deadline = time.monotonic() + 15
                window = None
                while window is None and time.monotonic() < deadline:
                    check(proc.poll() is None, f"{name}: the gallery exited early")
                    for child in s.x.screen().root.query_tree().children:
                        try:
                            if child.get_wm_name() == TITLE:
                                window = child
                        except Exception:
                            continue
                    time.sleep(0.05)
                check(window is not None, f"{name}: no gallery window")
                while time.monotonic() < deadline + 15:
                    with open(log_path) as f:
                        if "frames shown" in f.read():
                            break
                    check(proc.poll() is None, f"{name}: the gallery exited early")
                    time.sleep(0.05)
                time.sleep(0.1)
                s.screenshot(name)
                shot = s.grab()
                for colour in present:
                    area = STRIP if colour in BUTTONS else TABLE
                    check(shot.count_colour(colour, area, tolerance=4) > 300,
                          f"{name}: colour {colour} missing")
                for colour in absent:
                    area = STRIP if colour in BUTTONS else TABLE
                    check(shot.count_colour(colour, area, tolerance=4) < 50,
                          f"{name}: colour {colour} should not be shown")
            finally:
                proc.kill()
                proc.wait()


if __name__ == "__main__":
    e2e.main(test)
