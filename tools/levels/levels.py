#!/usr/bin/python3
"""Makes, measures and shows the levels. See docs/levels.md."""

import argparse
import os
import sys
import tempfile
from pathlib import Path

from designer import ROOT, measurement, pictures  # first, since it puts the content compiler on the path
from compiler.source import SourceError
from designer.level_files import LEVEL_COUNT, read_levels, write_levels
from designer.maker import make_levels
from designer.playtest import Playtest, PlaytestError, default_cache
from designer.tuner import Tuner, TuningError
from designer.workers import for_each_level

REPORT = ROOT / "docs/levels"


def make(playtest: Playtest, arguments: argparse.Namespace) -> int:
    """tune the drawn levels, generate the rest and write the level files"""
    tuner = Tuner(playtest)
    write_levels(make_levels(tuner, arguments.levels, read_levels(), arguments.jobs))
    for rejection, count in tuner.rejections.most_common():
        print(f"{count} times turned down a candidate that {rejection.value}")
    return 0


def measure(playtest: Playtest, arguments: argparse.Namespace) -> int:
    """play the level files on fresh seeds; for all levels, also write the table and the plot"""
    levels = read_levels()

    def measure_one(number: int) -> measurement.Measurement:
        return measurement.measure(playtest, number, levels[number], arguments.seed, arguments.greedy, arguments.random)

    results = list(for_each_level("measuring", measure_one, arguments.levels, arguments.jobs).values())
    if len(results) == LEVEL_COUNT:
        measurement.write_table(results, REPORT / "measured.csv")
        pictures.draw_curve(results, REPORT / "curve.png")
    misses = measurement.find_misses(results)
    print(*measurement.summarise(results), *(f"missed: {miss}" for miss in misses), sep="\n")
    return 1 if misses else 0


def sheet(playtest: Playtest, arguments: argparse.Namespace) -> int:
    """draw a contact sheet of boards with the game's renderer"""
    levels = read_levels()
    with tempfile.TemporaryDirectory() as folder:
        files = {number: Path(folder) / f"{number}.png" for number in arguments.levels}
        for_each_level("drawing", lambda number: playtest.photograph(number, levels[number], files[number]),
                       arguments.levels, arguments.jobs)
        pictures.draw_sheet(files, arguments.out)
    return 0


def level_numbers(text: str) -> list[int]:
    """From `7,20-30,100-800/50`."""
    numbers: set[int] = set()
    for entry in text.split(","):
        span, _, step = entry.partition("/")
        first, _, last = span.partition("-")
        numbers.update(range(int(first), int(last or first) + 1, int(step or 1)))
    if not numbers or min(numbers) < 1 or max(numbers) > LEVEL_COUNT:
        raise ValueError(text)
    return sorted(numbers)


def parse_arguments() -> argparse.Namespace:
    shared = argparse.ArgumentParser(add_help=False)
    shared.add_argument("levels", type=level_numbers, nargs="?", default=f"1-{LEVEL_COUNT}",
                        help="such as 7,20-30 or, for every eighth, 1-800/8 (default: all)")
    shared.add_argument("--playtest", type=Path, default=ROOT / "build/release/bin/playtest", help="the program")
    shared.add_argument("--cache", type=Path, default=default_cache(), help="may be deleted (default: %(default)s)")
    shared.add_argument("--jobs", type=int, default=os.cpu_count(), help="games played at once")

    parser = argparse.ArgumentParser(description=__doc__)
    subparsers = parser.add_subparsers(required=True)
    commands = {}
    for command in (make, measure, sheet):
        commands[command] = subparsers.add_parser(command.__name__, parents=[shared], help=command.__doc__)
        commands[command].set_defaults(command=command)
    commands[measure].add_argument("--greedy", type=int, default=60, help="games a level (default: %(default)s)")
    commands[measure].add_argument("--random", type=int, default=20, help="games a level (default: %(default)s)")
    commands[measure].add_argument("--seed", type=int, default=measurement.FIRST_SEED, help="where the seeds start")
    commands[sheet].add_argument("-o", "--out", type=Path, required=True, help="the picture")
    return parser.parse_args()


def main() -> int:
    arguments = parse_arguments()
    try:
        return arguments.command(Playtest(arguments.playtest, arguments.cache), arguments)
    except (SourceError, PlaytestError, TuningError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
