"""Plays levels in the real game, through the playtest program."""

import hashlib
import json
import os
import subprocess
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator, Mapping

from designer.level import Level
from designer.level_files import write_levels


class PlaytestError(Exception):
    """The program failed, or the game did."""


@dataclass(frozen=True)
class Game:
    seed: int
    result: str
    taps: int
    why: str = ""

    @property
    def is_won(self) -> bool:
        return self.result == "won"

    @property
    def is_dead_end(self) -> bool:
        """Lost with moves to spare, for want of anything to tap."""
        return self.result == "lost" and bool(self.why)

    @property
    def is_fault(self) -> bool:
        return self.result not in ("won", "lost")


def default_cache() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brimbalu-levels"


class Playtest:
    """Results are kept by program, level and seeds, so that a second run plays only what has changed."""

    def __init__(self, program: Path, cache: Path) -> None:
        if not program.is_file():
            raise PlaytestError(f"{program} is missing; build the release preset first")
        self._program = program
        self._cache = cache / _digest(program.read_bytes())

    def play(self, number: int, level: Level, policy: str, seeds: range) -> list[Game]:
        kept = self._cache / _digest(json.dumps([number, level.to_record(), policy, seeds.start, len(seeds)]).encode())
        if kept.exists():
            return _parse(kept.read_text())
        with _assets({number: level}) as assets:
            run = self._run("levels", "--from", number, "--to", number, "--policy", policy, "--seed", seeds.start,
                            "--tries", len(seeds), "--jobs", 1, "--assets", assets)
        games = _parse(run.stdout)
        if len(games) != len(seeds):
            raise PlaytestError(f"level {number} was not played: {run.stderr.strip()}")
        if not any(game.is_fault for game in games):
            self._cache.mkdir(parents=True, exist_ok=True)
            kept.with_suffix(".new").write_text(run.stdout)
            kept.with_suffix(".new").replace(kept)
        return games

    def photograph(self, number: int, level: Level, file: Path) -> None:
        with _assets({number: level}) as assets:
            run = self._run("script", "-", "--size", "720x1280", "--assets", assets,
                            script=f"level {number}\nwait 60\nshot {file}\n")
        if not file.exists():
            raise PlaytestError(f"level {number} was not drawn: {run.stderr.strip()}")

    def _run(self, *arguments: object, script: str = "") -> subprocess.CompletedProcess:
        return subprocess.run([self._program, *map(str, arguments)], input=script, capture_output=True, text=True)


@contextmanager
def _assets(levels: Mapping[int, Level]) -> Iterator[str]:
    with tempfile.TemporaryDirectory(prefix="brimbalu-levels-") as folder:
        write_levels(levels, Path(folder) / "data")
        yield folder


def _parse(output: str) -> list[Game]:
    games = map(json.loads, output.splitlines())
    return [Game(game["seed"], game["result"], game["taps"], game.get("why", "")) for game in games]


def _digest(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:24]
