"""Percentiles and medians over the runs of one config and player."""

import math


def percentile(values, q):
    """The q-th percentile (0..100) with linear interpolation; None without values."""
    xs = sorted(v for v in values if v is not None)
    if not xs:
        return None
    pos = (len(xs) - 1) * q / 100.0
    lo = math.floor(pos)
    hi = min(lo + 1, len(xs) - 1)
    return xs[lo] + (xs[hi] - xs[lo]) * (pos - lo)


def median(values):
    return percentile(values, 50)


def band(columns):
    """Per grid point of equally long series: (p10, median, p90) lists.

    A point where no run has a value gives None in all three."""
    lows, mids, highs = [], [], []
    for column in zip(*columns) if columns else []:
        lows.append(percentile(column, 10))
        mids.append(percentile(column, 50))
        highs.append(percentile(column, 90))
    return lows, mids, highs


def mean(values):
    xs = [v for v in values if v is not None]
    return sum(xs) / len(xs) if xs else None
