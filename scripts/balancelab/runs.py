"""Building the game, checking configs, and running many headless runs at once."""

import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import dataclass

from . import timeline
from .progress import Progress

LOG_TAIL_LINES = 20


@dataclass(frozen=True)
class Job:
    label: str        # "A", "B"
    config: str       # balance folder
    player: str
    seed: int
    minutes: float
    every: float


class BuildError(RuntimeError):
    pass


def repo_root():
    return os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))


def default_binary(root):
    return os.path.join(root, "build", "release", "src", "app", "bistro")


def build(root, stream):
    """Configures (once) and builds the release binary; quick when it is up to date."""
    if shutil.which("cmake") is None:
        raise BuildError("cmake is not installed (scripts/install-deps.sh installs it)")
    steps = []
    if not os.path.isfile(os.path.join(root, "build", "release", "CMakeCache.txt")):
        steps.append(["cmake", "--preset", "release"])
        stream.write("balance-lab: building bistro in build/release; the first build takes a few minutes\n")
    else:
        stream.write("balance-lab: bringing build/release up to date\n")
    steps.append(["cmake", "--build", "--preset", "release", "--target", "bistro"])
    stream.flush()
    for step in steps:
        done = subprocess.run(step, cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            tail = "\n".join(done.stdout.splitlines()[-LOG_TAIL_LINES:])
            raise BuildError(f"{' '.join(step)} failed with status {done.returncode}:\n{tail}")
    return default_binary(root)


def base_command(binary, content, config, data_dir):
    return [binary, "--headless", "--quiet", "--content", content, "--config", config, "--data-dir", data_dir]


def check_config(binary, content, config):
    """None when the game accepts the balance folder, else (status, the game's own message)."""
    with tempfile.TemporaryDirectory(prefix="balance-lab-check-") as data:
        command = base_command(binary, content, config, data) + ["--seconds", "0.05"]
        try:
            done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
        except subprocess.TimeoutExpired:
            return 1, "the check run did not end within 120 s"
    if done.returncode == 0:
        return None
    return done.returncode, done.stdout.strip()


def tail(text, lines=LOG_TAIL_LINES):
    return "\n".join(text.splitlines()[-lines:])


def run_job(job, binary, content, scratch, timeout):
    """Runs one job; a picklable result with the summary and the resampled timeline."""
    work = tempfile.mkdtemp(prefix=f"{job.label}-{job.player}-{job.seed}-", dir=scratch)
    summary_path = os.path.join(work, "summary.json")
    timeline_path = os.path.join(work, "timeline.jsonl")
    log_path = os.path.join(work, "log.txt")
    command = base_command(binary, content, job.config, os.path.join(work, "data")) + [
        "--seconds", f"{job.minutes * 60:g}", "--seed", str(job.seed), "--player", job.player,
        "--summary", summary_path, "--timeline", timeline_path, "--timeline-every", f"{job.every:g}",
        "--log-file", log_path]
    result = {"job": job, "status": None, "error": None, "logTail": "", "summary": None, "lines": None}
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=timeout)
        result["status"] = done.returncode
        output = done.stdout
    except subprocess.TimeoutExpired as e:
        result["status"] = "timed out"
        output = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
    except OSError as e:
        result["status"] = "did not start"
        output = str(e)
    try:
        if result["status"] == 0:
            result.update(read_outputs(summary_path, timeline_path))
    except (OSError, ValueError) as e:
        result["status"] = "unreadable output"
        result["error"] = str(e)
    if result["status"] != 0:
        result["logTail"] = failure_tail(log_path, output)
    shutil.rmtree(work, ignore_errors=True)
    return result


def read_outputs(summary_path, timeline_path):
    import json

    with open(summary_path, encoding="utf-8") as f:
        summary = json.load(f)
    with open(timeline_path, encoding="utf-8") as f:
        lines = timeline.parse(f.read(), os.path.basename(timeline_path))
    return {"summary": summary, "lines": lines}


def failure_tail(log_path, output):
    text = ""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        pass
    # The program's own messages (command line, balance) reach only its output.
    if output.strip():
        text = (text + "\n" + output) if text else output
    return tail(text.strip())


def run_all(jobs, binary, content, workers, timeout, reduce, stream):
    """Runs every job on `workers` processes; `reduce(result)` runs in the worker
    so that only small results travel back. Results come back in job order."""
    progress = Progress(len(jobs), stream)
    progress.show()
    results = [None] * len(jobs)
    with tempfile.TemporaryDirectory(prefix="balance-lab-") as scratch:
        with ProcessPoolExecutor(max_workers=workers) as pool:
            futures = {pool.submit(_run_and_reduce, job, binary, content, scratch, timeout, reduce): i
                       for i, job in enumerate(jobs)}
            for future in as_completed(futures):
                result = future.result()
                results[futures[future]] = result
                progress.advance(result["status"] != 0)
    progress.finish()
    return results


def _run_and_reduce(job, binary, content, scratch, timeout, reduce):
    return reduce(run_job(job, binary, content, scratch, timeout))
