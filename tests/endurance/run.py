#!/usr/bin/python3
"""The long runs of the playtest driver, and what must hold after them. See docs/playtest.md."""

import argparse
import json
import os
import random
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import Any, Callable, Iterable

LAST_LEVEL = 800

# By this level the game has loaded all that it keeps.
SETTLED_LEVEL = 200
TOLERANCE = 0.05

SIZES = ["720x1280", "1080x2340", "800x1280", "1536x2048"]
FULL_RUN = 5_000_000
FRAMES_PER_MONKEY = 25_000
SCENES = {"GamePreloadScene", "GameMapScene", "GameLoadingScene", "GameMainScene", "GamePowerScene", "GameMenuScene",
          "ActivityLevelScene"}
# All but "enegry", which no scene shows.
SCREENS = {"start", "map", "target2", "option", "ifRate", "rate", "stage", "target", "teach 3", "UseItem", "option2",
           "victory2", "victory", "fail", "tili", "gameMain", "game1", "pause", "victory1"}

# Where something new is met on the map, and the levels before.
MILESTONES = [1, 2, 3, 4, 7, 8, 9, 10, 12, 13, 17, 18, 19, 20, LAST_LEVEL - 1, LAST_LEVEL]

# The stored flags that a player has for good once past a level.
UNLOCKS = {"chainIsOpen": 4, "isOutSix": 7, "BoxIsOpen": 8, "CountDownIsOpen": 13, "xiaoyouxiIsOpen": 18}
LAST_LESSON = 21
STARS_PER_LEVEL = 3
MINI_GAME_COST = 15


class Failure(Exception):
    """Something that should hold does not."""


def require(condition: Any, complaint: str) -> None:
    if not condition:
        raise Failure(complaint)


class Playtest:
    """Runs the driver, several copies at a time where there is enough to do."""

    def __init__(self, program: str, jobs: int):
        self._program, self._jobs = program, jobs

    def run(self, *arguments: Any) -> list[dict]:
        command = [self._program, *map(str, arguments)]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        require(result.returncode == 0, f"{shlex.join(command)}\n{result.stderr}")
        return [json.loads(line) for line in result.stdout.splitlines()]

    def for_each(self, work: Callable, items: Iterable) -> list:
        """The first failure stops the rest."""
        pool = ThreadPoolExecutor(self._jobs)
        try:
            return list(pool.map(work, items))
        finally:
            pool.shutdown(cancel_futures=True)


def journey(playtest: Playtest, options: argparse.Namespace) -> None:
    """Plays every level in one process, which must be no heavier at the end than it was early on."""
    lines = playtest.run("journey", "--to", LAST_LEVEL, "--seed", options.seed, *["--quads"] * options.quads)
    weighings = {line["map_after"]: line for line in lines if "map_after" in line}
    for line in [*weighings.values(), lines[-1]]:
        print(json.dumps(line))
    for figure in ("nodes", "resident_kb"):
        change = weighings[LAST_LEVEL][figure] / weighings[SETTLED_LEVEL][figure] - 1
        print(f"{figure}: {change:+.1%} from level {SETTLED_LEVEL} to {LAST_LEVEL}")
        require(abs(change) <= TOLERANCE, f"{figure} changed by more than {TOLERANCE:.0%}")


