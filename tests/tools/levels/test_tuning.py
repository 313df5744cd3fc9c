"""The tuner and the measurement, against a stand-in for the game, and the cache of played games."""

import json
import math
import tempfile
import unittest
from dataclasses import replace
from pathlib import Path
from typing import Callable

import designer_path  # noqa: F401

from designer import measurement
from designer.curve import aimed_rate
from designer.generator import Recipe, generate
from designer.level import Level
from designer.playtest import Game, Playtest, PlaytestError
from designer.tuner import Rejection, Tuner, TuningError, budget_for

NUMBER = 31
LATE_NUMBER = 400


class ScriptedPlaytest:
    """`outcome(level, policy, seed)` gives the taps that the game needs, or a Game."""

    def __init__(self, outcome: Callable[[Level, str, int], float | Game]) -> None:
        self._outcome = outcome
        self.seeds: set[int] = set()

    def play(self, _: int, level: Level, policy: str, seeds: range) -> list[Game]:
        self.seeds.update(seeds)
        return [self._game(level, seed, self._outcome(level, policy, seed)) for seed in seeds]

    @staticmethod
    def _game(level: Level, seed: int, need: float | Game) -> Game:
        if isinstance(need, Game):
            return need
        return Game(seed, "won", int(need)) if need <= level.moves else Game(seed, "lost", level.moves)


def fair(_: Level, policy: str, seed: int) -> float:
    """The greedy player needs 15 to 34 taps, all as likely."""
    return 15 + seed * 7 % 20 if policy == "greedy" else math.inf


def dead_end(taps: int) -> Game:
    return Game(0, "lost", taps, "no move")


class Tuning(unittest.TestCase):
    def test_a_budget_is_read_from_the_taps_that_won(self) -> None:
        games = [Game(0, "won", taps) for taps in (10, 12, 14, 14, 14, 20, 30)] + [Game(0, "lost", 45)] * 2
        for rate, moves in {0.2: 12, 0.3: 13, 0.5: 14, 0.7: 30, 0.9: math.inf}.items():
            self.assertEqual(budget_for(games, rate), moves, rate)

    def test_a_level_is_won_about_as_often_as_the_curve_says_on_seeds_that_did_not_tune_it(self) -> None:
        for number in (NUMBER, LATE_NUMBER, 799):
            tuning, measuring = ScriptedPlaytest(fair), ScriptedPlaytest(fair)
            level = Tuner(tuning).tune_generated(number)
            result = measurement.measure(measuring, number, level, measurement.FIRST_SEED, 40, 20)
            self.assertAlmostEqual(result.greedy_rate, aimed_rate(number), delta=0.08)
            self.assertFalse(tuning.seeds & measuring.seeds)

    def test_a_candidate_that_plays_badly_gives_way_to_another(self) -> None:
        first = Tuner(ScriptedPlaytest(fair)).tune_generated(LATE_NUMBER)
        cases = [
            (Rejection.TOO_SHORT, lambda policy, seed: 4),
            (Rejection.TOO_LONG, lambda policy, seed: math.inf),
            (Rejection.DEAD_END, lambda policy, seed: dead_end(9) if seed % 50 == 30 else 32),
            (Rejection.DEAD_END, lambda policy, seed: dead_end(9) if policy == "random" else 32),
            (Rejection.NO_SKILL, lambda policy, seed: 32),
        ]
        for rejection, bad in cases:
            def outcome(level: Level, policy: str, seed: int) -> float | Game:
                return bad(policy, seed) if level.layout() == first.layout() else fair(level, policy, seed)

            with self.subTest(rejection):
                tuner = Tuner(ScriptedPlaytest(outcome))
                self.assertNotEqual(tuner.tune_generated(LATE_NUMBER).layout(), first.layout())
                self.assertIn(rejection, tuner.rejections)
        second = Tuner(ScriptedPlaytest(fair)).tune_generated(LATE_NUMBER, {first.layout()})
        self.assertNotEqual(second.layout(), first.layout())

    def test_a_faulty_game_or_a_hopeless_drawing_stops_the_work(self) -> None:
        with self.assertRaisesRegex(PlaytestError, "level 31.*stuck: for ever"):
            Tuner(ScriptedPlaytest(lambda *_: Game(0, "stuck", 3, "for ever"))).tune_generated(NUMBER)
        with self.assertRaisesRegex(TuningError, "level 31 takes too many moves"):
            Tuner(ScriptedPlaytest(lambda *_: math.inf)).tune_drawn(NUMBER, generate(Recipe(NUMBER)))

    def test_every_missed_target_is_named(self) -> None:
        good = [measurement.Measurement(number, 20, 40, round(40 * aimed_rate(number)), 20, 1, 15, 0, 0)
                for number in range(1, 801)]
        self.assertEqual(measurement.find_misses(good), [])
        cases = [
            (range(60, 61), dict(greedy_wins=7), "level 60 is won 7 times in 40"),
            (range(60, 61), dict(taps=4.9), "level 60 is over in 4.9 taps"),
            (range(60, 61), dict(dead_ends=2), "level 60 ran out of candies to tap in 2 games"),
            (range(60, 61), dict(faults=2), "level 60 was stuck, broken or refused in 2 games"),
            (range(11, 51), dict(greedy_wins=38), "levels 11-50 are won 95.0% of the time"),
            (range(51, 801), dict(random_wins=8), "levels 51-800 are won 40.0% of the time at random"),
        ]
        for numbers, change, miss in cases:
            changed = [replace(each, **change) if each.level in numbers else each for each in good]
            self.assertEqual(measurement.find_misses(changed), [miss])


class Cache(unittest.TestCase):
    def test_games_are_played_again_only_when_the_level_or_the_program_changes(self) -> None:
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        program, runs, level = folder / "playtest", folder / "runs", generate(Recipe(NUMBER))

        def runs_after(moves: int, taps: int) -> int:
            line = json.dumps({"seed": 1, "result": "won", "taps": taps})
            program.write_text(f"#!/bin/sh\necho >> {runs}\necho '{line}'\n")
            program.chmod(0o755)
            games = Playtest(program, folder).play(NUMBER, replace(level, moves=moves), "greedy", range(1, 2))
            self.assertEqual(games, [Game(1, "won", taps)])
            return len(runs.read_text())

        self.assertEqual([runs_after(20, 9), runs_after(20, 9), runs_after(21, 9), runs_after(20, 8)], [1, 1, 2, 3])
