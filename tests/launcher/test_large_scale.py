"""The launcher on a 3840 x 2160 screen at 200 % scaling: A = 1.3 x 3840 / 1920 = 2.6 and
S = 2.4, so the splash is 768 pixels square, the main window 620A x 330A, the update dialog
500A x 260A and the help dialog 540A x 190A (truncated in single precision), each laid out in the same proportions as at scale 1; a message box at
the same scale, centred over the main window."""

import struct

import launcher_e2e as le
from launcher_e2e import check, wait_until


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


A = f32(f32(1.3 * 3840) / 1920)  # the launcher computes in single precision


def px(units):
    return int(f32(units * A))


def test():
    with le.LauncherSession("large_scale", screen="3840x2160x24", dpi=192,
                            answer=le.release_answer("3.1.2")) as s:
        launcher = s.start_launcher()
        splash = s.wait_window(lambda w: w[4] == 768 and w[5] == 768, "768 x 768 splash", 20,
                               launcher)
        sx, sy = splash[2], splash[3]
        check((sx, sy) == ((3840 - 768) // 2, (2160 - 768) // 2), "splash centred")
        check(wait_until(lambda: s.count(le.SPLASH_BACKGROUND,
                                                       (sx + 4, sy + 4, sx + 44, sy + 44)) == 1600,
                         10), "splash painted")
        s.screenshot("splash")
        main = launcher.main_window()
        _, _, mx, my, mw, mh = main
        check((mw, mh) == (px(620), px(330)), f"main window {mw} x {mh} at A = 2.6")
        x0 = (px(620) - 2 * px(188) - px(60)) // 2
        trainer = (mx + x0 + px(248), my + px(42), mx + x0 + px(436), my + px(254))
        body = (trainer[0] + px(8), trainer[1] + px(130), trainer[0] + px(20),
                trainer[1] + px(136))
        area = (body[2] - body[0]) * (body[3] - body[1])
        s.xdotool("mousemove", str(mx + 5), str(my + 5))
        check(wait_until(lambda: s.count(le.TILE_FILL, body, 2) == area, 10),
              "tile fill where the scaled tile lies")
        s.screenshot("main")

        dialog = s.wait_titled("New software version is available!", 30, launcher)
        _, _, dx, dy, dw, dh = dialog
        check((dw, dh) == (px(500), px(260)), f"update dialog {dw} x {dh}")
        check(abs((dx + dw / 2) - (mx + mw / 2)) <= 1 and abs((dy + dh / 2) - (my + mh / 2)) <= 1,
              f"update dialog at {dx},{dy} not centred over the main window at {mx},{my}")
        # The latest version in the highlight colour, in its column and band.
        latest = (dx + px(180), dy + px(95), dx + px(335), dy + px(147))
        check(wait_until(lambda: s.count(le.HIGHLIGHT, latest, 30) > 200, 10),
              "latest version in the highlight colour")
        s.screenshot("update")
        s.xdotool("key", "Return")
        s.wait_gone("New software version is available!")
        launcher.wait_after_cover()

        s.click(mx + mw - px(40), my + mh - px(20))
        help_dialog = s.wait_titled("Help", 20, launcher)
        check((help_dialog[4], help_dialog[5]) == (px(540), px(190)), "help dialog size")
        hx, hy = help_dialog[2], help_dialog[3]
        check(abs((hx + px(540) / 2) - (mx + mw / 2)) <= 1
              and abs((hy + px(190) / 2) - (my + mh / 2)) <= 1,
              f"help dialog at {hx},{hy} not centred over the main window at {mx},{my}")
        check(wait_until(lambda: s.count(
            le.LINK, (hx + px(108), hy + px(83), hx + px(275), hy + px(100)), 40) > 300, 10),
            "manual link at its scaled place")
        s.screenshot("help")
        s.xdotool("key", "Escape")
        s.wait_gone("Help")
        launcher.wait_after_cover()

        # A message box at the same scale, centred over the main window and whole on the
        # screen: the calculator is not in this tree.
        x0 = (px(620) - 2 * px(188) - px(60)) // 2
        s.click(mx + x0 + px(94), my + px(142))
        box = s.wait_titled("Launch Error", 20, launcher)
        _, _, bx, by, bw, bh = box
        check(abs((bx + bw / 2) - (mx + mw / 2)) <= 1 and abs((by + bh / 2) - (my + mh / 2)) <= 1,
              f"box at {bx},{by} {bw}x{bh} not centred over the main window at {mx},{my}")
        check(bx >= 0 and by >= 0 and bx + bw <= 3840 and by + bh <= 2160, "box off the screen")
        check(px(360) <= bw <= px(560), f"box {bw} px wide at A = 2.6")
        ok_left, ok_top = bx + (bw - px(130)) // 2, by + bh - px(64) + (px(64) - px(38)) // 2
        fill = (ok_left + px(4), ok_top + px(4), ok_left + px(20), ok_top + px(12))
        check(wait_until(lambda: s.count(le.BUTTON_FILL, fill, 2)
                         == (fill[2] - fill[0]) * (fill[3] - fill[1]), 10),
              "the OK button is not at its scaled place")
        s.screenshot("launch_error")
        launcher.answer_message("Launch Error")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
