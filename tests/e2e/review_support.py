"""What the review tests share: a crafted data folder (a few thousand answers over fourteen
sessions and every training mode, with their sessions.csv), full history records, the history's
filter rules as the review applies them, and finding the review's parts on screen."""

import os
import random
import struct
import time

import numpy

import e2e
from e2e import check

# Scenario id -> (type, hero position, stack depth) for the spots the data uses.
SCENARIOS = {
    0: (0, 0, 0), 1: (0, 1, 0), 2: (0, 2, 0), 3: (0, 3, 0), 4: (0, 4, 0),
    7: (1, 5, 0), 8: (1, 5, 0), 9: (1, 5, 0), 10: (1, 5, 0), 11: (1, 4, 0), 12: (1, 4, 0),
    14: (1, 4, 0), 15: (1, 3, 0), 16: (1, 3, 0), 18: (1, 2, 0), 19: (1, 2, 0), 20: (1, 1, 0),
    67: (1, 5, 0), 25: (4, 4, 0), 26: (5, 5, 0), 27: (0, 0, 1), 28: (0, 1, 1), 32: (1, 5, 1),
    41: (1, 3, 1), 47: (0, 0, 2), 52: (1, 1, 2), 54: (1, 3, 2),
}
FOLD, RAISE, CALL, THREE_BET = 0, 1, 2, 3
RECORD = struct.Struct("<qi12sBBBBfB15x")
DAYS_AGO = [40, 33, 25, 21, 18, 15, 12, 10, 8, 6.5, 5, 3, 2, 0.8]

# Colours of the review (RGB).
DASHBOARD = (20, 18, 28)
HEAT = [(35, 32, 50), (70, 60, 50), (100, 70, 50), (140, 70, 50), (180, 60, 50)]
CELL_OUTLINE = (220, 200, 255)
SPOT_ROW = (40, 36, 55)
SPOT_CHOSEN = (80, 70, 120)
LIST_ROWS = [(35, 32, 50), (42, 38, 58)]
ROW_SELECTED = (70, 60, 110)
PRACTICE = (90, 55, 140)
BLUNDER_BADGE = (235, 75, 75)
BLUNDER_ACTIVE = (140, 45, 45)
TRAIN_GREEN = (41, 161, 79)
LAVENDER = (235, 232, 245)
GRAPH_EMPTY = (150, 150, 150)
GRAPH_RED = (220, 100, 100)
HEADER_BUTTON = (26, 20, 36)
FELT = (70, 40, 140)


def mode_of(scenario):
    """The training mode of any catalogue id (the tables deal spots beyond the crafted ones):
    ids 0-24 and 67 are 100bb, 25-26 heads-up, 27-46 50bb, 47-66 100bb with antes."""
    if scenario in (25, 26):
        return 2
    if 27 <= scenario <= 46:
        return 1
    if 47 <= scenario <= 66:
        return 3
    return 0


def write_data_folder(folder, now, seed=7, damaged=False):
    """history.dat and sessions.csv for fourteen sessions over the last forty days; returns the
    number of records. `damaged` adds what a damaged or hand-edited folder may hold: records
    with a scenario id outside the catalogue or a hand that is not six cards (early in the
    history), and log rows that are torn, not numbers, far in the future or before 1970."""
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(seed)
    ids = list(SCENARIOS)
    weights = [8 if SCENARIOS[i][1] == 5 else 3 for i in ids]
    cards = [r + s for r in "23456789TJQKA" for s in "shdc"]
    starts = sorted(now - int(d * 86400) for d in DAYS_AGO)
    records = []
    for start in starts:
        for k in range(rng.randint(120, 220)):
            scenario = rng.choices(ids, weights)[0]
            kind = SCENARIOS[scenario][0]
            options = [FOLD, RAISE] if kind in (0, 4) else [FOLD, CALL, THREE_BET]
            correct = rng.choice(options)
            wrong = rng.random() < 0.35
            taken = rng.choice([o for o in options if o != correct]) if wrong else correct
            severity = rng.choice([1, 2, 3, 3]) if wrong else 0
            hand = "".join(rng.sample(cards, 6)).encode()
            records.append(RECORD.pack(start + 30 * k, scenario, hand, taken, correct,
                                       0 if wrong else 1, severity, rng.uniform(0, 100), 0))
    if damaged:
        first = starts[0]
        for k, (scenario, hand) in enumerate([(99, b"AsKhQdJcTs9h"), (-4, b"AsKhQdJcTs9h"),
                                              (7, b"ZzKhQdJcTs9h"), (8, b"AsKh")]):
            records.insert(k, RECORD.pack(first - 100 + k, scenario, hand, FOLD, CALL, 0, 3,
                                          12.5, 0))
    with open(os.path.join(folder, "history.dat"), "wb") as f:
        f.write(b"HIS6" + struct.pack("<ii", 1, len(records)) + b"".join(records))
    with open(os.path.join(folder, "sessions.csv"), "w") as f:
        f.write("timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n")
        for start in starts:
            f.write(f"{start},1800,180,120,66.6667,500,512.5,1450\n")
        if damaged:
            f.write("17000000,1800,180\n")
            f.write("abc,1800,180,120,66.6667,500,512.5,1450\n")
            f.write(f"{now},sixty,180,120,66.6667,500,512.5,1450\n")
            f.write("99999999999999,1800,180,120,66.6667,500,512.5,1450\n")
            f.write("-86400,1800,180,120,66.6667,500,512.5,1450\n")
            f.write(f"{now - 3600},1800,180,120")  # torn, without its line end
    return len(records)


