"""What must hold of the committed levels, short of playing them."""

import csv
import unittest
from collections import Counter
from dataclasses import replace

import designer_path  # noqa: F401

from designer import ROOT
from designer.codes import KIND_OF, KINDS
from designer.drawings import read_drawn_levels
from designer.flaws import SLIDING_LEVELS, find_flaws
from designer.level_files import LEVEL_COUNT, read_levels
from designer.tuner import BUDGETS

LEVELS = read_levels()


class LevelFiles(unittest.TestCase):
    def test_every_level_is_sound(self) -> None:
        self.assertEqual(list(LEVELS), list(range(1, LEVEL_COUNT + 1)))
        for number, level in LEVELS.items():
            self.assertEqual(find_flaws(number, level), [], number)
            self.assertIn(level.moves, BUDGETS, number)

    def test_the_files_are_up_to_date_with_the_drawings_and_the_measurements(self) -> None:
        drawn = read_drawn_levels()
        self.assertLessEqual({*range(1, 21), *SLIDING_LEVELS, *(kind.level for kind in KINDS)}, set(drawn))
        for number, level in drawn.items():
            self.assertEqual(replace(LEVELS[number], moves=0), level, number)
        with (ROOT / "docs/levels/measured.csv").open() as table:
            measured = {int(row["level"]): int(row["moves"]) for row in csv.DictReader(table)}
        self.assertEqual(measured, {number: level.moves for number, level in LEVELS.items()})

    def test_no_layout_comes_twice_and_neighbours_differ(self) -> None:
        self.assertEqual(len({level.layout() for level in LEVELS.values()}), LEVEL_COUNT)
        for number in range(2, LEVEL_COUNT + 1):
            before, level = LEVELS[number - 1], LEVELS[number]
            self.assertNotEqual((set(before.tiles), set(before.goals)), (set(level.tiles), set(level.goals)), number)

    def test_every_kind_is_in_real_use(self) -> None:
        uses = Counter(kind for level in LEVELS.values() for kind in {KIND_OF[word].name for word in level.words()})
        uses["chutes"] = sum(bool(level.chutes) for level in LEVELS.values())
        self.assertEqual([name for name in ("chutes", *(kind.name for kind in KINDS)) if uses[name] < 8], [])
