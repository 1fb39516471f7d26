"""balance-lab: run the game headless many times and report on its pacing.

Exit status: 0 success; 1 a run failed, a target was missed or something
else went wrong; 2 bad command line; 3 a config folder the game rejects."""

import argparse
import functools
import os
import shlex
import sys
import time

from . import aggregate, compare, plots, report, runs
from . import targets as pacing
from .args import ArgumentError, parse_players, parse_seeds
from .timeline import grid_for

SYSTEM_PYTHON = "/usr/bin/python3"
REEXEC_MARK = "BALANCE_LAB_SYSTEM_PYTHON"


class Usage(Exception):
    pass


def _positive(kind):
    def parse(text):
        try:
            value = kind(text)
        except ValueError:
            raise argparse.ArgumentTypeError(f"\"{text}\" is not a number") from None
        if value <= 0:
            raise argparse.ArgumentTypeError(f"\"{text}\" is not positive")
        return value

    return parse


def _common(parser, seeds, minutes):
    parser.add_argument("--seeds", default=seeds, help=f"seeds as 1-32 or 1,4,7-9 (default {seeds})")
    parser.add_argument("--minutes", type=_positive(float), default=minutes,
                        help=f"game time per run in minutes (default {minutes})")
    parser.add_argument("--every", type=_positive(float), default=5.0,
                        help="seconds of game time between timeline lines (default 5)")
    parser.add_argument("--jobs", type=_positive(int), default=os.cpu_count() or 1,
                        help="runs at once (default: all cores)")
    parser.add_argument("--bistro", metavar="PATH", help="use this game binary instead of building build/release")
    parser.add_argument("--content", metavar="DIR", help="content root (default: the repository's content/)")
    parser.add_argument("--timeout", type=_positive(float), default=600.0,
                        help="wall seconds after which a run is stopped and counted as failed (default 600)")


def make_parser():
    parser = argparse.ArgumentParser(prog="balance-lab",
                                     description="Runs the game headless many times and reports on its pacing.")
    sub = parser.add_subparsers(dest="command", required=True, metavar="{run,targets}")
    run = sub.add_parser("run", help="many runs of one or two balance folders, a report with plots")
    run.add_argument("--config", metavar="DIR", action="append",
                     help="balance folder; give it twice to compare A and B (default: content/config)")
    run.add_argument("--players", default="greedy,idle", help="who plays: greedy, idle or both (default both)")
    run.add_argument("--out", metavar="DIR", default="report", help="report folder (default report/)")
    _common(run, "1-32", 30.0)
    check = sub.add_parser("targets", help="check the pacing targets on the default balance; fails when one is missed")
    check.add_argument("--config", metavar="DIR", help="balance folder (default: content/config)")
    _common(check, "1-4", 15.0)
    return parser, {"run": run, "targets": check}


def ensure_matplotlib(argv):
    """The plots need Debian's matplotlib; an interpreter without it hands over to the system one."""
    try:
        import matplotlib  # noqa: F401

        return True
    except ImportError:
        pass
    if (os.environ.get(REEXEC_MARK) is None and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)
            and os.access(SYSTEM_PYTHON, os.X_OK)):
        os.environ[REEXEC_MARK] = "1"
        script = os.path.join(runs.repo_root(), "scripts", "balance-lab")
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, script] + list(argv))
    return False


def _binary(args, root, stream):
    if args.bistro:
        if not os.access(args.bistro, os.X_OK):
            raise Usage(f"--bistro {args.bistro}: not an executable file")
        return os.path.abspath(args.bistro)
    return runs.build(root, stream)


def _check_configs(binary, content, configs, stream):
    """0 when the game starts with every folder; else each problem is told once and
    the status is 3 for a rejected balance, 1 for any other failure."""
    status = 0
    for label, path in configs.items():
        problem = runs.check_config(binary, content, path)
        if problem is None:
            continue
        code, message = problem
        if code == 3:
            stream.write(f"balance-lab: the game rejects config {label} ({path}):\n{message}\n")
            status = 3
        else:
            stream.write(f"balance-lab: the game does not start with config {label} ({path}), "
                         f"status {code}:\n{message}\n")
            status = status or 1
    return status


def _check_out(out):
    """Before any run: the report folder is a folder, or can be made."""
    if os.path.exists(out) and not os.path.isdir(out):
        raise Usage(f"--out {out}: not a folder")
    existing = os.path.abspath(out)
    while not os.path.exists(existing):
        existing = os.path.dirname(existing)
    if not os.path.isdir(existing) or not os.access(existing, os.W_OK | os.X_OK):
        raise Usage(f"--out {out}: cannot write there")


def _jobs(configs, players, seeds, minutes, every):
    return [runs.Job(label, path, player, seed, minutes, every)
            for label, path in configs.items() for player in players for seed in seeds]


def _display_path(path, root):
    absolute = os.path.abspath(path)
    relative = os.path.relpath(absolute, root)
    return relative if not relative.startswith("..") else absolute


