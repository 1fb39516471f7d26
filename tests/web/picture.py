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


def _luminance(p):
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]


def check_game_frame(path):
    """An empty string when the picture shows the game, else what is missing."""
    width, height, rows = png.read(path)
    everything = _region(rows, 0, height)
    empty = sum(1 for p in everything if p == PAGE_BACKGROUND) / len(everything)
    if empty > 0.5:
        return f"{empty:.0%} of the page is its empty background (no canvas drawn)"
    # The restaurant: floor, counter, tables and figures are areas of several colours.
    middle = _region(rows, height // 4, height * 3 // 4)
    groups = _colour_groups(middle, 0.01)
    if len(groups) < 4:
        return f"the middle of the canvas has {len(groups)} colour areas, not a restaurant"
    # The HUD: light text and icons on the top edge, clearly apart from what is behind them.
    band = _region(rows, 0, height // 8)
    light = sum(1 for p in band if _luminance(p) > 200) / len(band)
    dark = sum(1 for p in band if _luminance(p) < 100) / len(band)
    if light < 0.002 or dark < 0.05:
        return f"the top of the canvas shows no HUD (light {light:.2%}, dark {dark:.2%})"
    return ""
