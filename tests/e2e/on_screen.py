"""Where the trainer's controls are in a full-screen window (1920 x 1080 in the normal layout,
3840 x 2160 at content scale 2 in the large one), and finding
drawn shapes by their colour: the header's window buttons, the grid's cells, each table's
toolbar, and the separate shapes of one colour inside a box of a screenshot.

The positions follow the trainer's own layout rules (the header's right group, the grid's cells,
the toolbar at the right end of a table's first line); a test clicks there only after it has seen
the control's colour there.
"""

import numpy

SCREEN = (1920, 1080)
LARGE_SCREEN = (3840, 2160)

# The header's right group: session button, clock, the five window buttons, the table count.
# (button, gap, clock width, control width, bar height) in the normal and the large layout.
HEADER_SIZES = {False: (48, 6, 95, 110, 60), True: (58, 7, 115, 130, 70)}
WINDOW_BUTTONS = ("mistake", "history", "analytics", "settings", "lookup")
INACTIVE_ICON = (160, 155, 175)
ACTIVE_ICON = (142, 44, 233)

# The toolbar's icons: light grey, purple while a pop-up is open or a filter chosen.
TOOLBAR_IDLE = (190, 186, 200)
TOOLBAR_ACTIVE = (142, 44, 233)
# A line of the default font with the theme's frame padding: Bold 32 and 6 + 6, or in the large
# layout Bold 36 and the padding doubled with the content scale.
FRAME_HEIGHT = {False: 44, True: 60}


def header_button(name, large=False):
    """Centre of a window button of the header."""
    button, gap, clock, control, bar = HEADER_SIZES[large]
    width = (LARGE_SCREEN if large else SCREEN)[0]
    n = len(WINDOW_BUTTONS) + 2
    left = width - (n * gap + n * button + clock + control + 12)
    x = left + button + 6 + clock
    x += (gap + button) * WINDOW_BUTTONS.index(name) + gap
    return x + button // 2, 6 + button // 2


def grid_shape(tables):
    return {1: (1, 1), 2: (2, 1), 3: (2, 2), 4: (2, 2), 5: (3, 2), 6: (3, 2)}[tables]


def cell(tables, index, large=False):
    """(x, y, width, height) of table `index`'s cell in the grid of `tables` tables."""
    columns, rows = grid_shape(tables)
    screen = LARGE_SCREEN if large else SCREEN
    avail_w, avail_h = screen[0] - 8, screen[1] - 50
    cw = (avail_w - 4 * (columns - 1)) / columns
    ch = (avail_h - 4 * (rows - 1)) / rows
    return (4 + (cw + 4) * (index % columns), 46 + (ch + 4) * (index // columns), cw, ch)


def toolbar(tables, index, large=False):
    """Centres of table `index`'s replay, drop-down and filter buttons, and the toolbar's box."""
    x, y, w, h = cell(tables, index, large)
    s = min(max(min(w / 400, h / 400), 0.65), 2.35)
    line = FRAME_HEIGHT[large]
    left, top = x + 4 * s, y + 4 * s
    line_width = w - 8 * s
    height = min(20 * s, line)
    x0 = left + line_width - 54 * s
    cy = top + (line - height) / 2 + height / 2
    centres = {"replay": (x0 + 10 * s, cy), "drop": (x0 + 25 * s, cy),
               "filter": (x0 + 44 * s, cy)}
    box = (int(x0), int(top), int(x0 + 54 * s) + 1, int(top + line) + 1)
    return {k: (int(round(v[0])), int(round(v[1]))) for k, v in centres.items()}, box


def shapes(shot, colour, box, tolerance=3, min_pixels=4):
    """The separate shapes (8-connected pixel groups) of a colour inside box, as bounding boxes
    (x0, y0, x1, y1) inclusive, sorted top to bottom and then left to right."""
    mask = shot.mask(colour, box, tolerance)
    if mask.size == 0:
        return []
    bx, by = max(0, box[0]), max(0, box[1])
    # Runs of set pixels per row, joined with the runs of the row above that touch them.
    parent = []
    runs = []  # (row, start, end, label)

    def find(a):
        while parent[a] != a:
            parent[a] = parent[parent[a]]
            a = parent[a]
        return a

    previous = []
    for y in range(mask.shape[0]):
        row = mask[y]
        if not row.any():
            previous = []
            continue
        edges = numpy.flatnonzero(numpy.diff(numpy.concatenate(([0], row.view(numpy.int8), [0]))))
        current = []
        for start, end in zip(edges[0::2], edges[1::2]):
            label = len(parent)
            parent.append(label)
            for ps, pe, pl in previous:
                if ps <= end and pe >= start:
                    a, b = find(label), find(pl)
                    if a != b:
                        parent[b] = a
            current.append((start, end - 1, label))
            runs.append((y, start, end - 1, label))
        previous = [(s, e + 1, l) for s, e, l in current]
    groups = {}
    for y, start, end, label in runs:
        root = find(label)
        g = groups.setdefault(root, [start, y, end, y, 0])
        g[0], g[1] = min(g[0], start), min(g[1], y)
        g[2], g[3] = max(g[2], end), max(g[3], y)
        g[4] += end - start + 1
    found = [(g[0] + bx, g[1] + by, g[2] + bx, g[3] + by) for g in groups.values()
             if g[4] >= min_pixels]
    return sorted(found, key=lambda b: (b[1], b[0]))


# The left bars of the history rows: green for a correct answer, red for a wrong one.
BAR_CORRECT = (80, 200, 100)
BAR_WRONG = (220, 80, 80)


def row_bars(shot, area, min_height=20):
    """The history rows' left bars (3 px wide, a row high) inside area, top to bottom."""
    found = []
    for colour in (BAR_CORRECT, BAR_WRONG):
        found += [b for b in shapes(shot, colour, area, 2, min_height)
                  if size(b)[0] <= 4 and size(b)[1] >= min_height]
    return sorted(found, key=lambda b: b[1])


def rows_shown(area, count, min_height=20):
    """A probe for Session.wait_screen: the row bars inside area once there are `count`."""
    def probe(shot):
        found = row_bars(shot, area, min_height)
        return found if len(found) == count else None
    return probe


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def size(box):
    return box[2] - box[0] + 1, box[3] - box[1] + 1