def _simulate(args, configs, players, seeds, root, stream):
    """Builds, checks the configs, runs every job: (status, results, wall seconds of the runs)."""
    binary = _binary(args, root, stream)
    content = os.path.abspath(args.content or os.path.join(root, "content"))
    status = _check_configs(binary, content, configs, stream)
    if status != 0:
        return status, None, 0.0
    grid = grid_for(args.minutes, args.every)
    start = time.monotonic()
    results = runs.run_all(_jobs(configs, players, seeds, args.minutes, args.every), binary, content, args.jobs,
                           args.timeout, functools.partial(aggregate.reduce_result, grid), stream)
    return 0, results, time.monotonic() - start


def _rows_by_label(configs, results):
    groups = aggregate.group(results)
    rows = {}
    for label in configs:
        by_player = {player: [r["summary"] for r in found] for (l, player), found in groups.items() if l == label}
        rows[label] = pacing.evaluate(by_player)
    return rows


def command_run(args, argv, root, stream):
    default = [os.path.join(root, "content", "config")]
    configs = {label: os.path.abspath(path) for label, path in zip("AB", args.config or default)}
    players = parse_players(args.players)
    seeds = parse_seeds(args.seeds)
    _check_out(args.out)
    if not ensure_matplotlib(argv):
        stream.write("balance-lab: the plots need matplotlib: apt-get install python3-matplotlib "
                     "(scripts/install-deps.sh installs it)\n")
        return 1
    start = time.monotonic()
    status, results, _ = _simulate(args, configs, players, seeds, root, stream)
    if status != 0:
        return status
    run = {"command": "scripts/balance-lab " + shlex.join(argv),
           "configs": {label: _display_path(path, root) for label, path in configs.items()},
           "players": players, "seeds": seeds, "seedsText": args.seeds, "minutes": args.minutes,
           "every": args.every, "jobs": args.jobs}
    path = _write_report(args, run, configs, results, start)
    failed = sum(1 for r in results if r["status"] != 0)
    stream.write(f"balance-lab: wrote {path}\n")
    if failed:
        stream.write(f"balance-lab: {failed} of {len(results)} runs failed; the report lists them\n")
        return 1
    return 0


def _write_report(args, run, configs, results, start):
    os.makedirs(args.out, exist_ok=True)
    groups = aggregate.group(results)
    labels = list(configs)
    bands = {key: {name: aggregate.series_band(found, name) for name in aggregate.SERIES}
             for key, found in groups.items()}
    boss_tables = {key: aggregate.boss_table(found) for key, found in groups.items()}
    health_tables = {key: aggregate.lowest_health_table(found) for key, found in groups.items()}
    figures = plots.draw_all(args.out, grid_for(args.minutes, args.every), labels, run["players"], bands,
                             boss_tables, health_tables, args.jobs)
    differences = None
    if len(labels) == 2:
        differences = {player: compare.differences([r["summary"] for r in groups.get(("A", player), [])],
                                                   [r["summary"] for r in groups.get(("B", player), [])])
                       for player in run["players"]}
    run["wallSeconds"] = time.monotonic() - start
    return report.write(args.out, run, _rows_by_label(configs, results), differences, boss_tables, figures,
                        results)


def command_targets(args, root, stream, out):
    configs = {"A": os.path.abspath(args.config or os.path.join(root, "content", "config"))}
    seeds = parse_seeds(args.seeds)
    status, results, wall = _simulate(args, configs, ["greedy", "idle"], seeds, root, stream)
    if status != 0:
        return status
    rows = _rows_by_label(configs, results)["A"]
    for line in report.targets_table(["A"], {"A": rows}):
        out.write(line + "\n")
    failed = [r for r in results if r["status"] != 0]
    for r in failed:
        job = r["job"]
        stream.write(f"balance-lab: run {job.player} seed {job.seed} failed ({r['status']}):\n{r['logTail']}\n")
    bad = [row for row in rows if row.status != pacing.PASSED]
    out.write(f"{len(rows) - len(bad)} of {len(rows)} targets passed in {wall:.1f} s\n")
    return 1 if bad or failed else 0


def main(argv, stream=None, out=None):
    stream = stream or sys.stderr
    out = out or sys.stdout
    parser, subparsers = make_parser()
    args, extra = parser.parse_known_args(argv)
    if extra:
        subparsers[args.command].error(f"unrecognized arguments: {' '.join(extra)}")
    root = runs.repo_root()
    try:
        if args.command == "run":
            if args.config and len(args.config) > 2:
                raise Usage("--config is given once, or twice to compare two folders")
            return command_run(args, argv, root, stream)
        return command_targets(args, root, stream, out)
    except (ArgumentError, Usage) as e:
        subparsers[args.command].print_usage(stream)
        stream.write(f"balance-lab {args.command}: error: {e}\n")
        return 2
    except (runs.BuildError, OSError) as e:
        stream.write(f"balance-lab: {e}\n")
        return 1
    except KeyboardInterrupt:
        stream.write("\nbalance-lab: stopped\n")
        return 130
