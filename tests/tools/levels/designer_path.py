"""Importing this lets a test import the level designer."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "levels"))

import designer  # noqa: E402, F401