def monkeys(playtest: Playtest, options: argparse.Namespace) -> None:
    """Sets many monkeys loose, each with its own seed, screen and progress. Together they must get everywhere."""
    seeds = range(options.seed, options.seed + -(-options.frames // FRAMES_PER_MONKEY))
    reports = playtest.for_each(lambda seed: playtest.run("monkey", *_monkey_arguments(seed))[-1], seeds)
    print(f"{len(reports)} monkeys played {sum(report['frames'] for report in reports)} frames")
    for kind, places in (("scenes", SCENES), ("screens", SCREENS)):
        visits = {place: sum(place in report[kind] for report in reports) for place in sorted(places)}
        print(kind, json.dumps(visits))
        # A short run may miss a rare screen by chance.
        if kind == "scenes" or options.frames >= FULL_RUN:
            require(all(visits.values()), f"some {kind} were never reached")


def _monkey_arguments(seed: int) -> list:
    dice = random.Random(seed)
    level = dice.choice(MILESTONES) if dice.random() < 0.6 else dice.randint(1, LAST_LEVEL)
    settings = {"maxLevel": level, "nowLevel": level, "isOutMaxLevel": dice.randrange(2),
                "PowerBase": dice.choice([0, 1, 5]), "starNum": dice.choice([STARS_PER_LEVEL * (level - 1), 500]),
                "firstInSmallGame": dice.randrange(2), "tenLevelIsLike": dice.randrange(2)}
    # A player who jumps ahead may have skipped any of them.
    settings |= {flag: int(level > unlock and dice.random() < 0.8) for flag, unlock in UNLOCKS.items()}
    return ["--frames", FRAMES_PER_MONKEY, "--seed", seed, "--size", SIZES[seed % len(SIZES)],
            *["--quads"] * (seed % 3 == 0), *(f"--set={key}={value}" for key, value in settings.items())]


def restarts(playtest: Playtest, options: argparse.Namespace) -> None:
    """Restarts the journey through the lessons from every state that its profile is in after any frame."""
    with tempfile.TemporaryDirectory() as folder:
        snapshots = Path(folder, "snapshots")
        playtest.run("journey", "--to", LAST_LESSON, "--seed", options.seed, "--profile", Path(folder, "profile"),
                     "--snapshots", snapshots)
        profiles = sorted(snapshots.iterdir(), key=lambda profile: int(profile.name))
        require(len(profiles) > LAST_LESSON, "the profile hardly changed")
        playtest.for_each(lambda profile: _carry_on(playtest, profile, options), profiles)
        print(f"The journey carried on from all {len(profiles)} states of the profile")


def _carry_on(playtest: Playtest, profile: Path, options: argparse.Namespace) -> None:
    before = _read(profile)
    first = before.get("maxLevel", 1)
    last = min(first + options.levels - 1, LAST_LESSON)
    if first > last:
        return
    lines = playtest.run("journey", "--to", last, "--seed", options.seed, "--profile", profile)
    after = _read(profile)

    def check(condition: Any, complaint: str) -> None:
        require(condition, f"after a restart at frame {profile.name}, {complaint}\nfrom {before}\nto   {after}")

    check([line["level"] for line in lines if line.get("result") == "won"] == list(range(first, last + 1)),
          "levels were skipped or won twice")
    check(STARS_PER_LEVEL * last - after["starNum"] in (0, MINI_GAME_COST), "the stars are not those of the levels")
    for flag, level in UNLOCKS.items():
        # A missed gift is made up for on the next level.
        check(after.get(flag) or last <= level, f"{flag} was lost")


def _read(profile: Path) -> dict[str, int]:
    return json.loads((profile / "settings.json").read_text())


def main() -> None:
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("playtest", help="the program to run")
    common.add_argument("--seed", type=int, default=1)
    common.add_argument("--jobs", type=int, default=os.cpu_count())
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    def add(run: Callable) -> argparse.ArgumentParser:
        command = commands.add_parser(run.__name__, parents=[common], help=run.__doc__)
        command.set_defaults(run=run)
        return command

    add(journey).add_argument("--quads", action="store_true", help="build every frame's quads")
    add(monkeys).add_argument("--frames", type=int, default=FULL_RUN, help="of all monkeys together")
    add(restarts).add_argument("--levels", type=int, default=LAST_LESSON, help="to win after each restart, at most")
    options = parser.parse_args()
    try:
        options.run(Playtest(options.playtest, options.jobs), options)
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")


if __name__ == "__main__":
    main()
