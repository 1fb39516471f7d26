"""From run results to the figures of a report: bands over time, tables by stage."""

from . import stats, timeline

SERIES = {
    "stageIndex": timeline.stage_index,
    "soft": timeline.soft,
    "softEarned": timeline.soft_earned,
    "level": timeline.level,
}


def reduce_result(grid, result):
    """Runs in the worker: keeps the summary, turns the timeline into grid series."""
    lines = result.pop("lines", None)
    if lines is not None:
        result["series"] = {name: timeline.resample(lines, grid, extract) for name, extract in SERIES.items()}
        result["lowestHealth"] = timeline.lowest_health_by_stage(lines)
        result["lastLine"] = lines[-1] if lines else None
    return result


def succeeded(result):
    return result["status"] == 0


def group(results):
    """{(label, player): [successful results]} in the order the jobs were made."""
    groups = {}
    for result in results:
        key = (result["job"].label, result["job"].player)
        groups.setdefault(key, [])
        if succeeded(result):
            groups[key].append(result)
    return groups


def series_band(runs, name):
    return stats.band([run["series"][name] for run in runs if "series" in run])


def boss_table(runs):
    """Per stage index: fights, wins, win rate, mean seconds left in the fights won, and runs that fought it."""
    table = {}
    for run in runs:
        seen = set()
        for fight in run["summary"].get("bossFights", []):
            stage = fight.get("stageIndex")
            row = table.setdefault(stage, {"fights": 0, "wins": 0, "secondsLeft": [], "runs": 0})
            row["fights"] += 1
            if stage not in seen:
                row["runs"] += 1
                seen.add(stage)
            if fight.get("result") == "Victory":
                row["wins"] += 1
                row["secondsLeft"].append(fight.get("secondsLeft"))
    for row in table.values():
        row["winRate"] = row["wins"] / row["fights"]
        row["meanSecondsLeft"] = stats.mean(row.pop("secondsLeft"))
    return dict(sorted(table.items()))


def lowest_health_table(runs):
    """Per stage index: (10th percentile, median, 90th percentile, runs) of the lowest chef health in percent."""
    by_stage = {}
    for run in runs:
        for stage, percent in run.get("lowestHealth", {}).items():
            by_stage.setdefault(int(stage), []).append(percent)
    return {stage: (stats.percentile(v, 10), stats.median(v), stats.percentile(v, 90), len(v))
            for stage, v in sorted(by_stage.items())}
