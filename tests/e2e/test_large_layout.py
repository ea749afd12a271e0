"""On a 3840-pixel-wide screen with content scale 2 (Xft.dpi 192) the loading screen uses the
large layout: doubled offsets and sizes, the larger font slots. Screenshots of the loading and of
the failure screen in that layout are kept. Every check waits for what the trainer reports and
shows."""

import os

import e2e
from e2e import check


def large_failure_shown(shot, w, h):
    red = shot.count_colour(e2e.ERROR_RED, (w // 2 - 400, h // 2 + 40, w // 2 + 400, h // 2 + 90))
    grey = shot.count_colour(e2e.SUBTITLE_GREY,
                             (w // 2 - 700, h // 2 + 90, w // 2 + 700, h // 2 + 150))
    title = shot.count_colour(e2e.TITLE_PURPLE,
                              (w // 2 - 300, h // 2 - 120, w // 2 + 300, h // 2 - 40))
    return red > 600 and grey > 1200 and title > 1500, (red, grey, title)


def test():
    with e2e.Session("large_layout", screen="3840x2160x24", dpi=192) as s:
        # The progress screen: the window keeps its 1920 x 1080 size, the screen is centred in it.
        # The loader is held before it starts, so the first frames are the loading screen.
        held = e2e.HeldAssets(s)
        trainer = s.start(e2e.data_file(), held.path, label="loading")
        trainer.wait_window()
        # It opens 1920 x 1080 centred on the screen; in the corner the checks below find it.
        s.xdotool("windowmove", "--sync", str(trainer.window.id), "0", "0")
        check("loading-screen=1" in trainer.wait_line("first-frame-ms="),
              "the first frame was not the loading screen")
        w, h = 1920, 1080
        # Bar: 600 x 12 from (w/2 - 300, h/2 + 40); its background shows at the right end.
        caught = s.wait_screen(
            lambda shot: shot if shot.count_colour(
                e2e.BAR_BACKGROUND, (w // 2 + 200, h // 2 + 42, w // 2 + 298, h // 2 + 50),
                tolerance=3) > 500 else None,
            what="the large progress bar")
        caught.save(os.path.join(s.artifacts, "loading_screen_large.png"))
        # No bar pixels beyond the doubled width or below the doubled height.
        check(caught.count_colour(e2e.BAR_BACKGROUND, (w // 2 + 302, h // 2 + 40, w // 2 + 330,
                                                       h // 2 + 52), tolerance=3) == 0,
              "the large bar is wider than 600 pixels")
        held.release()
        trainer.wait_loaded()
        trainer.close_request()
        check(trainer.wait_exit() == 0, "the large-layout run did not close cleanly")

        # The failure screen, with the window resized to the whole screen.
        failing = s.start(os.path.join(s.tmp, "missing.enc"), label="failure")
        failing.wait_window()
        # The window opens centred on the large screen; moved to its corner first.
        s.xdotool("windowmove", "--sync", str(failing.window.id), "0", "0")
        s.xdotool("windowsize", "--sync", str(failing.window.id), "3840", "2160")
        failing.wait_frame(lambda f: f.window == (3840, 2160), what="the window at 3840 x 2160")
        failing.settle()
        s.wait_screen(lambda shot: large_failure_shown(shot, 3840, 2160)[0],
                      what="the large failure screen")
        s.screenshot("failure_screen_large")
        failing.close_request()
        check(failing.wait_exit() == 0, "the failure run did not close cleanly")


if __name__ == "__main__":
    e2e.main(test)
