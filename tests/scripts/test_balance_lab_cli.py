"""The balance lab's command line, end to end, with a stand-in for the game."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import labpath


def lab(*args):
    return subprocess.run([sys.executable, labpath.LAB, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=300)


class BalanceLabCommandLine(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="balance-lab-test-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def config(self, name, fake):
        path = os.path.join(self.dir, name)
        os.makedirs(path)
        with open(os.path.join(path, "fake.json"), "w") as f:
            json.dump(fake, f)
        return path

    def test_two_configs_side_by_side_with_a_failed_run_listed(self):
        a = self.config("a", {})
        b = self.config("b", {"firstPaid": 13.0, "failSeeds": [2]})
        out = os.path.join(self.dir, "report")
        done = lab("run", "--bistro", labpath.FAKE_BISTRO, "--config", a, "--config", b, "--seeds", "1-3",
                   "--minutes", "5", "--jobs", "3", "--out", out)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("12/12 runs, 2 failed", done.stderr)
        with open(os.path.join(out, "index.md"), encoding="utf-8") as f:
            report = f.read()
        self.assertIn("| first guest pays within 15 s | greedy | ≤ 15 s |", report)
        self.assertIn("- first guest paid 3.5 s later in B (median 9.7 s in A, 13.2 s in B)", report)
        self.assertIn("### B · greedy · seed 2: exit status 1", report)
        self.assertIn("[Stage] something broke", report)
        self.assertNotIn("### A ·", report)
        for png in ("stage_index.png", "soft_and_level.png", "boss_fights.png", "chef_health.png"):
            with self.subTest(png):
                self.assertIn(f"]({png})", report)
                with open(os.path.join(out, png), "rb") as f:
                    self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_a_rejected_config_is_told_once_before_any_run(self):
        bad = self.config("bad", {"rejected": "StageData.json: stage 1-1: spawnDelay must be positive"})
        out = os.path.join(self.dir, "report")
        done = lab("run", "--bistro", labpath.FAKE_BISTRO, "--config", bad, "--seeds", "1-4", "--out", out)
        self.assertEqual(done.returncode, 3, done.stderr)
        self.assertEqual(done.stderr.count("spawnDelay must be positive"), 1, done.stderr)
        self.assertIn("rejects config A", done.stderr)
        self.assertNotIn("runs,", done.stderr)
        self.assertFalse(os.path.exists(out))

    def test_bad_command_lines_give_usage_and_status_two(self):
        cases = {"reversed seeds": ["run", "--seeds", "5-1"], "unknown option": ["run", "--fast"],
                 "unknown player": ["targets", "--seeds", "1", "--players", "idle"],
                 "three configs": ["run", "--config", "a", "--config", "b", "--config", "c"],
                 "no command": [], "zero minutes": ["run", "--minutes", "0"],
                 "report in a file": ["run", "--out", labpath.LAB]}
        for name, args in cases.items():
            with self.subTest(name):
                done = lab(*args, "--bistro", labpath.FAKE_BISTRO) if args else lab()
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("usage: balance-lab", done.stderr)


if __name__ == "__main__":
    unittest.main()
