"""The six pacing targets of docs/balance.md, measured on run summaries."""

import math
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


TARGETS = (
    Target("firstPayment", "first guest pays within 15 s", ("greedy", "idle"), "s", 0, 15,
           _first("guestPaid", 15)),
    Target("firstAffordable", "first upgrade affordable within 60 s", ("greedy", "idle"), "s", 0, 60,
           _first("upgradeAffordable", 60)),
    Target("firstBoss", "first boss fight after 2 to 4 minutes", ("greedy", "idle"), "s", 120, 240,
           _first("bossFight", 240)),
    Target("greedyBosses", "greedy beats each of the first five bosses at the first or second try", ("greedy",),
           "tries", 1, 2, _tries_for_first_bosses(5, 2)),
    Target("idleLoses", "idle loses a boss within the first 10 stages", ("idle",), "stage", 0, 9,
           _first_lost_stage(10)),
    Target("firstLevelUp", "the level rises in the first 3 minutes", ("greedy", "idle"), "s", 0, 180,
           _first("levelUp", 180)),
)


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