def full_records(path):
    """history.dat as dicts with every field the review uses."""
    with open(path, "rb") as f:
        data = f.read()
    magic, version, count = struct.unpack_from("<4sii", data, 0)
    check(magic == b"HIS6" and version == 1, f"{path}: header {magic!r} {version}")
    out = []
    for i in range(count):
        when, scenario, hand, taken, correct, right, severity, pct, _ = RECORD.unpack_from(
            data, 12 + RECORD.size * i)
        out.append(dict(time=when, scenario=scenario, hand=hand.rstrip(b"\0").decode(),
                        taken=taken, correct=correct, right=right, severity=severity,
                        percentile=pct))
    return out


def mistakes(records, mode, keep=lambda r: True):
    """The filtered view: mistakes of the mode passing `keep`, newest first."""
    chosen = [r for r in records if not r["right"] and 0 <= r["scenario"] <= 67
              and mode_of(r["scenario"]) == mode and keep(r)]
    return list(reversed(chosen))


def same_cards(a, b):
    """Two hand texts with the same six cards, in any order (the tables may sort them)."""
    return sorted(a[i:i + 2] for i in range(0, 12, 2)) == sorted(b[i:i + 2] for i in range(0, 12, 2))


# ---- Finding things on screen ------------------------------------------------------------------

