"""The report's figures (matplotlib, drawn off-screen)."""

import math
import os

COLOURS = {"A": "#1f77b4", "B": "#d95f02"}
DPI = 90


def _pyplot():
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    return plt


def _nan(values):
    return [math.nan if v is None else v for v in values]


def _grid(plt, rows, players, height=3.4):
    fig, axes = plt.subplots(rows, len(players), figsize=(6.2 * len(players), height * rows), squeeze=False,
                             sharex="row")
    return fig, axes


def _band(ax, minutes, band, colour, label):
    low, mid, high = (_nan(v) for v in band)
    ax.fill_between(minutes, low, high, color=colour, alpha=0.18, linewidth=0,
                    label=f"{label}: 10th–90th percentile")
    ax.plot(minutes, mid, color=colour, linewidth=2, label=f"{label}: median")


def _legend(fig, axes):
    """One legend for the figure, above the plots: the same keys in every panel."""
    handles, labels = [], []
    for ax in axes.flat:
        for handle, label in zip(*ax.get_legend_handles_labels()):
            if label not in labels:
                handles.append(handle)
                labels.append(label)
    if handles:
        fig.legend(handles, labels, loc="upper center", ncol=min(4, len(labels)), frameon=False)


def _save(fig, out, name, legend_room=0.0):
    fig.tight_layout(rect=(0, 0, 1, 1 - legend_room))
    path = os.path.join(out, name)
    fig.savefig(path, dpi=DPI)
    return name


def over_time(plt, out, name, grid, panels, labels, players, bands):
    """panels: [(series name, y label)]; bands[(label, player)][series] = (low, mid, high)."""
    minutes = [t / 60.0 for t in grid]
    fig, axes = _grid(plt, len(panels), players)
    for row, (series, ylabel) in enumerate(panels):
        for col, player in enumerate(players):
            ax = axes[row][col]
            for label in labels:
                band = bands.get((label, player), {}).get(series)
                if band and band[1]:
                    _band(ax, minutes, band, COLOURS[label], label)
            ax.set_title(f"{ylabel[0].upper() + ylabel[1:]} — {player} player")
            ax.set_xlabel("game time (minutes)")
            ax.set_ylabel(ylabel)
            ax.grid(True, alpha=0.3)
            if series in ("stageIndex", "level"):
                ax.yaxis.get_major_locator().set_params(integer=True)
    _legend(fig, axes)
    saved = _save(fig, out, name, 0.5 / (3.4 * len(panels)))
    plt.close(fig)
    return saved


def boss_fights(plt, out, labels, players, tables):
    """tables[(label, player)] = boss_table(); bars by stage index, one colour per config."""
    fig, axes = _grid(plt, 2, players)
    width = 0.8 / max(1, len(labels))
    for col, player in enumerate(players):
        top, bottom = axes[0][col], axes[1][col]
        for i, label in enumerate(labels):
            table = tables.get((label, player), {})
            stages = sorted(table)
            xs = [s - 0.4 + width * (i + 0.5) for s in stages]
            rates = [100 * table[s]["winRate"] for s in stages]
            # The outline is every fight, the filled part the fights won: a 0 % stage still shows.
            outlines = top.bar(xs, [100] * len(xs), width, fill=False, edgecolor=COLOURS[label], linewidth=1)
            top.bar(xs, rates, width, color=COLOURS[label], label=f"{label}: won")
            for bar, s in zip(outlines, stages):
                top.annotate(f"{table[s]['fights']}", (bar.get_x() + bar.get_width() / 2, 100),
                             ha="center", va="bottom", fontsize=7)
            left = [table[s]["meanSecondsLeft"] for s in stages]
            bottom.bar(xs, [0 if v is None else v for v in left], width, color=COLOURS[label],
                       label=f"{label}: won")
        top.set_title(f"Boss fights won (%) — {player} player; above: fights")
        top.set_ylim(0, 112)
        bottom.set_title(f"Seconds left when the boss was beaten (mean) — {player} player")
        for ax in (top, bottom):
            ax.set_xlabel("stage index")
            ax.xaxis.get_major_locator().set_params(integer=True)
            ax.grid(True, axis="y", alpha=0.3)
        top.set_ylabel("won (%)")
        bottom.set_ylabel("seconds left")
    _legend(fig, axes)
    saved = _save(fig, out, "boss_fights.png", 0.5 / 6.8)
    plt.close(fig)
    return saved


def chef_health(plt, out, labels, players, tables):
    """tables[(label, player)] = lowest_health_table()."""
    fig, axes = _grid(plt, 1, players)
    for col, player in enumerate(players):
        ax = axes[0][col]
        for label in labels:
            table = tables.get((label, player), {})
            stages = sorted(table)
            if not stages:
                continue
            low = [table[s][0] for s in stages]
            mid = [table[s][1] for s in stages]
            high = [table[s][2] for s in stages]
            colour = COLOURS[label]
            ax.fill_between(stages, low, high, color=colour, alpha=0.18, linewidth=0,
                            label=f"{label}: 10th–90th percentile")
            ax.plot(stages, mid, color=colour, marker="o", linewidth=2, label=f"{label}: median")
            most = max(table[s][3] for s in stages)
            for s, m in zip(stages, mid):
                # Stages that only some runs reached say how many.
                if table[s][3] < most:
                    ax.annotate(f"{table[s][3]} runs", (s, m), textcoords="offset points", xytext=(0, 6),
                                ha="center", fontsize=7, color=colour)
        ax.set_title(f"Lowest chef health in the stage — {player} player")
        ax.set_xlabel("stage index")
        ax.set_ylabel("lowest health (% of full)")
        ax.set_ylim(0, 112)
        ax.xaxis.get_major_locator().set_params(integer=True)
        ax.grid(True, alpha=0.3)
    _legend(fig, axes)
    saved = _save(fig, out, "chef_health.png", 0.5 / 3.4)
    plt.close(fig)
    return saved


def _draw(kind, out, grid, labels, players, bands, boss_tables, health_tables):
    plt = _pyplot()
    if kind == "stage":
        return over_time(plt, out, "stage_index.png", grid, [("stageIndex", "stage index")], labels, players, bands)
    if kind == "economy":
        return over_time(plt, out, "soft_and_level.png", grid,
                         [("soft", "soft currency held"), ("softEarned", "soft currency earned so far"),
                          ("level", "level")], labels, players, bands)
    if kind == "bosses":
        return boss_fights(plt, out, labels, players, boss_tables)
    return chef_health(plt, out, labels, players, health_tables)


FIGURES = ("stage", "economy", "bosses", "health")


def draw_all(out, grid, labels, players, bands, boss_tables, health_tables, workers=4):
    """Writes every figure into `out`, each in its own process; returns {figure key: file name}."""
    from concurrent.futures import ProcessPoolExecutor

    arguments = (out, grid, labels, players, bands, boss_tables, health_tables)
    with ProcessPoolExecutor(max_workers=max(1, min(workers, len(FIGURES)))) as pool:
        futures = {kind: pool.submit(_draw, kind, *arguments) for kind in FIGURES}
        return {kind: future.result() for kind, future in futures.items()}
