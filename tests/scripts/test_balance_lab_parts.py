"""Parsing, aggregation and the target checks of the balance lab."""

import math
import unittest

import labpath  # noqa: F401
from balancelab import aggregate, compare, stats, timeline
from balancelab import targets as pacing
from balancelab.args import ArgumentError, parse_players, parse_seeds


class SeedsAndPlayers(unittest.TestCase):
    def test_accepted_seed_lists(self):
        cases = {"1-4": [1, 2, 3, 4], "7": [7], "1,3,5-6": [1, 3, 5, 6], "3,1-2,2": [1, 2, 3], "0-0": [0]}
        for text, seeds in cases.items():
            with self.subTest(text=text):
                self.assertEqual(parse_seeds(text), seeds)

    def test_refused_seed_lists_say_why(self):
        cases = {"5-1": "ends before it starts", "a-3": "not a seed", "1,,2": "empty seed", "-3": "not a seed",
                 "1-20000": "more than 10000", "4294967296": "32-bit"}
        for text, reason in cases.items():
            with self.subTest(text=text):
                with self.assertRaises(ArgumentError) as caught:
                    parse_seeds(text)
                self.assertIn(reason, str(caught.exception))

    def test_players(self):
        self.assertEqual(parse_players("idle,greedy,idle"), ["idle", "greedy"])
        with self.assertRaises(ArgumentError):
            parse_players("greedy,clever")


class Percentiles(unittest.TestCase):
    def test_linear_interpolation_between_ranks(self):
        values = [4, 1, 3, 2, None]
        self.assertEqual(stats.percentile(values, 0), 1)
        self.assertEqual(stats.median(values), 2.5)
        self.assertAlmostEqual(stats.percentile(values, 10), 1.3)
        self.assertAlmostEqual(stats.percentile(values, 90), 3.7)
        self.assertIsNone(stats.median([None]))

    def test_band_is_taken_per_grid_point(self):
        low, mid, high = stats.band([[0, 1, 5], [0, 3, None], [0, 2, 7]])
        self.assertEqual(mid, [0, 2, 6])
        self.assertEqual(low[2], 5.2)
        self.assertEqual(high[1], 2.8)


def line(t, **fields):
    return dict({"gameSeconds": t, "event": "sample"}, **fields)


class Timelines(unittest.TestCase):
    def test_parse_reports_the_bad_line(self):
        good = '{"gameSeconds": 0.0, "event": "sample"}\n\n{"gameSeconds": 5.0, "event": "sample"}\n'
        self.assertEqual([l["gameSeconds"] for l in timeline.parse(good)], [0.0, 5.0])
        for text, message in (('{"gameSeconds": 0}\n{"event"\n', "t.jsonl:2: not JSON"),
                              ('{"event": "sample"}\n', "t.jsonl:1: a line needs")):
            with self.subTest(message=message):
                with self.assertRaises(timeline.TimelineError) as caught:
                    timeline.parse(text, "t.jsonl")
                self.assertIn(message, str(caught.exception))

    def test_resample_takes_the_last_line_at_or_before_each_grid_time(self):
        lines = [line(0.0, level=1), line(2.0, event="levelUp", level=2), line(4.9999999, level=2),
                 line(7.5, event="levelUp", level=3), line(10.0, level=3)]
        self.assertEqual(timeline.resample(lines, [0, 5, 10], timeline.level), [1, 2, 3])
        self.assertEqual(timeline.resample(lines[1:], [0, 5], timeline.level), [None, 2])

    def test_grid_ends_at_the_run_length(self):
        self.assertEqual(timeline.grid_for(0.25, 5), [0, 5, 10, 15])
        self.assertEqual(timeline.grid_for(0.2, 5), [0, 5, 10, 12.0])

    def test_lowest_health_by_stage_is_the_minimum_of_the_stage_lines(self):
        def health(stage, lowest, top=100):
            return line(0, stageIndex=stage, chefHealth={"current": 100, "max": top, "lowestSincePrevious": lowest})

        lines = [health(0, 80), health(0, 55), health(1, 90, 200), health(1, 150, 200)]
        self.assertEqual(timeline.lowest_health_by_stage(lines), {0: 55.0, 1: 45.0})


def fight(stage, result, left=10.0):
    return {"stageIndex": stage, "result": result, "secondsLeft": left}


def summary(seconds=600, stage=0, **fields):
    return dict({"gameSeconds": seconds, "stageIndex": stage, "firsts": {}, "bossFights": []}, **fields)


