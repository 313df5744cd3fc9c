"""The eight level files."""

import json
from pathlib import Path
from typing import Mapping

from designer import ROOT
from designer.level import Level

LEVEL_COUNT = 800
LEVELS_PER_FILE = 100
FOLDER = ROOT / "content/levels"

_BLOCKS = [range(first, first + LEVELS_PER_FILE) for first in range(1, LEVEL_COUNT, LEVELS_PER_FILE)]


def read_levels(folder: Path = FOLDER) -> dict[int, Level]:
    """By number; a missing file or an empty record gives none."""
    return {number: Level.from_record(record)
            for block in _BLOCKS if _file(folder, block).exists()
            for number, record in zip(block, json.loads(_file(folder, block).read_text())) if record}


def write_levels(levels: Mapping[int, Level], folder: Path = FOLDER) -> None:
    """One level to a line. A level that is not given gets an empty record, so that the others keep their numbers."""
    folder.mkdir(parents=True, exist_ok=True)
    for block in _BLOCKS:
        records = (levels[number].to_record() if number in levels else {} for number in block)
        lines = ",\n".join(json.dumps(record, separators=(",", ":")) for record in records)
        _file(folder, block).write_text(f"[\n{lines}\n]\n")


def _file(folder: Path, block: range) -> Path:
    return folder / f"level-{block[0]}-{block[-1]}.json"
