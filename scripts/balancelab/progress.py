"""One-line progress bar on the terminal: runs done, runs failed, time left."""

import sys
import time


def _clock(seconds):
    seconds = max(0, int(round(seconds)))
    return f"{seconds // 60}:{seconds % 60:02d}"


class Progress:
    def __init__(self, total, stream=None, width=30):
        self.total = total
        self.done = 0
        self.failed = 0
        self.stream = stream if stream is not None else sys.stderr
        self.width = width
        self.start = time.monotonic()
        self.live = hasattr(self.stream, "isatty") and self.stream.isatty()
        self._last_plain = 0.0

    def line(self, now=None):
        now = time.monotonic() if now is None else now
        elapsed = now - self.start
        filled = self.width * self.done // self.total if self.total else self.width
        bar = "#" * filled + "." * (self.width - filled)
        if self.done == 0:
            left = "time left: estimating"
        elif self.done >= self.total:
            left = f"took {_clock(elapsed)}"
        else:
            left = f"time left ~{_clock(elapsed / self.done * (self.total - self.done))}"
        return f"[{bar}] {self.done}/{self.total} runs, {self.failed} failed, {left}"

    def advance(self, failed):
        self.done += 1
        if failed:
            self.failed += 1
        self.show()

    def show(self):
        if self.live:
            self.stream.write("\r" + self.line() + "\x1b[K")
            self.stream.flush()
        else:
            # Logs get a line every few seconds, not one per run.
            now = time.monotonic()
            if now - self._last_plain >= 5 or self.done >= self.total:
                self._last_plain = now
                self.stream.write(self.line(now) + "\n")
                self.stream.flush()

    def finish(self):
        if self.live:
            self.stream.write("\n")
            self.stream.flush()