def segments(flags):
    """(start, end) index pairs of the runs of true values."""
    runs, start = [], None
    for i, flag in enumerate(list(flags) + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            runs.append((start, i - 1))
            start = None
    return runs


def header_buttons(shot, top=0, bottom=60, widest=70):
    """Centres of the header's unlit square buttons right of the middle, left to right (the
    session button is among them only while no session runs; the five window buttons always
    come last: mistake review, hand history, analytics, settings, hand lookup)."""
    left = shot.width - 720 if shot.width <= 1920 else shot.width - 1200
    mask = shot.mask(HEADER_BUTTON, (left, top + 4, shot.width, bottom - 4), tolerance=3)
    columns = mask.any(axis=0)
    rows = mask.any(axis=1)
    ys = [i for i, f in enumerate(rows) if f]
    check(ys, "no header buttons found")
    centre_y = top + 4 + (ys[0] + ys[-1]) // 2
    # Square buttons only: the table-count control right of them has the same fill but is wider.
    found = [(left + (a + b) // 2, centre_y) for a, b in segments(columns) if 20 < b - a < widest]
    return found


WINDOW_BUTTONS = {"review": -5, "history": -4, "analytics": -3, "settings": -2, "lookup": -1}


def click_header_button(s, trainer, name, bottom=60, widest=70):
    """Clicks the header's window button for the window `name` (while that window is closed)."""
    buttons = header_buttons(s.grab(), bottom=bottom, widest=widest)
    check(len(buttons) >= 5, f"header buttons: {buttons}")
    trainer.click(*buttons[WINDOW_BUTTONS[name]])


def dashboard_box(shot, area=None, min_width=1000):
    """(x0, y0, x1, y1) of the dashboard's background, or None when the review is closed: the
    columns and rows that the colour fills for hundreds of pixels (its margins around the
    panels), so that stray pixels of a similar colour elsewhere do not count."""
    area = area or (0, 100, shot.width, shot.height)
    mask = shot.mask(DASHBOARD, area, tolerance=2)
    cols = numpy.nonzero(mask.sum(axis=0) > 600)[0]
    rows = numpy.nonzero(mask.sum(axis=1) > 900)[0]
    if len(cols) == 0 or len(rows) == 0:
        return None
    box = [area[0] + int(cols.min()), area[1] + int(rows.min()),
           area[0] + int(cols.max()), area[1] + int(rows.max())]
    if box[2] - box[0] < min_width or box[3] - box[1] < 700:
        return None
    return box


class Dashboard:
    """The four panels of the dashboard from its background's box."""

    def __init__(self, box):
        self.box = box
        x0, y0, x1, y1 = box
        width, height = x1 - x0 + 1, y1 - y0 + 1
        w = (width - 24) / 2
        h = height - 24
        top, bottom = 0.45 * h, 0.55 * h
        self.drill = (int(x0 + 8), int(y0 + 8), int(x0 + 8 + w), int(y0 + 8 + top))
        self.graph = (int(x0 + 16 + w), int(y0 + 8), int(x0 + 16 + 2 * w), int(y0 + 8 + top))
        self.list = (int(x0 + 8), int(y0 + 14 + top), int(x0 + 8 + w), int(y0 + 14 + top + bottom))
        self.preview = (int(x0 + 16 + w), int(y0 + 14 + top), int(x0 + 16 + 2 * w),
                        int(y0 + 14 + top + bottom))
        # The training options column: 4 pixels in, 180 wide.
        self.options = (self.drill[0] + 4, self.drill[1], self.drill[0] + 184, self.drill[3])


def heat_cells(shot, dash):
    """{(row, column): centre} of the heat map's 6 x 3 cells."""
    x0 = dash.options[2]
    box = (x0, dash.drill[1], x0 + 260, dash.drill[3])
    mask = None
    for colour in HEAT:
        m = shot.mask(colour, box, tolerance=2)
        mask = m if mask is None else (mask | m)
    cols = [seg for seg in segments(mask.sum(axis=0) > 20) if seg[1] - seg[0] > 15]
    rows = [seg for seg in segments(mask.sum(axis=1) > 20) if seg[1] - seg[0] > 15]
    check(len(cols) == 3 and len(rows) == 6, f"heat map grid {len(rows)} x {len(cols)}")
    return {(r, c): (box[0] + (cols[c][0] + cols[c][1]) // 2, box[1] + (rows[r][0] + rows[r][1]) // 2)
            for r in range(6) for c in range(3)}


def rows_of(shot, colours, box, min_width=100, min_height=4):
    """(top, bottom) of the horizontal bands in box, at least min_height rows high, where one of
    the colours runs wide (anti-aliased panel edges make thinner ones)."""
    mask = None
    for colour in colours:
        m = shot.mask(colour, box, tolerance=2)
        mask = m if mask is None else (mask | m)
    return [(box[1] + a, box[1] + b) for a, b in segments(mask.sum(axis=1) > min_width)
            if b - a + 1 >= min_height]


def button_centre(shot, colour, box, min_width=100, tolerance=2):
    """Centre of a wide button of a colour in box: the rows where the colour runs at least
    min_width pixels (small shapes that share the colour are left out)."""
    mask = shot.mask(colour, box, tolerance)
    wide = [i for i, n in enumerate(mask.sum(axis=1)) if n >= min_width]
    if not wide:
        return None
    xs = numpy.nonzero(mask[wide].any(axis=0))[0]
    return (box[0] + (int(xs.min()) + int(xs.max())) // 2, box[1] + (wide[0] + wide[-1]) // 2)


def centre_of(shot, colour, box, tolerance=2):
    found = shot.bounding_box(colour, box, tolerance)
    return None if found is None else ((found[0] + found[2]) // 2, (found[1] + found[3]) // 2)


def out_of_the_way(trainer):
    """The pointer to the bottom left corner, where it hovers nothing (no tooltips)."""
    trainer.move_mouse(5, 1075)


def open_review(s, trainer):
    click_header_button(s, trainer, "review")
    out_of_the_way(trainer)
    box = s.wait_screen(dashboard_box, what="the Mistake Review window")
    return Dashboard(box)
