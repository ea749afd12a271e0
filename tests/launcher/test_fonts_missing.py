"""Without the launcher's font files and with a font configuration that knows no Inter (only
DejaVu), every text is still drawn, in the generic sans-serif family: "Loading" on the splash,
the tile titles and versions, "Help", and the help dialog's line and button."""

import os
import subprocess
import sys

import launcher_e2e as le
from launcher_e2e import check, wait_until

SKIP = 77
DEJAVU = "/usr/share/fonts/truetype/dejavu"


def bright(shot, box, level=120):
    """Pixels brighter than level in every channel: text on the launcher's dark grounds."""
    x0, y0, x1, y1 = box
    n = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            r, g, b = shot.pixel(x, y)
            if r > level and g > level and b > level:
                n += 1
    return n


def test():
    if not os.path.isdir(DEJAVU):
        le.log(f"{DEJAVU} missing (fonts-dejavu-core)")
        sys.exit(SKIP)
    with le.LauncherSession("fonts_missing", fonts=False) as s:
        config = os.path.join(s.tmp, "fonts.conf")
        with open(config, "w") as f:
            f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                    f"<fontconfig><dir>{DEJAVU}</dir>"
                    '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
                    f"<cachedir>{s.tmp}/fontcache</cachedir></fontconfig>\n")
        env = {"FONTCONFIG_FILE": config}
        families = subprocess.run(["fc-list", ":", "family"], env=dict(s.env(), **env),
                                  capture_output=True, text=True).stdout
        check("Inter" not in families and "DejaVu" in families, f"font set: {families}")

        launcher = s.start_launcher(env=env)
        sx, sy = 800, 380
        loading = (sx + 134, sy + int(0.78 * 320), sx + 320, sy + int(0.78 * 320) + 28)
        check(wait_until(lambda: s.count(le.SPLASH_TEXT, loading, 30) > 20, 20),
              "no \"Loading\" on the splash")
        _, _, mx, my, _, _ = launcher.main_window()
        s.xdotool("mousemove", str(mx + 5), str(my + 5))
        shot = s.grab()
        s.screenshot("main")
        for label, (l, r) in (("calculator", (92, 280)), ("trainer", (340, 528))):
            title = (mx + l + 8, my + 42 + 142, mx + r - 8, my + 42 + 175)
            check(bright(shot, title, 150) > 40, f"{label} tile title not drawn")
            version = (mx + l + 8, my + 254 - 22, mx + r - 8, my + 254 - 4)
            check(shot.count_colour((140, 85, 210), version, 40) > 10,
                  f"{label} version not drawn")
        check(bright(shot, (mx + 537 + 32, my + 294, mx + 611, my + 324), 100) > 15,
              "\"Help\" not drawn")

        s.click(mx + 577, my + 309)
        _, _, dx, dy, _, _ = s.wait_titled("Help", 20, launcher)
        check(wait_until(lambda: bright(s.grab(), (dx + 20, dy + 80, dx + 100, dy + 105), 200)
                         > 40, 10), "\"Please visit\" not drawn")
        shot = s.grab()
        check(shot.count_colour(le.LINK, (dx + 108, dy + 80, dx + 270, dy + 105), 40) > 40,
              "manual link not drawn")
        check(bright(shot, (dx + 205, dy + 139, dx + 335, dy + 177), 150) > 20,
              "\"Close\" not drawn")
        s.screenshot("help")
        s.xdotool("key", "Escape")
        s.wait_gone("Help")
        launcher.quit()


if __name__ == "__main__":
    le.main(test)
