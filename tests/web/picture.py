"""Tells whether a screenshot of the page shows the game: the restaurant in
the middle of the canvas and the HUD along its top edge."""

import png

PAGE_BACKGROUND = (0x1D, 0x1A, 0x17)  # web/shell.html, around the canvas


def _quantized(pixel):
    return tuple(c // 32 for c in pixel)


def _region(rows, top, bottom):
    return [p for row in rows[top:bottom] for p in row]


def _colour_groups(pixels, least_share):
    counts = {}
    for p in pixels:
        key = _quantized(p)
        counts[key] = counts.get(key, 0) + 1
    return [k for k, n in counts.items() if n >= least_share * len(pixels)]


def _canvas_columns(rows, width, height):
    """The columns the canvas covers (the page's background is around it)."""
    middle = rows[height // 2]
    inside = [x for x in range(width) if middle[x] != PAGE_BACKGROUND]
    return (inside[0], inside[-1] + 1) if inside else (0, 0)


def _share(pixels, test):
    return sum(1 for p in pixels if test(p)) / max(1, len(pixels))


def _white(p):
    return min(p) >= 235


def _button(p):
    # The HUD's buttons are a warm orange, unlike anything in the dining room.
    return p[0] >= 180 and p[0] - p[2] >= 110


def check_game_frame(path):
    """An empty string when the picture shows the game, else what is missing."""
    width, height, rows = png.read(path)
    left, right = _canvas_columns(rows, width, height)
    if right - left < width // 3:
        return "no canvas is drawn on the page"
    canvas = [row[left:right] for row in rows]
    # The restaurant: floor, counter, tables and figures are areas of several colours.
    groups = _colour_groups(_region(canvas, height // 4, height * 3 // 4), 0.01)
    if len(groups) < 4:
        return f"the middle of the canvas has {len(groups)} colour areas, not a restaurant"
    # The HUD: white numbers along the top, the buttons along the bottom.
    numbers = _share(_region(canvas, 0, height * 8 // 100), _white)
    buttons = _share(_region(canvas, height * 88 // 100, height), _button)
    if numbers < 0.001 or buttons < 0.03:
        return f"no HUD: white numbers on top {numbers:.2%}, buttons at the bottom {buttons:.2%}"
    return ""
