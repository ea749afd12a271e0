"""Update answers that open the dialog, and its links: a newer release of the trainer, and a
release of an unknown product (nothing installed to compare with). The row link opens the
download under the content server, the footer link the download page; a download path that
tries to leave the download base is refused; a failing opener leaves the link on the clipboard
with the "Info" message, then the "Warning" message. A help dialog open when the check finishes
means no update dialog in that run."""

import launcher_e2e as le
from launcher_e2e import check, wait_until

UPDATE_TITLE = "New software version is available!"
CUSTOMER_ID = "0e7d3b94-52af-4c18-9d6e-b1a84f2c07d5"
BASE = "https://content.brasswick.example/wp-content/uploads/"


def open_update_dialog(s, label):
    launcher = s.start_launcher(label=label)
    launcher.main_window()
    dialog = s.wait_titled(UPDATE_TITLE, 30, launcher)
    _, _, dx, dy, dw, dh = dialog
    check((dw, dh) == (500, 260), f"{label}: update dialog {dw} x {dh}")
    check(wait_until(lambda: s.count(le.TITLE_BAR, (dx + 300, dy + 5, dx + 480,
                                                                  dy + 45), 2) > 5000, 10),
          f"{label}: dialog painted")
    return launcher, dx, dy


def test():
    with le.LauncherSession("update_offers", answer=le.release_answer("3.1.2")) as s:
        # A newer trainer: the latest version in the highlight colour, the row link live.
        launcher, dx, dy = open_update_dialog(s, "newer")
        shot = s.grab()
        s.screenshot("update_newer")
        check(shot.count_colour(le.HIGHLIGHT, (dx + 180, dy + 95, dx + 335, dy + 147), 30) > 60,
              "latest version not in the highlight colour")
        check(shot.count_colour(le.LINK, (dx + 405, dy + 113, dx + 480, dy + 128), 40) > 30,
              "row link")
        gets = s.server.version_requests()
        check(gets == [("GET", f"/v1/version?customer={CUSTOMER_ID}", "MyApp/1.0")],
              f"version requests {gets}")
        check(("HEAD", "/", "ConnCheck/1.0") in s.server.requests, f"probe {s.server.requests}")
        s.click(dx + 420, dy + 120)
        _, _, wx, wy, ww, wh = s.wait_titled("Warning", 20, launcher)
        # Over the dialog it came from, whole on the screen, its text wrapped inside it.
        check(abs((wx + ww / 2) - (dx + 250)) <= 1 and abs((wy + wh / 2) - (dy + 130)) <= 1,
              f"Warning at {wx},{wy} {ww}x{wh} not centred over the dialog at {dx},{dy}")
        check(ww <= 560 and wx >= 0 and wx + ww <= 1920, f"Warning {ww} px wide at {wx}")
        s.screenshot("warning")
        launcher.answer_message("Warning")
        s.click(dx + 300, dy + 162)
        launcher.answer_message("Warning")
        check(s.opened_links() == [BASE + "2025/03/rangedrill-setup.zip",
                                   "https://www.brasswick.example/download"],
              f"opened {s.opened_links()}")
        s.click(dx + 250, dy + 196 + 32)  # Close
        s.wait_gone(UPDATE_TITLE)
        launcher.quit()

        # An unknown product with a download path that climbs out of the base; no opener.
        s.server.answer = le.release_answer("0.1", uuid="11111111-2222-3333-4444-555555555555",
                                            name="Tool", link="../../../evil/setup.zip")
        s.write_settings(opener=s.tmp + "/no-such-opener")
        launcher, dx, dy = open_update_dialog(s, "unknown")
        s.screenshot("update_unknown")
        s.click(dx + 420, dy + 120)
        launcher.wait_line("link refused")
        s.click(dx + 300, dy + 162)
        launcher.answer_message("Info")
        # The link waits on the clipboard: one of the launcher's windows owns the selection.
        owner = s.x.get_selection_owner(s.x.intern_atom("CLIPBOARD"))
        check(owner != 0, "nothing owns the clipboard after the opener failed")
        launcher.answer_message("Warning")
        launcher.wait_line("opener failed for https://www.brasswick.example/download")
        check(len(s.opened_links()) == 2, "something was opened")
        s.xdotool("key", "Escape")
        s.wait_gone(UPDATE_TITLE)
        launcher.quit()

        # The help dialog is open when the answer arrives: no update dialog this run.
        s.server.answer = le.release_answer("3.1.2")
        launcher = s.start_launcher(label="help_open")
        _, _, mx, my, mw, mh = launcher.main_window()
        s.click(mx + 577, my + 309)
        s.wait_titled("Help", 20, launcher)
        launcher.wait_line("update dialog not shown: a dialog is open")
        check(not any(w[1] == UPDATE_TITLE for w in s.windows()), "update dialog over help")
        s.xdotool("key", "Return")
        s.wait_gone("Help")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
