"""Parsing of the command line's lists: seeds and players."""

PLAYERS = ("greedy", "idle")


class ArgumentError(ValueError):
    pass


def parse_seeds(text):
    """'1-32', '7', '1,3,5-8' -> sorted unique seeds."""
    seeds = set()
    for part in text.split(","):
        part = part.strip()
        if not part:
            raise ArgumentError(f"empty seed in \"{text}\"")
        first, dash, last = part.partition("-")
        try:
            lo = int(first)
            hi = int(last) if dash else lo
        except ValueError:
            raise ArgumentError(f"\"{part}\" is not a seed or a range of seeds like 1-32") from None
        if lo < 0 or hi < 0:
            raise ArgumentError(f"seeds are not negative: \"{part}\"")
        if hi < lo:
            raise ArgumentError(f"the range \"{part}\" ends before it starts")
        if hi > 2**32 - 1:
            raise ArgumentError(f"seeds are 32-bit: \"{part}\"")
        if hi - lo >= 10000:
            raise ArgumentError(f"the range \"{part}\" holds more than 10000 seeds")
        seeds.update(range(lo, hi + 1))
    return sorted(seeds)


def parse_players(text):
    players = []
    for name in text.split(","):
        name = name.strip()
        if name not in PLAYERS:
            raise ArgumentError(f"unknown player \"{name}\" (players: {', '.join(PLAYERS)})")
        if name not in players:
            players.append(name)
    return players
