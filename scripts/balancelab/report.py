"""report/index.md: what was run, the pacing targets, the differences, the figures."""

import os

from . import targets as pacing


def _cell(row):
    if row is None:
        return "–", "–"
    if not row.values:
        return "–", pacing.NOT_MEASURED
    unit = row.target.unit
    measured = pacing.format_value(row.median, unit)
    if row.low is not None and row.low != row.high:
        measured += f" ({pacing.format_value(row.low, unit)} – {pacing.format_value(row.high, unit)})"
    status = row.status
    if status == pacing.MISSED:
        status = "**missed**"
    elif status == pacing.NOT_REACHED:
        status = f"not reached in {row.not_reached} of {len(row.values)} runs"
    return measured, status


def targets_table(labels, rows_by_label):
    if len(labels) == 1:
        head = "| Target | Player | Aim | Measured: median (range) | Status |"
    else:
        head = "| Target | Player | Aim |" + "".join(f" {label}: median (range) | {label} |" for label in labels)
    rule = "|---|---|---|" + "---|---|" * len(labels)
    lines = [head, rule]
    first = rows_by_label[labels[0]]
    for i, row in enumerate(first):
        cells = []
        for label in labels:
            measured, status = _cell(rows_by_label[label][i])
            cells.append(f" {measured} | {status} |")
        lines.append(f"| {row.target.text} | {row.player} | {pacing.format_target(row.target)} |" + "".join(cells))
    return lines


def boss_lines(labels, players, boss_tables):
    lines = []
    for player in players:
        stages = sorted({s for label in labels for s in boss_tables.get((label, player), {})})
        lines.append(f"**{player} player**")
        lines.append("")
        if not stages:
            lines += ["No boss fights.", ""]
            continue
        head = "| Stage |" + "".join(f" {l}: fights | {l}: won | {l}: s left (mean of wins) |" for l in labels)
        lines += [head, "|---|" + "---|---|---|" * len(labels)]
        for stage in stages:
            cells = ""
            for label in labels:
                row = boss_tables.get((label, player), {}).get(stage)
                if row is None:
                    cells += " – | – | – |"
                    continue
                left = "–" if row["meanSecondsLeft"] is None else f"{row['meanSecondsLeft']:.1f}"
                cells += f" {row['fights']} | {100 * row['winRate']:.0f} % | {left} |"
            lines.append(f"| {stage} |{cells}")
        lines.append("")
    return lines


def failed_lines(results):
    failed = [r for r in results if r["status"] != 0]
    if not failed:
        return ["None: every run ended with status 0.", ""]
    lines = []
    for r in failed:
        job = r["job"]
        status = r["status"] if isinstance(r["status"], str) else f"exit status {r['status']}"
        lines.append(f"### {job.label} · {job.player} · seed {job.seed}: {status}")
        lines.append("")
        if r.get("error"):
            lines += [r["error"], ""]
        lines += ["```", r["logTail"] or "(no log lines)", "```", ""]
    return lines


def write(out, run, rows_by_label, differences, boss_tables, figures, results):
    """run: dict with command, configs {label: path}, players, seeds, minutes, every, wallSeconds."""
    labels = list(run["configs"])
    ok = sum(1 for r in results if r["status"] == 0)
    lines = ["# Balance lab report", ""]
    lines.append(f"`{run['command']}`")
    lines.append("")
    for label, path in run["configs"].items():
        lines.append(f"- Config {label}: `{path}`")
    lines.append(f"- Players: {', '.join(run['players'])}; seeds: {run['seedsText']} ({len(run['seeds'])} per player)")
    lines.append(f"- {run['minutes']:g} minutes of game time per run, a timeline line every {run['every']:g} s")
    lines.append(f"- {len(results)} runs, {ok} succeeded, {len(results) - ok} failed; "
                 f"{run['wallSeconds']:.1f} s of wall time on {run['jobs']} processes")
    lines.append("")
    lines.append("## Pacing targets")
    lines.append("")
    lines.append("The targets of docs/balance.md. A target passes when every run meets it; \"not reached\" "
                 "means some runs ended before the event, so make the runs longer.")
    if ok < len(results):
        lines.append("")
        lines.append(f"{len(results) - ok} failed runs are left out of every figure below; "
                     "they are listed at the end.")
    lines.append("")
    lines += targets_table(labels, rows_by_label)
    lines.append("")
    if differences is not None:
        lines += ["## Differences between A and B", ""]
        for player, (stated, same) in differences.items():
            lines.append(f"**{player} player**")
            lines.append("")
            lines += [f"- {text}" for text in stated] or ["- no difference in the medians"]
            if same:
                lines.append(f"- the same: {', '.join(same)}")
            lines.append("")
    lines += ["## Stage index over time", "",
              "Median over the seeds, with the band where the middle 80 % of the runs are.", "",
              f"![Stage index over time]({figures['stage']})", ""]
    lines += ["## Soft currency and level over time", "",
              "Soft currency held (the greedy player spends it as soon as it can), earned in total, and the level.",
              "", f"![Soft currency and level]({figures['economy']})", ""]
    lines += ["## Boss fights by stage", "",
              "Share of fights won and the seconds left on the clock when the boss was beaten.", "",
              f"![Boss fights]({figures['bosses']})", ""]
    lines += boss_lines(labels, run["players"], boss_tables)
    lines += ["## Lowest chef health by stage", "",
              "The lowest the chef's health fell during each stage, in percent of its full health.", "",
              f"![Lowest chef health]({figures['health']})", ""]
    lines += ["## Failed runs", ""]
    lines += failed_lines(results)
    path = os.path.join(out, "index.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines).rstrip() + "\n")
    return path
