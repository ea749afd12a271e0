"""Without OpenGL 3.3 (Mesa held to 2.1) the trainer ends with 1 and says why in one line on
stderr, and writes no user file."""

import os

import e2e
from e2e import check


def test():
    with e2e.Session("no_opengl") as s:
        os.environ["MESA_GL_VERSION_OVERRIDE"] = "2.1"
        try:
            trainer = s.start(e2e.data_file())
        finally:
            del os.environ["MESA_GL_VERSION_OVERRIDE"]
        code = trainer.wait_exit()
        check(code == 1, f"exit code {code}:\n{trainer.stderr()}")
        lines = trainer.messages()
        check(len(lines) == 1 and "cannot open a window with OpenGL 3.3" in lines[0],
              f"not one line saying why: {lines}")
        check(not os.path.exists(s.data_path("settings.dat")), "a user file was written")


if __name__ == "__main__":
    e2e.main(test)
