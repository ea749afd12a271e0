"""scripts/debian-mirrors against crafted apt configurations (Dir::Etc pointed at a temporary
folder through APT_CONFIG): which entries of sources.list, *.list and *.sources count as Debian
mirrors, in which order they come, and the failure when there is none."""

import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "debian-mirrors")
KEYRING = "/usr/share/keyrings/debian-archive-keyring.gpg"

CLASSIC = f"""\
# a comment line
deb [arch=amd64 signed-by={KEYRING}] http://a.example/debian/ bookworm main contrib
deb http://security.example/debian-security bookworm-security main
deb [ signed-by=/usr/share/keyrings/vendor.gpg ] https://vendor.example/apt bookworm main
deb https://containers.example/linux/debian bookworm stable
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb-src http://b.example/debian sid main # a trailing comment
deb http://a.example/debian bookworm-updates main
deb http://c.example/tools nodistro main
"""

DEB822 = f"""\
Types: deb
URIs: http://d.example/debian
  http://e.example/debian/
Suites: stable stable-updates
Components: main
# a comment inside a stanza
Signed-By: {KEYRING}

Types: deb
URIs: http://off.example/debian
Suites: bookworm
Components: main
Enabled: no

types: deb deb-src
uris: http://nomain.example/debian
suites: bookworm
components: contrib non-free

Types: deb
URIs: http://f.example/debian
Suites: trixie
Components: main non-free-firmware"""

CASES = [
    # name, {file: text}, expected mirrors (None: the script must fail)
    ("classic sources.list", {"sources.list": CLASSIC},
     ["http://a.example/debian", "http://b.example/debian"]),
    ("deb822 file", {"sources.list.d/debian.sources": DEB822},
     ["http://d.example/debian", "http://e.example/debian", "http://f.example/debian"]),
    ("both forms, sources.list first, then the parts by name",
     {"sources.list.d/b.list": "deb http://g.example/debian bookworm main\n",
      "sources.list.d/a.sources": DEB822,
      "sources.list": "deb http://h.example/debian bookworm main\n"},
     ["http://h.example/debian", "http://d.example/debian", "http://e.example/debian",
      "http://f.example/debian", "http://g.example/debian"]),
    ("files other than .list and .sources are not read",
     {"sources.list.d/old.list.disabled": "deb http://x.example/debian bookworm main\n",
      "sources.list.d/debian.sources": DEB822.split("\n\n")[0]},
     ["http://d.example/debian", "http://e.example/debian"]),
    ("no source files at all", {}, None),
    ("only other archives",
     {"sources.list.d/vendor.list": "deb http://c.example/tools nodistro main\n",
      "sources.list": "deb http://security.example/debian-security bookworm-security main\n"},
     None),
]


def run(files):
    with tempfile.TemporaryDirectory() as tmp:
        etc = os.path.join(tmp, "etc")
        for folder in ("apt.conf.d", "sources.list.d"):
            os.makedirs(os.path.join(etc, folder))
        for name, text in files.items():
            with open(os.path.join(etc, name), "w") as f:
                f.write(text)
        conf = os.path.join(tmp, "apt.conf")
        with open(conf, "w") as f:
            f.write(f'Dir::Etc "{etc}";\n')
        env = dict(os.environ, APT_CONFIG=conf)
        return subprocess.run([SCRIPT], env=env, capture_output=True, text=True)


def main():
    if shutil.which("apt-config") is None:
        print("no apt-config: not a Debian system")
        return 77
    failures = []
    for name, files, expected in CASES:
        result = run(files)
        if expected is None:
            if result.returncode == 0 or result.stdout or "debian-mirrors:" not in result.stderr:
                failures.append(f"{name}: expected a failure with a message, got code "
                                f"{result.returncode}, out {result.stdout!r}, err {result.stderr!r}")
        elif result.returncode != 0 or result.stdout.split() != expected:
            failures.append(f"{name}: expected {expected}, got code {result.returncode}, "
                            f"out {result.stdout.split()}, err {result.stderr!r}")
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
