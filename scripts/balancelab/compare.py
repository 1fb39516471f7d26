"""Stated differences between two configs, player by player."""

from . import stats


def _first(key):
    return lambda s: s.get("firsts", {}).get(key)


def _won_share(summary):
    fights = summary.get("bossFights", [])
    if not fights:
        return None
    return sum(1 for f in fights if f.get("result") == "Victory") / len(fights)


# (what, value of a summary, kind); kinds: time (earlier/later), count (higher/lower), share (percent points)
METRICS = (
    ("first guest paid", _first("guestPaid"), "time"),
    ("first upgrade affordable", _first("upgradeAffordable"), "time"),
    ("first level-up", _first("levelUp"), "time"),
    ("first boss fight", _first("bossFight"), "time"),
    ("stage index at the end", lambda s: s.get("stageIndex"), "count"),
    ("level at the end", lambda s: s.get("level"), "count"),
    ("soft currency at the end", lambda s: s.get("resources", {}).get("Soft"), "count"),
    ("boss fights won", _won_share, "share"),
    ("lowest chef health", lambda s: s.get("chefHealth", {}).get("lowest"), "count"),
)


def _phrase(what, kind, a, b):
    delta = b - a
    if kind == "time":
        if abs(delta) < 0.05:
            return None
        return f"{what} {abs(delta):.1f} s {'earlier' if delta < 0 else 'later'} in B (median {a:.1f} s in A, {b:.1f} s in B)"
    if kind == "share":
        if abs(delta) < 0.005:
            return None
        return (f"{what} {abs(delta) * 100:.0f} percentage points {'higher' if delta > 0 else 'lower'} in B "
                f"({a * 100:.0f} % in A, {b * 100:.0f} % in B)")
    if abs(delta) < 1e-9:
        return None
    return f"{what} {abs(delta):g} {'higher' if delta > 0 else 'lower'} in B (median {a:g} in A, {b:g} in B)"


def differences(summaries_a, summaries_b):
    """(stated differences, names of the metrics that agree) for one player."""
    stated, same = [], []
    for what, value, kind in METRICS:
        a = stats.median([value(s) for s in summaries_a])
        b = stats.median([value(s) for s in summaries_b])
        if a is None or b is None:
            continue
        phrase = _phrase(what, kind, a, b)
        if phrase is None:
            same.append(what)
        else:
            stated.append(phrase)
    return stated, same
