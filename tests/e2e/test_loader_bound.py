"""Nothing waits forever: an asset that is a named pipe is refused at once (the trainer loads
without it and closes on SIGTERM), and a close while the loader is still busy waits for it at
most about two seconds."""

import os
import signal
import time

import e2e
from e2e import check

LOGO = "Trainer logo big.png"
# The loader wait (2 s) and the rest of the close, with room for a busy two-core machine.
CLOSE_BOUND = 8.0


def asset_pipe():
    with e2e.Session("loader_bound_asset_pipe") as s:
        source = e2e.asset_folder()
        assets = os.path.join(s.tmp, "assets")
        os.makedirs(assets)
        for name in os.listdir(source):
            if name != LOGO:
                os.symlink(os.path.join(source, name), os.path.join(assets, name))
        os.mkfifo(os.path.join(assets, LOGO))  # nobody ever writes into it
        trainer = s.start(e2e.data_file(), assets)
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.signal(signal.SIGTERM)
        code = trainer.wait_exit()
        check(code == 0, f"exit code {code}:\n{trainer.tail()}")


def busy_loader():
    with e2e.Session("loader_bound_busy") as s:
        held = e2e.HeldAssets(s)  # never released: a data file that reads for ever
        trainer = s.start(e2e.data_file(), held.path)
        trainer.wait_window()
        trainer.wait_frame(lambda f: not f.loaded, what="the loading screen")
        started = time.monotonic()
        trainer.signal(signal.SIGTERM)
        code = trainer.wait_exit(timeout=30)
        took = time.monotonic() - started
        e2e.log(f"closed {took:.2f} s after SIGTERM with the loader still busy")
        check(code == 0, f"exit code {code}:\n{trainer.tail()}")
        check(took < CLOSE_BOUND, f"the close took {took:.1f} s")
        check("closing without waiting" in trainer.stderr(), "the close did not say why")
        check(e2e.version_of(s.data_path("settings.dat")) == "PLO6SET4", "nothing was saved")


def test():
    busy_loader()
    asset_pipe()


if __name__ == "__main__":
    e2e.main(test)
