"""The installer rangedrill-<version>-setup.exe under Wine with its silent switch: it installs for
the user alone into %LOCALAPPDATA%\\Programs\\Rangedrill (the launcher, its version files, the
trainer's folder), with Start-menu shortcuts and an entry in the installed-apps list; the
installed trainer and launcher start; installed again it replaces the program in place and the
profile data stays as it was; the uninstaller removes the program, its shortcuts and its entry and
keeps the profile data. Both programs carry their manifest."""

import os
import re
import subprocess
import time

import launcher_wine as lw
from launcher_wine import check, e2e

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rangedrill"
INSTALLED = ("BWTrainer.exe", "p", "t", "uninstall.exe", "rangedrill/rangedrill.exe",
             "rangedrill/data/handranks.enc", "rangedrill/assets/cards/As.png",
             "rangedrill/fonts/OpenSans-Regular.ttf", "rangedrill/licences/glfw.txt")
SHORTCUTS = {"BW Trainer.lnk": "BWTrainer.exe", "Rangedrill.lnk": "rangedrill.exe",
             "Uninstall Rangedrill.lnk": "uninstall.exe"}
WINDOWS_10 = b"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def run_setup(s, *args, timeout=120):
    result = subprocess.run([s.wine, os.environ["RANGEDRILL_WINDOWS_SETUP"], "/S"] + list(args),
                            env=s.env(), timeout=timeout, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    check(result.returncode == 0, f"the installer ended with {result.returncode}")


def registry(s):
    """name -> value of the uninstall entry; empty when there is none."""
    result = subprocess.run([s.wine, "reg", "query", UNINSTALL_KEY], env=s.env(),
                            capture_output=True, text=True, errors="replace")
    if result.returncode != 0:
        return {}
    values = {}
    for line in result.stdout.splitlines():
        match = re.match(r"\s+(\S+)\s+REG_\w+\s+(.*)$", line)
        if match:
            values[match.group(1)] = match.group(2).strip()
    return values


def profile_files(folder):
    return {name: lw.wine.read(os.path.join(folder, name)) for name in sorted(os.listdir(folder))}


def test():
    with lw.LauncherWineSession("windows_installer") as s:
        home = s.profile
        programs = os.path.join(home, "AppData", "Local", "Programs", "Rangedrill")
        menu = os.path.join(home, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                            "Programs", "Rangedrill")
        started = time.monotonic()
        run_setup(s)
        e2e.log(f"installed in {time.monotonic() - started:.1f} s")
        for path in INSTALLED:
            check(os.path.isfile(os.path.join(programs, path)), f"not installed: {path}")
        for name, target in SHORTCUTS.items():
            path = os.path.join(menu, name)
            check(os.path.isfile(path), f"no Start-menu shortcut {name}")
            with open(path, "rb") as f:
                link = f.read()
            check(target.encode() in link or target.encode("utf-16-le") in link,
                  f"the shortcut {name} does not lead to {target}")
        entry = registry(s)
        check(entry.get("DisplayName") == "Rangedrill", f"uninstall entry: {entry}")
        check(entry.get("DisplayVersion") == "3.1.1", f"uninstall entry: {entry}")
        check(entry.get("Publisher") == "Brasswick", f"uninstall entry: {entry}")
        check(entry.get("InstallLocation", "").endswith(r"\Programs\Rangedrill"),
              f"uninstall entry: {entry}")
        check(entry.get("QuietUninstallString", "").endswith(r'uninstall.exe" /S'),
              f"uninstall entry: {entry}")
        for program in ("BWTrainer.exe", "rangedrill/rangedrill.exe"):
            data = lw.wine.read(os.path.join(programs, program))
            check(b"PerMonitorV2" in data and WINDOWS_10 in data,
                  f"{program} has no manifest with per-monitor DPI awareness and Windows 10")

        # The installed trainer, started like its shortcut does, keeps two answers.
        trainer = s.start(label="installed_trainer",
                          binary=os.path.join(programs, "rangedrill", "rangedrill.exe"))
        trainer.wait_window()
        trainer.wait_loaded()
        trainer.focus()
        e2e.answer_hands(trainer, 2)
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the installed trainer did not close cleanly")
        data = profile_files(s.data_folder)
        check(len(e2e.history_records(os.path.join(s.data_folder, "history.dat"))) == 2,
              "the installed trainer's answers are not in the profile folder")

        # The installed launcher, with settings of the user's beside it.
        s.write_settings(folder=programs)
        launcher = s.start_launcher(label="installed_launcher", folder=programs)
        launcher.main_window(60)
        launcher.quit()

        # Installed again (an upgrade in place): the program is whole, nothing of the old
        # trainer folder stays, the profile data and the user's settings are as they were.
        stale = os.path.join(programs, "rangedrill", "assets", "old.png")
        with open(stale, "wb") as f:
            f.write(b"from an older version")
        run_setup(s)
        for path in INSTALLED:
            check(os.path.isfile(os.path.join(programs, path)), f"after the upgrade: no {path}")
        check(not os.path.exists(stale), "the upgrade left a file of the older version")
        check(profile_files(s.data_folder) == data, "the upgrade changed the profile data")
        check(os.path.isfile(os.path.join(programs, "BWTrainer.conf")),
              "the upgrade removed the user's settings file")

        # The uninstaller as the installed-apps list runs it; it finishes from a copy of itself.
        command = registry(s)["QuietUninstallString"]
        uninstaller = command.split('"')[1]
        subprocess.run([s.wine, uninstaller, "/S"], env=s.env(), timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check(e2e.wait_until(lambda: not os.path.exists(os.path.join(programs, "uninstall.exe"))
                             and not registry(s), 60),
              "the uninstaller did not remove the program and its entry")
        for path in INSTALLED:
            check(not os.path.exists(os.path.join(programs, path)),
                  f"left after the uninstall: {path}")
        check(not os.path.exists(menu), "the Start-menu folder is left after the uninstall")
        check(profile_files(s.data_folder) == data, "the uninstaller changed the profile data")
        check(os.path.isfile(os.path.join(programs, "BWTrainer.conf")),
              "the uninstaller removed the user's settings file")


if __name__ == "__main__":
    lw.main(test)
