"""From a drawing to a record, and the mistakes that a drawing is refused for."""

import tempfile
import unittest
from pathlib import Path

import designer_path  # noqa: F401

from compiler.source import SourceError
from designer.drawings import read_drawn_levels
from designer.level import Level


def read(board: str, number: int = 200, goals: str = "r: 5", key: str = "", more: str = "") -> Level:
    """The rows of the board are parted by "/"."""
    rows = "".join(f"    {row.strip()}\n" for row in board.split("/"))
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "drawn.yaml"
        lines = (f"{number}:", "falling: r*2 b", f"goals: {{{goals}}}", f"key: {{{key}}}", more, f"board: |\n{rows}")
        file.write_text("\n  ".join(lines))
        return read_drawn_levels(file)[number]


class Drawings(unittest.TestCase):
    def test_a_drawing_becomes_the_record_that_the_game_reads(self) -> None:
        level = read("r r T / M M - / M M .", goals="milk: 10, b: 7", key="M: milk, T: b+web+countdown",
                     more="chutes: {3: seed2}")
        record = level.to_record()

        self.assertEqual(record["boardSize"], [4, 4, 3, 3])
        self.assertEqual(record["fallingBox"], [1101, 1101, 1104])
        self.assertEqual((record["target"]["targetBoxID"], record["target"]["targetBoxCount"]), ([2110, 1104], [10, 7]))
        self.assertEqual(record["topHoleBox"]["topHole"], [0, 0, 0, 0, 0, 1912, 0, 0, 0])
        self.assertEqual({index: cell["boxID"] for index, cell in enumerate(record["candyBox"]) if cell["boxID"]},
                         {30: 1101, 31: 1101, 32: 1104, 39: 2110, 40: 2110, 48: 2101, 49: 2110, 50: 1001})
        self.assertEqual(record["candyBox"][32], {"boxID": 1104, "r1": 1603, "r2": 1602})
        self.assertEqual(Level.from_record(record), level)

    def test_mistakes_are_told_with_their_place(self) -> None:
        cases = {
            "'Z' stands for nothing": dict(board="r r Z"),
            "rows of one length": dict(board="r r / r"),
            "nothing is called 'crate6'": dict(board="r r C", key="C: crate6"),
            "ice is not introduced before level 88": dict(board="r r I", key="I: ice", number=87),
            "1 of soda cannot be a goal": dict(board="r r S", key="S: soda", goals="soda: 1"),
            "holds 1 of crate, not 2": dict(board="r r C", key="C: crate3", goals="crate: 2"),
            "holds 0 of g, not 2": dict(board="r r", goals="g: 2"),
            "without a group": dict(board="r b r"),
            "milk must be drawn two by two": dict(board="r r / M M", key="M: milk"),
            "kiwi must be drawn two by two, and only once": dict(board="r r r r / K K K K / K K K K", key="K: kiwi"),
            "kiwi in column 1 cannot reach": dict(board="K K / K K / - r / r r", key="K: kiwi"),
            "bear in column 2 cannot reach": dict(board="r A / r B", key="A: bear, B: bone"),
            "bear in column 1 cannot reach": dict(board="A r / r r", key="A: bear", number=30),
        }
        for message, arguments in cases.items():
            with self.subTest(message), self.assertRaisesRegex(SourceError, f"drawn.yaml:.*{message}"):
                read(**arguments)
