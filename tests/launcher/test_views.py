"""The launcher's windows at scale 1 on a 1920 x 1080 screen: the splash with its dots, the main
window after the fade, hover and press on a tile, the help dialog closed by Escape, and the main
window usable again afterwards."""

import time

import launcher_e2e as le
from launcher_e2e import check, wait_until


def test():
    with le.LauncherSession("views") as s:
        launcher = s.start_launcher()
        launcher.wait_line("splash shown")
        splash = s.wait_window(lambda w: w[4] == 320 and w[5] == 320, "320 x 320 splash", 20,
                               launcher)
        _, _, sx, sy, _, _ = splash
        check((sx, sy) == (800, 380), f"splash at {sx},{sy}, not centred")
        # "Loading..." with three dots: the text grows to the right of "Loading".
        loading_box = (sx + 134, sy + int(0.78 * 320), sx + 320, sy + int(0.78 * 320) + 28)

        def text_right_edge():
            x0, y0, x1, y1 = loading_box
            shot = s.region(x0, y0, x1 - x0, y1 - y0)
            xs = [x for x in range(x1 - x0)
                  if shot.count_colour(le.SPLASH_TEXT, (x, 0, x + 1, y1 - y0), 30) > 0]
            return max(xs) if xs else 0
        widths = set()
        deadline = time.monotonic() + 20
        while len(widths) < 3 and time.monotonic() < deadline and launcher.alive():
            widths.add(text_right_edge())
            if "main window shown" in launcher.stderr():
                break
        check(len(widths) >= 3, f"the dots did not grow: right edges {sorted(widths)}")
        s.screenshot("splash")
        check(s.count(le.SPLASH_BACKGROUND, (sx + 2, sy + 2, sx + 30, sy + 30), 1) == 28 * 28,
              "splash background")

        main = launcher.main_window()
        _, title, mx, my, mw, mh = main
        check((mw, mh) == (620, 330), f"main window {mw} x {mh}")
        check(title == "Brasswick Rangedrill v3.1.1", f"title {title!r}")
        check(le.e2e.icon_sizes(s, main[0]) == [(64, 64)], "the main window has no 64 px icon")
        check(not any(w[4] == 320 and w[5] == 320 for w in s.windows()), "splash still shown")
        s.xdotool("mousemove", str(mx + 5), str(my + 5))
        shot = s.grab()
        s.screenshot("main")
        trainer = (mx + 340, my + 42, mx + 528, my + 254)
        body = (trainer[0] + 8, trainer[1] + 130, trainer[0] + 20, trainer[1] + 136)
        check(shot.count_colour(le.BACKGROUND, (mx + 2, my + 2, mx + 80, my + 40), 2) == 78 * 38,
              "window background")
        check(shot.count_colour(le.TILE_FILL, body, 2) == 72, "idle tile fill")

        s.xdotool("mousemove", "--sync", str(trainer[0] + 94), str(trainer[1] + 150))
        check(wait_until(lambda: s.count(le.TILE_HOVERED, body, 2) == 72, 10),
              "hovered tile fill")
        s.screenshot("hover")
        s.xdotool("mousedown", "1")
        check(wait_until(lambda: s.count(le.TILE_PRESSED, body, 2) == 72, 10),
              "pressed tile fill")
        s.screenshot("pressed")
        # Released outside the tile: nothing starts, the tile is released.
        s.xdotool("mousemove", "--sync", str(mx + 300), str(my + 300), "mouseup", "1")
        check(wait_until(lambda: s.count(le.TILE_FILL, body, 2) == 72, 10),
              "tile back to idle")
        check("launched" not in launcher.stderr() and "cannot launch" not in launcher.stderr(),
              "a release outside the tile launched it")

        s.click(mx + 537 + 40, my + 294 + 15)
        dialog = s.wait_titled("Help", 20, launcher)
        _, _, dx, dy, dw, dh = dialog
        check((dw, dh) == (540, 190), f"help dialog {dw} x {dh}")
        check((dx, dy) == (mx + 40, my + 70), f"help dialog at {dx},{dy}: not centred")
        check(wait_until(lambda: s.count(le.TITLE_BAR, (dx + 300, dy + 5, dx + 500,
                                                                      dy + 45), 2) > 6000, 10),
              "help dialog title bar")
        shot = s.grab()
        check(shot.count_colour(le.LINK, (dx + 108, dy + 83, dx + 275, dy + 100), 40) > 40,
              "manual link")
        s.screenshot("help")
        # While the dialog is open the main window takes no clicks.
        s.click(trainer[0] + 94, trainer[1] + 150)
        s.xdotool("key", "Escape")
        s.wait_gone("Help")
        launcher.wait_line("dialog closed: Help")
        check("launched" not in launcher.stderr() and "cannot launch" not in launcher.stderr(),
              "a click on the main window went through while the dialog was open")
        s.xdotool("mousemove", "--sync", str(trainer[0] + 90), str(trainer[1] + 140))
        s.xdotool("mousemove", "--sync", str(trainer[0] + 94), str(trainer[1] + 150))
        check(wait_until(lambda: s.count(le.TILE_HOVERED, body, 2) == 72, 10),
              "main window not usable after the dialog closed")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
