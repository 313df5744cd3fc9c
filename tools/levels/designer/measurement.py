"""Plays the finished levels on seeds that tuning never sees, and holds the results against the targets."""

import csv
from dataclasses import astuple, dataclass, fields
from pathlib import Path
from statistics import mean
from typing import Iterator, Sequence

from designer.level import Level
from designer.playtest import Playtest
from designer.tuner import SEEDS_PER_LEVEL

# Above every seed of the tuner. Move it on whenever a measurement has led to a change in the levels.
FIRST_SEED = 2_000_000
LEAST_MEAN_TAPS = 5
MOST_RANDOM_SHARE = 0.5


@dataclass(frozen=True)
class Measurement:
    """Of one level. `taps` is the mean of the greedy games; `faults` are games stuck, broken or refused."""

    level: int
    moves: int
    greedy_games: int
    greedy_wins: int
    random_games: int
    random_wins: int
    taps: float
    dead_ends: int
    faults: int

    @property
    def greedy_rate(self) -> float:
        return self.greedy_wins / self.greedy_games

    @property
    def random_rate(self) -> float:
        return self.random_wins / self.random_games


@dataclass(frozen=True)
class Target:
    """For the greedy player's win rate over some levels."""

    levels: range
    least_mean: float
    most_mean: float
    least_each: float
    needs_skill: bool = False


TARGETS = (
    Target(range(1, 11), 0.95, 1, 0.85),
    Target(range(11, 51), 0.75, 0.9, 0.5),
    Target(range(51, 151), 0.65, 0.75, 0.2),
    Target(range(701, 801), 0.45, 0.55, 0.2),
    Target(range(51, 801), 0.55, 0.65, 0.2, needs_skill=True),
)


def measure(playtest: Playtest, number: int, level: Level, first_seed: int, greedy_games: int,
            random_games: int) -> Measurement:
    seed = first_seed + number * SEEDS_PER_LEVEL
    greedy = playtest.play(number, level, "greedy", range(seed, seed + greedy_games))
    random = playtest.play(number, level, "random", range(seed, seed + random_games))
    return Measurement(
        level=number, moves=level.moves,
        greedy_games=len(greedy), greedy_wins=sum(game.is_won for game in greedy),
        random_games=len(random), random_wins=sum(game.is_won for game in random),
        taps=round(mean(game.taps for game in greedy), 1),
        dead_ends=sum(game.is_dead_end for game in greedy + random),
        faults=sum(game.is_fault for game in greedy + random))


def summarise(measurements: Sequence[Measurement]) -> Iterator[str]:
    yield "levels       greedy   lowest   random   fewest taps"
    for target in TARGETS:
        if within := _within(target, measurements):
            greedy, random = _mean_rates(within)
            lowest, taps = min(each.greedy_rate for each in within), min(each.taps for each in within)
            yield f"{_name(target):10} {greedy:8.1%} {lowest:8.1%} {random:8.1%} {taps:8}"


def find_misses(measurements: Sequence[Measurement]) -> list[str]:
    """Means are judged only where all of their levels were measured."""
    misses = [f"level {each.level} {miss}" for each in measurements for miss in _misses_of(each)]
    for target in TARGETS:
        if len(within := _within(target, measurements)) == len(target.levels):
            greedy, random = _mean_rates(within)
            if not target.least_mean <= greedy <= target.most_mean:
                misses.append(f"levels {_name(target)} are won {greedy:.1%} of the time")
            if target.needs_skill and random > MOST_RANDOM_SHARE * greedy:
                misses.append(f"levels {_name(target)} are won {random:.1%} of the time at random")
    return misses


def write_table(measurements: Sequence[Measurement], file: Path) -> None:
    with file.open("w", newline="") as stream:
        writer = csv.writer(stream, lineterminator="\n")
        writer.writerow(field.name for field in fields(Measurement))
        writer.writerows(map(astuple, measurements))


def _misses_of(each: Measurement) -> Iterator[str]:
    if any(each.level in target.levels and each.greedy_rate < target.least_each for target in TARGETS):
        yield f"is won {each.greedy_wins} times in {each.greedy_games}"
    if each.taps < LEAST_MEAN_TAPS:
        yield f"is over in {each.taps} taps"
    if each.dead_ends:
        yield f"ran out of candies to tap in {each.dead_ends} games"
    if each.faults:
        yield f"was stuck, broken or refused in {each.faults} games"


def _within(target: Target, measurements: Sequence[Measurement]) -> list[Measurement]:
    return [each for each in measurements if each.level in target.levels]


def _mean_rates(measurements: Sequence[Measurement]) -> tuple[float, float]:
    return mean(each.greedy_rate for each in measurements), mean(each.random_rate for each in measurements)


def _name(target: Target) -> str:
    return f"{target.levels[0]}-{target.levels[-1]}"
