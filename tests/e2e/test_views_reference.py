"""The view gallery's states against their reference pictures (tests/view/reference): each state
drawn by Mesa's software rasteriser under Xvfb at a fixed frame time, and every reference region
of its last frame compared with a small tolerance (tests/view/image_compare.h). A picture that
differs leaves the drawn region and its differences (in magenta) in the artefacts folder.

Renewing the references is a reviewed step of its own, never part of a test run:
scripts/renew-view-references."""

import os
import subprocess
import sys

import e2e
from e2e import check

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
REFERENCES = os.path.join(ROOT, "tests", "view", "reference")
ASSETS = os.path.join(ROOT, "assets")


def gallery_binary():
    path = os.path.join(os.path.dirname(os.environ["RANGEDRILL_BIN"]), "view_gallery")
    check(os.path.isfile(path), f"{path} is not built")
    return path


def test():
    check(os.path.isdir(REFERENCES) and os.listdir(REFERENCES),
          f"no reference pictures in {REFERENCES}")
    with e2e.Session("views_reference") as s:
        try:
            result = subprocess.run([gallery_binary(), ASSETS, "check", REFERENCES, s.artifacts],
                                    env=s.env(), stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, timeout=100)
        except subprocess.TimeoutExpired:
            raise e2e.TestFailure("the gallery did not finish its pictures within 100 s")
        output = result.stdout.decode("utf-8", "replace")
        print(output, end="", flush=True)
        if result.returncode == 77:
            e2e.log("skipped: not the software rasteriser the references come from")
            sys.exit(77)
        check(result.returncode == 0,
              f"pictures differ from their references (exit {result.returncode}); the drawn "
              f"regions and their differences are in {s.artifacts}")
        # Every reference is drawn by some state: a picture no state draws any more is stale.
        listed = subprocess.run([gallery_binary(), ASSETS, "list"], stdout=subprocess.PIPE,
                                check=True).stdout.decode().split()
        stale = sorted(set(os.listdir(REFERENCES)) - set(listed))
        check(not stale, f"reference pictures that no gallery state draws: {stale}")


if __name__ == "__main__":
    e2e.main(test)
