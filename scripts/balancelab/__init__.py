"""The balance lab: many headless runs of the game, a report with plots."""
