"""Writes level files of random boards that mix every kind of piece, for the playtest driver to shake.

The boards are not meant to be fair or even winnable: they are meant to bring things together that no
designer would.
"""

import argparse
import json
import random
from pathlib import Path

SIDE = 9
LEVELS_PER_FILE = 100
LEVEL_COUNT = 800
COLOURS = 6

EMPTY = 1001
CANDY, GEM_CANDY = 1101, 1201
BUBBLE, WEB, COUNTDOWN = 1601, 1602, 1603
BIG_BOX, BIG_BOX_PART, COLOURED_BIG_BOX, COLOURED_BIG_BOX_PART = 2101, 2110, 2220, 2210


def run(first: int, count: int = 1) -> list[int]:
    """The codes of one kind."""
    return list(range(first, first + count))


FRUITS = run(2102, 4)
SPECIAL_PIECES = [run(1401, 2), run(1403), run(1411, COLOURS)]
# Insects, stones, hedgehogs, animals, jars, seeds, mushrooms, shells, soda bottles.
FALLING = [
    run(1121), run(1123, 2), run(1125), run(1501, 4), run(1901, COLOURS), run(1911, 2), run(1941, COLOURS),
    run(1951, 2), run(1971),
]
# Ice, three kinds of box, snowmen, black holes, two kinds of bone.
FIXED = [
    run(1122), run(1141, 5), run(1146, COLOURS), run(1161), run(1505), run(1921), run(1931), run(1961, COLOURS),
]
KINDS = FALLING + FIXED + SPECIAL_PIECES + [run(GEM_CANDY, COLOURS), run(EMPTY), run(0)]
DROPS = FALLING + SPECIAL_PIECES + [run(GEM_CANDY, COLOURS), run(COUNTDOWN), run(1702, 2)]
GOALS = [1121, 1122, 1123, 1125, 1141, 1501, 1601, 1602, 1701, 1702, 1703, 1706, 1708, 1931, 1951, 2102, 2110]
LAYERS = [(BUBBLE, 0), (WEB, 0), (0, WEB), (BUBBLE, WEB), (COUNTDOWN, 0), (COUNTDOWN, BUBBLE), (COUNTDOWN, WEB)]

Cell = tuple[int, int]


def place_large_pieces(rng: random.Random, codes: dict[Cell, int]) -> None:
    """Puts big boxes and fruit on some squares of four cells. Rows count from the top."""
    free = set(codes)
    for fruit in rng.sample(FRUITS, rng.choice([0, 0, 1, 2, 4])):
        x, y = rng.choice(sorted(free)) if free else (0, 0)
        square = [(x, y), (x + 1, y), (x, y - 1), (x + 1, y - 1)]
        if not free.issuperset(square):
            continue
        free.difference_update(square)
        colour = rng.randrange(COLOURS)
        main, part = rng.choice([
            (fruit, fruit),
            (BIG_BOX, BIG_BOX_PART),
            (COLOURED_BIG_BOX + colour, COLOURED_BIG_BOX_PART + colour),
        ])
        codes.update({cell: part for cell in square} | {(x, y): main})


def make_cells(rng: random.Random, width: int, height: int, candies: list[int]) -> list[dict[str, int]]:
    """The whole grid, with the board in its top-left corner."""
    kinds = rng.sample(KINDS, rng.choice([2, 4, 8, len(KINDS)])) + rng.choice([[], SPECIAL_PIECES])
    clutter = rng.choice([0.1, 0.25, 0.5])
    cover = rng.choice([0, 0.1, 0.3])
    codes = {
        (x, y): rng.choice(rng.choice(kinds) if rng.random() < clutter else candies)
        for x in range(width)
        for y in range(height)
    }
    place_large_pieces(rng, codes)

    def record(code: int) -> dict[str, int]:
        first, second = rng.choice(LAYERS) if code != 0 and rng.random() < cover else (0, 0)
        return {"boxID": code, "r1": first, "r2": second}

    return [record(codes.get((x, y), 0)) for y in range(SIDE) for x in range(SIDE)]


def make_level(rng: random.Random) -> dict:
    """One record. Its first goal is mostly out of reach, so that games last."""
    width, height = (rng.choice([3, 5, 6, 7, 8, 9, 9, 9]) for _ in range(2))
    candies = rng.sample(run(CANDY, COLOURS), rng.choice([2, 3, 3, 4, 5]))
    drops = [rng.choice(kind) for kind in rng.sample(DROPS, rng.choice([0, 1, 3]))]
    goals = [candies[0], *rng.sample(GOALS, rng.randrange(4))]
    return {
        "boardSize": [1, 1, width, height],
        "fallingBox": candies * 4 + drops,
        "topHoleBox": {"topHole": [rng.choice(rng.choice(DROPS)) if rng.random() < 0.05 else 0 for _ in range(SIDE)]},
        "target": {
            "targetBoxID": goals,
            "targetBoxCount": [rng.choice([20, 200, 900])] + [rng.randint(1, 5) for _ in goals[1:]],
            "moveCount": rng.choice([10, 20, 35]),
            "time": 0,
        },
        "candyBox": make_cells(rng, width, height, candies),
    }


def main() -> None:
    """Writes all eight files."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the folder to give playtest as --assets")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    rng = random.Random(arguments.seed)
    folder = arguments.out / "data"
    folder.mkdir(parents=True, exist_ok=True)
    for first in range(1, LEVEL_COUNT, LEVELS_PER_FILE):
        levels = [make_level(rng) for _ in range(LEVELS_PER_FILE)]
        (folder / f"level-{first}-{first + LEVELS_PER_FILE - 1}.json").write_text(json.dumps(levels))


if __name__ == "__main__":
    main()
