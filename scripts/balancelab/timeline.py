"""Reading the game's timeline (one JSON object per line) and resampling it."""

import json

# Frame times are sums of 1/fps steps; a line at 4.9999 s belongs to 5 s.
_SLACK = 1e-6


class TimelineError(ValueError):
    pass


def parse(text, name="timeline"):
    """The lines of a timeline as dicts, in file order."""
    lines = []
    for number, raw in enumerate(text.splitlines(), start=1):
        if not raw.strip():
            continue
        try:
            line = json.loads(raw)
        except json.JSONDecodeError as e:
            raise TimelineError(f"{name}:{number}: not JSON ({e.msg})") from None
        if not isinstance(line, dict) or not isinstance(line.get("gameSeconds"), (int, float)):
            raise TimelineError(f"{name}:{number}: a line needs a number \"gameSeconds\"")
        lines.append(line)
    return lines


def soft(line):
    return line.get("resources", {}).get("Soft")


def soft_earned(line):
    return line.get("softEarned")


def level(line):
    return line.get("level")


def stage_index(line):
    return line.get("stageIndex")


def resample(lines, grid, extract):
    """extract() of the last line at or before each grid time; None before the first line."""
    values = []
    i = 0
    current = None
    for t in grid:
        while i < len(lines) and lines[i]["gameSeconds"] <= t + _SLACK:
            value = extract(lines[i])
            if value is not None:
                current = value
            i += 1
        values.append(current)
    return values


def lowest_health_by_stage(lines):
    """Per stage index, the lowest chef health seen, in percent of the chef's health then.

    Each line's "chefHealth.lowestSincePrevious" is the lowest since the line
    before, so the minimum over a stage's lines is the stage's minimum."""
    lowest = {}
    for line in lines:
        health = line.get("chefHealth")
        stage = line.get("stageIndex")
        if not isinstance(health, dict) or stage is None:
            continue
        low, top = health.get("lowestSincePrevious"), health.get("max")
        if low is None or not top:
            continue
        percent = 100.0 * low / top
        if stage not in lowest or percent < lowest[stage]:
            lowest[stage] = percent
    return lowest


def grid_for(minutes, every):
    """Grid times 0, every, 2·every, ... up to the run's length."""
    end = minutes * 60.0
    count = int(end / every + _SLACK)
    times = [round(k * every, 6) for k in range(count + 1)]
    if times[-1] < end - _SLACK:
        times.append(end)
    return times
