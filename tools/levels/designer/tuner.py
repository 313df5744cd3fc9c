"""Finds each level's move budget by playing it, and turns down candidates that do not play well.

A game goes the same way whatever its budget, so one set of games with ample moves gives the win rate of every budget.
"""

import math
from collections import Counter
from dataclasses import replace
from enum import Enum
from random import Random
from typing import Container

from designer.curve import LAST_GENTLE, aimed_rate
from designer.generator import Recipe, generate
from designer.level import Level
from designer.playtest import Game, Playtest, PlaytestError

BUDGETS = range(12, 46)
# Generated levels keep clear of both ends; those with countdown candies must outlast the counters.
GENERATED_BUDGETS = range(15, 39)
COUNTDOWN_BUDGETS = range(31, 43)
# Beyond the longest game but one, in a level that everyone should win.
SPARE_MOVES = 8

FIRST_SEED = 1
# Every level has its own seeds, so that the luck of one set does not tilt all the levels the same way.
SEEDS_PER_LEVEL = 1000
PILOT_GAMES = 8
RANDOM_GAMES = 8
ATTEMPTS = 60
TURNS = 4

LEAST_MEAN_TAPS = 7
# With ample moves, this many more games must be won: a level where moves do not help is a matter of luck.
AMPLE_GAIN = 0.2
AMPLE_RATE = 0.85
MOST_RANDOM_SHARE = 0.7


class Rejection(Enum):
    TOO_SHORT = "is over too soon"
    TOO_LONG = "takes too many moves"
    DEAD_END = "can run out of candies to tap"
    NO_SKILL = "is won by tapping at random"


class TuningError(Exception):
    """A level for which no budget was found."""


def budget_for(games: list[Game], rate: float) -> float:
    """The moves with which the share of games won is nearest to the rate; infinite if it is out of reach."""
    needs = sorted(game.taps if game.is_won else math.inf for game in games)
    if rate == 1:
        return max(needs[-2], min(needs[-2] + SPARE_MOVES, BUDGETS[-1]))
    # With a budget of the k-th shortest of n games, a new game is won k times in n + 1; ties add to that.
    wanted = min(len(needs), rate * (len(needs) + 1))
    reach = needs[math.ceil(wanted) - 1]
    return min(reach, reach - 1, key=lambda moves: abs(sum(need <= moves for need in needs) - wanted))


def games_to_tune(rate: float) -> int:
    """The nearer a level is to being too hard, the better its rate must be known."""
    return 96 if rate < 0.45 or rate == 1 else 56 if rate < 0.58 or rate > 0.75 else 36


class Tuner:
    def __init__(self, playtest: Playtest) -> None:
        self._playtest = playtest
        self.rejections: Counter[Rejection] = Counter()

    def tune_drawn(self, number: int, level: Level) -> Level:
        outcome = self._try(number, level, range(BUDGETS.stop))
        if isinstance(outcome, Rejection):
            raise TuningError(f"level {number} {outcome.value}")
        return replace(level, moves=max(outcome, BUDGETS.start))

    def tune_generated(self, number: int, taken_layouts: Container = ()) -> Level:
        for attempt in range(ATTEMPTS):
            recipe = _first_recipe(number, attempt)
            for _ in range(TURNS):
                level = recipe and generate(recipe)
                if not level or level.layout() in taken_layouts:
                    break
                budgets = COUNTDOWN_BUDGETS if "countdown" in level.words() else GENERATED_BUDGETS
                outcome = self._try(number, level, budgets)
                if not isinstance(outcome, Rejection):
                    return replace(level, moves=outcome)
                self.rejections[outcome] += 1
                recipe = _turn(recipe, outcome)
        raise TuningError(f"level {number} has no good candidate in {ATTEMPTS}")

    def _try(self, number: int, level: Level, budgets: range) -> int | Rejection:
        """A few games weed out most of the bad candidates before the many that fix the budget."""
        rate, ample = aimed_rate(number), replace(level, moves=BUDGETS[-1])
        games: list[Game] = []
        for count in (PILOT_GAMES, games_to_tune(rate)):
            games += self._play(number, ample, "greedy", range(len(games), count))
            if rejection := _judge(games, rate, budgets):
                return rejection
        moves = int(budget_for(games, rate))
        games = self._play(number, replace(level, moves=moves), "random", range(RANDOM_GAMES))
        if any(game.is_dead_end for game in games):
            return Rejection.DEAD_END
        if number > LAST_GENTLE and _share_won(games) > MOST_RANDOM_SHARE * rate:
            return Rejection.NO_SKILL
        return moves

    def _play(self, number: int, level: Level, policy: str, tries: range) -> list[Game]:
        first = FIRST_SEED + number * SEEDS_PER_LEVEL
        games = self._playtest.play(number, level, policy, range(first + tries.start, first + tries.stop))
        for game in games:
            if game.is_fault:
                raise PlaytestError(f"level {number}, {policy} seed {game.seed}, is {game.result}: {game.why}")
        return games


def _judge(games: list[Game], rate: float, budgets: range) -> Rejection | None:
    if any(game.is_dead_end for game in games):
        return Rejection.DEAD_END
    moves = budget_for(games, rate)
    if moves >= budgets.stop or _share_won(games) < min(rate + AMPLE_GAIN, AMPLE_RATE):
        return Rejection.TOO_LONG
    if moves < budgets.start or sum(game.taps for game in games) < LEAST_MEAN_TAPS * len(games):
        return Rejection.TOO_SHORT
    return None


def _share_won(games: list[Game]) -> float:
    return sum(game.is_won for game in games) / len(games)


def _first_recipe(number: int, attempt: int) -> Recipe:
    random = Random(f"recipe {number} {attempt}")
    if number <= LAST_GENTLE:
        return Recipe(number, attempt, toughness=random.choice((0, 1)), length=random.uniform(13, 18))
    return Recipe(number, attempt, toughness=random.choice((0, 1, 1, 2)), length=random.uniform(17, 26))


def _turn(recipe: Recipe, rejection: Rejection) -> Recipe | None:
    """The same board made harder or easier, or None if it is not worth another try. Three colours are kept rare."""
    if rejection is Rejection.TOO_SHORT:
        if recipe.toughness < 2:
            return replace(recipe, toughness=2, length=recipe.length * 1.3)
        return replace(recipe, colours=recipe.colours + 1, toughness=1) if recipe.colours < 5 else None
    if rejection is Rejection.TOO_LONG and recipe.colours == 4:
        if recipe.toughness > 0:
            return replace(recipe, toughness=0, length=recipe.length * 0.75)
        return replace(recipe, colours=3, toughness=2) if (recipe.number + recipe.attempt) % 3 == 0 else None
    return None