class PacingTargets(unittest.TestCase):
    def row(self, rows, key, player):
        return next(r for r in rows if r.target.key == key and r.player == player)

    def test_statuses_from_every_run(self):
        fast = summary(firsts={"guestPaid": 9.0})
        slow = summary(firsts={"guestPaid": 16.0})
        short = summary(seconds=10)  # ended before 15 s without a payment
        never = summary(seconds=60)  # outlasted the target without a payment
        cases = {"passed": ([fast, fast], pacing.PASSED), "one slow run": ([fast, slow], pacing.MISSED),
                 "too short": ([fast, short], pacing.NOT_REACHED), "never paid": ([never], pacing.MISSED),
                 "no runs": ([], pacing.NOT_MEASURED)}
        for name, (runs, status) in cases.items():
            with self.subTest(name):
                rows = pacing.evaluate({"idle": runs})
                self.assertEqual(self.row(rows, "firstPayment", "idle").status, status)

    def test_first_boss_fight_has_a_window(self):
        rows = pacing.evaluate({"greedy": [summary(firsts={"bossFight": 100.0})],
                                "idle": [summary(firsts={"bossFight": 165.0})]})
        self.assertEqual(self.row(rows, "firstBoss", "greedy").status, pacing.MISSED)
        self.assertEqual(self.row(rows, "firstBoss", "idle").status, pacing.PASSED)

    def test_greedy_counts_tries_for_each_of_the_first_five_bosses(self):
        won_each = [fight(s, "Victory") for s in range(5)]
        second_try = [fight(0, "OutOfTime"), fight(0, "Victory")] + [fight(s, "Victory") for s in range(1, 5)]
        third_try = [fight(0, "OutOfTime"), fight(0, "Cancel"), fight(0, "Victory")]
        stuck = [fight(0, "Victory"), fight(1, "OutOfTime"), fight(1, "OutOfTime")]
        open_boss = [fight(0, "Victory"), fight(1, "OutOfTime")]
        measure = pacing.TARGETS[3].measure
        cases = {"first tries": (won_each, 1), "a second try": (second_try, 2), "a third try": (third_try, 3),
                 "stuck after two losses": (stuck, 3), "still open": (open_boss, None)}
        for name, (fights, tries) in cases.items():
            with self.subTest(name):
                self.assertEqual(measure(summary(bossFights=fights)), tries)

    def test_idle_loses_within_ten_stages(self):
        measure = pacing.TARGETS[4].measure
        self.assertEqual(measure(summary(bossFights=[fight(0, "Victory"), fight(1, "OutOfTime")])), 1)
        self.assertIsNone(measure(summary(stage=3, bossFights=[fight(s, "Victory") for s in range(3)])))
        self.assertEqual(measure(summary(stage=10, bossFights=[fight(s, "Victory") for s in range(10)])),
                         pacing.NEVER)

    def test_row_figures_and_formatting(self):
        row = pacing.evaluate({"greedy": [summary(firsts={"levelUp": v}) for v in (20.0, 24.0, 21.0)]})
        level = self.row(row, "firstLevelUp", "greedy")
        self.assertEqual((level.median, level.low, level.high), (21.0, 20.0, 24.0))
        self.assertEqual(pacing.format_value(level.median, "s"), "21.0 s")
        self.assertEqual(pacing.format_value(math.inf, "s"), "never")
        self.assertEqual(pacing.format_target(pacing.TARGETS[2]), "120–240 s")


class Aggregation(unittest.TestCase):
    def test_boss_table_by_stage(self):
        runs = [{"summary": summary(bossFights=[fight(0, "Victory", 12), fight(1, "OutOfTime", 0),
                                                 fight(1, "Victory", 4)])},
                {"summary": summary(bossFights=[fight(0, "Victory", 18)])}]
        table = aggregate.boss_table(runs)
        self.assertEqual(table[0], {"fights": 2, "wins": 2, "runs": 2, "winRate": 1.0, "meanSecondsLeft": 15.0})
        self.assertEqual(table[1], {"fights": 2, "wins": 1, "runs": 1, "winRate": 0.5, "meanSecondsLeft": 4.0})

    def test_comparison_states_earlier_and_later(self):
        a = [summary(firsts={"guestPaid": 9.8, "bossFight": 140.0}, level=3) for _ in range(3)]
        b = [summary(firsts={"guestPaid": 13.3, "bossFight": 109.0}, level=3) for _ in range(3)]
        stated, same = compare.differences(a, b)
        self.assertIn("first guest paid 3.5 s later in B (median 9.8 s in A, 13.3 s in B)", stated)
        self.assertIn("first boss fight 31.0 s earlier in B (median 140.0 s in A, 109.0 s in B)", stated)
        self.assertIn("level at the end", same)


if __name__ == "__main__":
    unittest.main()
