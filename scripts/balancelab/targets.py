"""The six pacing targets of docs/balance.md, measured on run summaries.

The table itself is targets.json, which the game's pacing test reads too."""

import json
import math
import os
from dataclasses import dataclass, field

from . import stats

PASSED = "passed"
MISSED = "missed"
NOT_REACHED = "not reached"
NOT_MEASURED = "not measured"

NEVER = math.inf


def _first(key, limit):
    """Seconds to the run's first <key>; never when the run outlasted the limit without it."""

    def measure(summary):
        value = summary.get("firsts", {}).get(key)
        if value is not None:
            return value
        return NEVER if summary.get("gameSeconds", 0) >= limit else None

    return measure


def fights_by_stage(summary):
    by_stage = {}
    for fight in summary.get("bossFights", []):
        by_stage.setdefault(fight.get("stageIndex"), []).append(fight)
    return by_stage


def _tries_for_first_bosses(count, allowed):
    """The most tries any of the first `count` bosses needed; None while a boss is still open."""

    def measure(summary):
        by_stage = fights_by_stage(summary)
        worst, still_open = 0, False
        for stage in range(count):
            fights = by_stage.get(stage, [])
            won = [i for i, fight in enumerate(fights) if fight.get("result") == "Victory"]
            if won:
                worst = max(worst, won[0] + 1)
            elif len(fights) >= allowed:
                # Already past the allowance: at least one more try is needed.
                worst = max(worst, len(fights) + 1)
            else:
                still_open = True
        # A boss that took too many tries settles it even while a later one is open.
        return None if still_open and worst <= allowed else worst

    return measure


def _first_lost_stage(stages):
    """Stage index of the first boss fight not won; never when `stages` stages passed without one."""

    def measure(summary):
        for fight in summary.get("bossFights", []):
            if fight.get("result") != "Victory":
                return fight.get("stageIndex")
        return NEVER if summary.get("stageIndex", 0) >= stages else None

    return measure


@dataclass(frozen=True)
class Target:
    key: str
    text: str
    players: tuple
    unit: str
    low: float
    high: float
    measure: object = field(compare=False)

    def holds(self, value):
        return self.low <= value <= self.high


def _measure(how, high):
    """The measure a table entry names; its limit is the target's upper end."""
    if "first" in how:
        return _first(how["first"], high)
    if "triesForFirstBosses" in how:
        return _tries_for_first_bosses(how["triesForFirstBosses"], high)
    return _first_lost_stage(how["firstLostStage"])


def _load(path):
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    return tuple(Target(e["key"], e["text"], tuple(e["players"]), e["unit"], e["low"], e["high"],
                        _measure(e["measure"], e["high"])) for e in entries)


TARGETS = _load(os.path.join(os.path.dirname(os.path.abspath(__file__)), "targets.json"))


@dataclass
class Row:
    target: Target
    player: str
    values: list
    status: str

    @property
    def reached(self):
        return [v for v in self.values if v is not None]

    @property
    def median(self):
        finite = self.reached
        if not finite:
            return None
        return stats.median(finite)

    @property
    def low(self):
        return min(self.reached) if self.reached else None

    @property
    def high(self):
        return max(self.reached) if self.reached else None

    @property
    def not_reached(self):
        return sum(1 for v in self.values if v is None)


def status_of(target, values):
    if not values:
        return NOT_MEASURED
    if any(v is not None and not target.holds(v) for v in values):
        return MISSED
    if any(v is None for v in values):
        return NOT_REACHED
    return PASSED


def evaluate(summaries_by_player):
    """Rows for every target and player, from {player: [summary, ...]} of one config."""
    rows = []
    for target in TARGETS:
        for player in target.players:
            values = [target.measure(s) for s in summaries_by_player.get(player, [])]
            rows.append(Row(target, player, values, status_of(target, values)))
    return rows


def format_value(value, unit):
    if value is None:
        return "–"
    if value == NEVER:
        return "never"
    if unit == "s":
        return f"{value:.1f} s"
    if unit == "tries":
        return f"{value:g} {'try' if value == 1 else 'tries'}"
    return f"stage {value:g}"


def format_target(target):
    if target.unit == "s":
        if target.low > 0:
            return f"{target.low:g}–{target.high:g} s"
        return f"≤ {target.high:g} s"
    if target.unit == "tries":
        return f"≤ {target.high:g} tries"
    return f"stage index ≤ {target.high:g}"
