"""cmake --install lays the trainer out so that it finds its data file and assets by itself:
the installed program, started with no arguments from another folder, loads the table and uses
its images; the desktop entry names the installed program."""

import os
import subprocess
import sys

import e2e
from e2e import check

SKIP = 77  # CTest's skip code (set in tests/e2e/CMakeLists.txt)


def test():
    build = os.environ["RANGEDRILL_BUILD_DIR"]
    release = os.environ.get("RANGEDRILL_DATA", "")
    if not os.path.isfile(release):
        e2e.log(f"no release data file {release}: the install needs it (run scripts/setup)")
        sys.exit(SKIP)
    with e2e.Session("installed_tree") as s:
        prefix = os.path.join(s.tmp, "prefix with space")
        result = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                                capture_output=True, text=True)
        check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
        program = os.path.join(prefix, "rangedrill", "rangedrill")
        for path in (program, os.path.join(prefix, "rangedrill", "data", "handranks.enc"),
                     os.path.join(prefix, "rangedrill", "assets", "cards", "As.png"),
                     os.path.join(prefix, "share", "icons", "hicolor", "512x512", "apps",
                                  "rangedrill.png")):
            check(os.path.isfile(path), f"not installed: {path}")
        entry = os.path.join(prefix, "share", "applications", "rangedrill.desktop")
        with open(entry, encoding="utf-8") as f:
            text = f.read()
        check(f'Exec="{program}"' in text, f"desktop entry does not start {program}:\n{text}")
        check("Icon=rangedrill" in text, "desktop entry without the icon")

        s.binary = program  # started without arguments, from the session's own folder
        trainer = s.start()
        trainer.wait_window()
        trainer.wait_loaded()
        s.screenshot("installed")
        # The large logo becomes the window icon only when the asset folder was found.
        check(e2e.icon_sizes(s, trainer.window) == [(512, 512)],
              "the installed trainer did not find its assets")
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the installed trainer did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
