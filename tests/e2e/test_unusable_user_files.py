"""User files that exist but cannot be used (a newer build's version line, a bad field, a newer
history version) are the user's data: the trainer starts with the defaults, keeps each file
beside itself as <name>.unreadable-<UTC time> before its saves write the defaults, and says so
once on stderr and in imgui_log.txt. An empty history.dat gives way to a valid conflicted copy."""

import glob
import os
import struct

import e2e
from e2e import check


def history(version, count):
    records = b"".join(struct.pack("<qi12s", 1700000000 + i, i % 68, b"AsKsQdJdTc9c") + bytes(24)
                       for i in range(count))
    return struct.pack("<4sii", b"HIS6", version, count) + records


UNUSABLE = {
    "progress.dat": b"PLO6v6\n1500\n2100\n900\n3000\n4\n9\n2\n20400\n12\n7\n3\n30\n1 1 \n",
    "settings.dat": b"PLO6SET4\n30\nyes\n1\n551 548 563 569 524 565 \n",
    "freq_stats.dat": b"PLO6FRQ4 68\n" + b"1 2 3 4 5\n" * 10 + b"1 2 x 4 5\n",
    "history.dat": history(2, 5),
}
CURRENT = {"progress.dat": "PLO6v5", "settings.dat": "PLO6SET4", "freq_stats.dat": "PLO6FRQ4"}


def kept_copies(s, name):
    return sorted(glob.glob(glob.escape(s.data_path(name)) + ".unreadable-*"))


def run_once(s, label):
    trainer = s.start(e2e.data_file(), label=label)
    trainer.wait_window()
    trainer.wait_loaded()
    trainer.close_request()
    code = trainer.wait_exit()
    check(code == 0, f"{label}: exit code {code}:\n{trainer.stderr()}")
    return trainer


def test():
    with e2e.Session("unusable_user_files") as s:
        os.makedirs(s.data_folder)
        for name, content in UNUSABLE.items():
            with open(s.data_path(name), "wb") as f:
                f.write(content)

        trainer = run_once(s, "first")
        lines = trainer.messages()
        check(len(lines) == len(UNUSABLE), f"expected one line per file, got {lines}")
        for name, content in UNUSABLE.items():
            kept = kept_copies(s, name)
            check(len(kept) == 1, f"{name}: kept copies {kept}")
            with open(kept[0], "rb") as f:
                check(f.read() == content, f"{name}: the kept copy differs from the user's file")
            said = [line for line in lines if f"{name} could not be used" in line]
            check(len(said) == 1 and kept[0] in said[0], f"{name}: not said once: {lines}")
            if name in CURRENT:
                check(e2e.version_of(s.data_path(name)) == CURRENT[name], f"{name} not saved")
        check(e2e.history_records(s.data_path("history.dat")) == [], "history.dat not saved")
        with open(os.path.join(s.home, e2e.USER_FOLDER, "imgui_log.txt")) as f:
            log = f.read()
        for line in lines:
            check(line in log, f"not in imgui_log.txt: {line!r}")

        # The files are readable now: nothing more is set aside or said.
        again = run_once(s, "second")
        check(again.messages() == [], f"the second start said {again.messages()}")
        for name in UNUSABLE:
            check(len(kept_copies(s, name)) == 1, f"{name} set aside again")

        # An empty history.dat (a write cut off by a power loss) is no history: the newest
        # conflicted copy left by a synchronisation tool takes its place.
        open(s.data_path("history.dat"), "wb").close()
        with open(s.data_path("history [conflicted copy].dat"), "wb") as f:
            f.write(history(1, 3))
        run_once(s, "third")
        records = e2e.history_records(s.data_path("history.dat"))
        check(len(records) == 3, f"the conflicted copy was not adopted: {records}")


if __name__ == "__main__":
    e2e.main(test)
