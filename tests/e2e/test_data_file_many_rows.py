"""A data file of sixteen million short rows (240 MB, within the size rule) under a 3 GB limit on
the address space: the loader stops keeping rows past the largest valid count, so the trainer
neither runs out of memory nor aborts. The failure screen shows and stays, and the window
still closes in order."""

import os
import resource

import e2e
from e2e import check

ROW = b"1\tAAKKQQ\t6\t0.1\n"
ROWS = 16_000_000
ADDRESS_SPACE = 3 * 1024 ** 3


def write_many_rows(path):
    chunk = ROW * 100_000
    with open(path, "wb") as out:
        for _ in range(ROWS // 100_000):
            out.write(chunk)


def failure_shown(shot, w=1920, h=1080):
    """The red error line in its row, the reason ("load: bad entry count") in grey below the
    hint line, and no progress bar."""
    red = shot.count_colour(e2e.ERROR_RED, (w // 2 - 250, h // 2 + 20, w // 2 + 250, h // 2 + 45))
    reason = shot.count_colour(e2e.SUBTITLE_GREY,
                               (w // 2 - 200, h // 2 + 75, w // 2 + 200, h // 2 + 100))
    bar = shot.count_colour(e2e.BAR_BACKGROUND, (w // 2 - 150, h // 2 + 20, w // 2 + 150,
                                                 h // 2 + 26), tolerance=3)
    return red > 150 and reason > 40 and bar == 0


def test():
    with e2e.Session("data_file_many_rows") as s:
        data = os.path.join(s.tmp, "many_rows.enc")
        write_many_rows(data)
        check(os.path.getsize(data) == len(ROW) * ROWS, "the data file was not written whole")

        # The limit is inherited by the trainer alone: it is lifted again right after the start.
        soft, hard = resource.getrlimit(resource.RLIMIT_AS)
        resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE, hard))
        try:
            trainer = s.start(data)
        finally:
            resource.setrlimit(resource.RLIMIT_AS, (soft, hard))
        trainer.wait_window()
        shown = e2e.wait_until(lambda: not trainer.alive() or failure_shown(s.grab()),
                               timeout=60)
        check(trainer.alive(), f"the trainer ended with {trainer.proc.returncode}:\n"
                               f"{trainer.stderr()}")
        s.screenshot("failure_screen")
        check(shown, "the failure screen did not show")
        check("loaded-frame-ms=" not in trainer.stderr(), "the load did not fail")

        trainer.close_request()
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.stderr()}")


if __name__ == "__main__":
    e2e.main(test)
