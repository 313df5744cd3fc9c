"""Draws, generates, tunes and measures the levels. See docs/levels.md."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SOURCES = ROOT / "tools/levels/sources"

# The sources are read with the content compiler's YAML reader, which reports a mistake with its place.
sys.path.append(str(ROOT / "tools/content"))
