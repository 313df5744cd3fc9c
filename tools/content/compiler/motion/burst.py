"""Shards that fly out from a point."""

import math
import random

from compiler.art.pictures import Picture
from compiler.motion.model import Key, Part, Timeline
from compiler.source import Source
from compiler.words import FLAG, ONE, ONE_OR_TWO, TWO

BURST_OPTIONS = {"count": ONE, "radius": ONE, "fall": ONE, "spin": ONE, "life": ONE, "delay": ONE,
                 "size": ONE_OR_TWO, "arc": TWO, "start": ONE, "aim": FLAG}

_SCATTER = 0.3  # How far a shard strays from its even share of the arc.
_SHORTEST_FLIGHT = 0.65  # Shares of the radius, the spin and the life.
_SLOWEST_SPIN = 0.4
_SHORTEST_LIFE = 0.8
_FADES_AFTER = 0.6
_LAST_SCALE = 0.5


def burst_shards(centre: Part, pictures: list[Picture], options: Source) -> list[Part]:
    """The parts of a burst, carried by `centre`. The same line always gives the same burst."""
    chance = random.Random(f"{options.key} {options.variables.get('k')}")
    count = round(options["count"].positive(8))
    first, last = options["arc"].numbers(2, (0, 360))
    shards = []
    for index in range(count):
        angle = first + (last - first) * (index + 0.5 + chance.uniform(-_SCATTER, _SCATTER)) / count
        size = chance.uniform(*options["size"].numbers(2, (0.7, 1)))
        # One shard lives the whole life, so that the burst is as long as it says.
        life = options["life"].positive(0.5) * (chance.uniform(_SHORTEST_LIFE, 1) if index else 1)
        lines = [line.retimed(life, options["delay"].number(0)) for line in _flight(angle, options, chance)]
        shards.append(Part(f"{centre.name}/{index}", centre.name, centre.where, pictures[index % len(pictures)],
                           rotation=angle if options["aim"] else 0, scale=(size, size), additive=centre.additive,
                           z=centre.z, played=tuple(lines)))
    return shards


def _flight(angle: float, options: Source, chance: random.Random) -> list[Timeline]:
    """One shard's time lines, for a life of 1."""

    def along(distance: float) -> tuple[float, float]:
        return distance * math.sin(math.radians(angle)), -distance * math.cos(math.radians(angle))

    def change(line_type: str, first: tuple, last: tuple, ease: str) -> Timeline:
        return Timeline(line_type, (Key(0, "linear", first), Key(1, ease, last)))

    start = options["start"].number(0)
    reach = start + (options["radius"].number(80) - start) * chance.uniform(_SHORTEST_FLIGHT, 1)
    spin = options["spin"].number(0 if options["aim"] else 360) * chance.uniform(_SLOWEST_SPIN, 1)
    clear, solid = (1, 1, 1, 0), (1, 1, 1, 1)
    lines = [Timeline("color", (Key(0, "step", clear), Key(0, "step", solid), Key(_FADES_AFTER, "linear", solid),
                                Key(1, "linear", clear))),
             change("translate", along(start), along(reach), "out"),
             change("scale", (1, 1), (_LAST_SCALE, _LAST_SCALE), "in")]
    if fall := options["fall"].number(40):
        lines.append(change("translate", (0, 0), (0, fall), "in"))
    if spin:
        lines.append(change("rotate", (0,), (spin * chance.choice((-1, 1)),), "linear"))
    return lines
