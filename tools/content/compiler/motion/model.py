"""An animation as the compiler holds it: y down, angles clockwise, seconds."""

from __future__ import annotations

import bisect
from dataclasses import dataclass, field, replace
from typing import NamedTuple

from compiler.art.pictures import Picture
from compiler.motion.eases import EASES
from compiler.source import Source

ROOT = "root"

# The values with which a time line of each type changes nothing.
NEUTRAL = {"translate": (0, 0), "rotate": (0,), "scale": (1, 1), "color": (1, 1, 1, 1)}
IMAGE = "image"


class Key(NamedTuple):
    time: float
    ease: str
    values: tuple  # Numbers; in an image time line, one picture or None.


@dataclass(frozen=True)
class Timeline:
    """Keys on a clock that begins at `start` and, with a `period`, wraps."""

    type: str
    keys: tuple[Key, ...]
    start: float = 0
    period: float = 0

    @property
    def end(self) -> float:
        return self.period or self.start + self.keys[-1].time

    def retimed(self, stretch: float, delay: float) -> Timeline:
        keys = tuple(key._replace(time=key.time * stretch) for key in self.keys)
        return Timeline(self.type, keys, self.start * stretch + delay, self.period * stretch)

    def repeated(self, times: int, length: float) -> Timeline:
        return replace(self, keys=tuple(key._replace(time=key.time + turn * length, ease=key.ease if index else "step")
                                        for turn in range(times) for index, key in enumerate(self.keys)))

    def looped(self, length: float) -> Timeline:
        if self.period:
            return self
        return Timeline(self.type, tuple(key._replace(time=key.time + self.start) for key in self.keys), 0, length)

    def amplified(self, amount: float) -> Timeline:
        if self.type == IMAGE:
            return self
        return replace(self, keys=tuple(key._replace(values=_mix(NEUTRAL[self.type], key.values, amount))
                                        for key in self.keys))

    def values_at(self, time: float) -> tuple | None:
        """None for an image time line that has not begun."""
        clock = (time - self.start) % self.period if self.period else time - self.start
        index = bisect.bisect_right(self.keys, clock, key=lambda key: key.time)
        if index == 0:
            return None if self.type == IMAGE else self.keys[0].values
        before = self.keys[index - 1]
        if index == len(self.keys) or self.type == IMAGE:
            return before.values
        after = self.keys[index]
        return _mix(before.values, after.values, EASES[after.ease]((clock - before.time) / (after.time - before.time)))


@dataclass(frozen=True)
class Part:
    """A bone, and a slot if it shows a picture."""

    name: str
    parent: str | None
    where: Source
    picture: Picture | None = None
    position: tuple[float, float] = (0, 0)
    rotation: float = 0
    scale: tuple[float, float] = (1, 1)
    colour: tuple[float, float, float, float] = (1, 1, 1, 1)
    additive: bool = False
    z: float = 0
    copy: tuple[str, int] | None = None  # For one of several copies: their common name, and its number.
    played: tuple[Timeline, ...] = ()  # From the part's own line, so replaced with it.
    keyed: tuple[Timeline, ...] = ()

    @property
    def timelines(self) -> tuple[Timeline, ...]:
        return self.played + self.keyed

    def pictures(self) -> list[Picture]:
        keyed = [key.values[0] for line in self.timelines if line.type == IMAGE for key in line.keys]
        return [picture for picture in (self.picture, *keyed) if picture]

    def changes_nothing(self) -> bool:
        pose = (self.position, (self.rotation,), self.scale, self.colour)
        return not self.timelines and pose == tuple(NEUTRAL.values())


@dataclass
class Animation:
    """Parts by name, in the order written, below the part ROOT."""

    where: Source
    parts: dict[str, Part] = field(default_factory=dict)
    length: float = 0

    def slots(self) -> list[Part]:
        """The parts that show something, in drawing order."""
        return sorted((part for part in self.parts.values() if part.pictures()), key=lambda part: part.z)

    def lineage(self, part: Part) -> list[Part]:
        """The part and those that carry it, the root first."""
        result = [part]
        while result[0].parent is not None:
            result.insert(0, self.parts[result[0].parent])
            if len(result) > len(self.parts):
                raise part.where.error("parts are `on` one another in a circle")
        return result

    def pictures(self) -> list[Picture]:
        return [picture for part in self.parts.values() for picture in part.pictures()]


def _mix(first: tuple, second: tuple, share: float) -> tuple:
    return tuple(a + (b - a) * share for a, b in zip(first, second))
