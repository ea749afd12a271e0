"""Every way the Windows program is closed runs the normal shutdown, so nothing since the last
save is lost: WM_CLOSE (taskkill without /F posts it) and the end of the user's session
(WM_QUERYENDSESSION and WM_ENDSESSION, sent by wineboot --end-session)."""

import os

import wine
from wine import check, e2e


def closed_with_everything_saved(s, recorded, session_hands, what):
    """Every user file is written, history.dat holds `recorded` answers, the last row of
    sessions.csv is the closed session with its `session_hands` and the checkpoint is gone."""
    folder = s.data_folder
    for name in wine.USER_FILES:
        check(os.path.isfile(os.path.join(folder, name)), f"{what}: {name} was not written")
    check(len(e2e.history_records(os.path.join(folder, "history.dat"))) == recorded,
          f"{what}: history.dat does not hold the {recorded} answers")
    rows = e2e.session_rows(os.path.join(folder, "sessions.csv"))
    check(rows and rows[-1]["hands"] == str(session_hands),
          f"{what}: no session row with {session_hands} hands (rows: {rows})")
    check(not os.path.exists(os.path.join(folder, "session_checkpoint.dat")),
          f"{what}: the session checkpoint was left behind")


def test():
    with wine.WineSession("windows_close") as s:
        trainer = s.start(label="taskkill")
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 2)
        check(s.wine_run("taskkill", "/im", "rangedrill.exe") == 0, "taskkill failed")
        check(trainer.wait_exit() == 0, "WM_CLOSE did not close the trainer cleanly")
        closed_with_everything_saved(s, 2, 2, "WM_CLOSE")

        trainer = s.start(label="session_end")
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 3)
        s.wine_run("wineboot", "--end-session")
        # The system may end the program as soon as WM_ENDSESSION returns: the files count.
        trainer.wait_exit()
        closed_with_everything_saved(s, 5, 3, "the session's end")


if __name__ == "__main__":
    wine.main(test)
