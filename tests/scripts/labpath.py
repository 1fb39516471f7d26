"""Puts scripts/ on the import path of the balance lab's tests."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPTS = os.path.join(ROOT, "scripts")
LAB = os.path.join(SCRIPTS, "balance-lab")
FAKE_BISTRO = os.path.join(ROOT, "tests", "scripts", "fake_bistro")
if SCRIPTS not in sys.path:
    sys.path.insert(0, SCRIPTS)
