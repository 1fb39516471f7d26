"""The balance lab on the real game (BISTRO_BINARY): what a changed balance does."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import labpath

BINARY = os.environ.get("BISTRO_BINARY")


def lab(*args):
    return subprocess.run([sys.executable, labpath.LAB, *args, "--bistro", BINARY, "--jobs", "4"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=600)


@unittest.skipUnless(BINARY, "BISTRO_BINARY names the game binary (CTest sets it)")
class BalanceLabOnTheGame(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="balance-lab-game-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def changed_config(self, document, change):
        config = os.path.join(self.dir, "config")
        shutil.copytree(os.path.join(labpath.ROOT, "content", "config"), config)
        path = os.path.join(config, document)
        with open(path, encoding="utf-8") as f:
            records = json.load(f)
        change(records)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(records, f, indent=2)
        return config

    def test_a_doubled_first_spawn_delay_pays_the_first_guest_later_in_b(self):
        def double_first_delay(stages):
            first = next(s for s in stages if s["configId"] == "stage_01")
            first["spawnDelay"] *= 2

        slower = self.changed_config("StageData.json", double_first_delay)
        out = os.path.join(self.dir, "report")
        done = lab("run", "--config", os.path.join(labpath.ROOT, "content", "config"), "--config", slower,
                   "--players", "idle", "--seeds", "1-2", "--minutes", "1", "--out", out)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(os.path.join(out, "index.md"), encoding="utf-8") as f:
            report = f.read()
        self.assertRegex(report, r"- first guest paid \d+\.\d s later in B")

    def test_the_targets_check_fails_on_a_balance_made_too_hard(self):
        def hungrier(configs):
            configs[0]["healthDefault"] *= 6

        hard = self.changed_config("StageGuestConfig.json", hungrier)
        done = lab("targets", "--config", hard, "--seeds", "1-2", "--minutes", "1")
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        self.assertRegex(done.stdout, r"\| first guest pays within 15 s \| greedy \| ≤ 15 s \| [^|]+ \| \*\*missed\*\* \|")


if __name__ == "__main__":
    unittest.main()
