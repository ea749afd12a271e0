"""The end-to-end harness of tests/e2e for the Windows build: the program from the Windows package
is started by Wine in the tests' own Wine prefix, under the session's Xvfb, and its user files
are in the Windows profile folder of that prefix.

Configuration (set by cmake/WindowsBuild.cmake):
  RANGEDRILL_WINE             wine64
  RANGEDRILL_WINESERVER       the Wine server, to end it with the session
  RANGEDRILL_WINE_PREFIX      the Wine prefix of the end-to-end tests (made by a CTest fixture)
  RANGEDRILL_WINDOWS_PACKAGE  the package folder holding rangedrill.exe, data/ and assets/
  RANGEDRILL_BIN              the Linux trainer, for the tests that exchange files between both
  RANGEDRILL_ARTIFACTS        folder for screenshots and logs
"""

import getpass
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2e  # noqa: E402
from e2e import check  # noqa: E402,F401

# Wine's own installers of .NET and of the browser engine and its desktop menu entries stay off.
WINE_DLL_OVERRIDES = "mscoree,mshtml,winemenubuilder.exe=d"
USER_FILES = ("progress.dat", "settings.dat", "freq_stats.dat", "history.dat", "sessions.csv")


def windows_path(path):
    """The Windows name of a Linux path: Wine's drive Z: is the Linux root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineSession(e2e.Session):
    """An e2e.Session whose trainer is the Windows program under Wine. The Wine server of the
    prefix runs inside the test's PID namespace and is ended with the session, unless
    keep_wine_server is set (a benchmark keeps it running between its sessions)."""

    def __init__(self, name, keep_wine_server=False, **kwargs):
        super().__init__(name, **kwargs)
        self.keep_wine_server = keep_wine_server
        self.wine = os.environ["RANGEDRILL_WINE"]
        self.wineserver = os.environ["RANGEDRILL_WINESERVER"]
        self.prefix = os.environ["RANGEDRILL_WINE_PREFIX"]
        self.package = os.environ["RANGEDRILL_WINDOWS_PACKAGE"]
        self.exe = os.path.join(self.package, "rangedrill.exe")
        self.linux_binary = self.binary  # RANGEDRILL_BIN: the Linux trainer
        self.profile = self._profile_folder()
        # Every test starts without user files of an earlier test in the shared prefix.
        shutil.rmtree(os.path.join(self.profile, e2e.USER_FOLDER), ignore_errors=True)

    def _profile_folder(self):
        users = os.path.join(self.prefix, "drive_c", "users")
        mine = os.path.join(users, getpass.getuser())
        if os.path.isdir(mine):
            return mine
        found = [u for u in os.listdir(users) if u != "Public"]
        check(len(found) == 1, f"cannot tell the Windows profile folder among {found}")
        return os.path.join(users, found[0])

    def __exit__(self, *exc):
        result = super().__exit__(*exc)
        if not self.keep_wine_server:
            subprocess.run([self.wineserver, "-k"], env=self.env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        return result

    # The Windows program's per-user folder: <profile>\.Brasswick Rangedock\ in the prefix.
    @property
    def data_folder(self):
        return os.path.join(self.profile, e2e.USER_FOLDER, "trainer_data")

    # The Linux trainer's, under the session's HOME.
    @property
    def linux_data_folder(self):
        return os.path.join(self.home, e2e.USER_FOLDER, "trainer_data")

    def env(self):
        env = super().env()
        env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES=WINE_DLL_OVERRIDES)
        return env

    def start(self, *args, label="trainer", binary=None, title=e2e.WINDOW_TITLE):
        """Starts rangedrill.exe (or another Windows program) under Wine with the given
        arguments (Windows paths: see windows_path)."""
        trainer = e2e.Trainer(self, [binary or self.exe] + list(args), label, self.wine, title)
        self.trainers.append(trainer)
        return trainer

    def start_linux(self, *args, label="linux"):
        """Starts the Linux trainer in the same session (its files are under HOME)."""
        trainer = e2e.Trainer(self, list(args), label, self.linux_binary, e2e.WINDOW_TITLE)
        self.trainers.append(trainer)
        return trainer

    def wine_run(self, *args, timeout=e2e.EXIT_TIMEOUT):
        """Runs one of Wine's own programs (taskkill, wineboot) to its end; its exit code."""
        return subprocess.run([self.wine] + list(args), env=self.env(), timeout=timeout,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


def read(path):
    with open(path, "rb") as f:
        return f.read()


def user_files(folder):
    """name -> bytes of the user files present in a data folder."""
    return {name: read(os.path.join(folder, name)) for name in USER_FILES
            if os.path.exists(os.path.join(folder, name))}


def main(test):
    e2e.main(test)
