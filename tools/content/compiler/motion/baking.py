"""Turns an animation into an actor's frames."""

import cmath
import math
from dataclasses import dataclass, field
from typing import Callable, NamedTuple

from compiler.art.atlas import Region
from compiler.art.pictures import Picture
from compiler.motion.model import Animation
from compiler.motion.pose import Shown, pose
from compiler.source import Source

TICKS_PER_SECOND = 60

_DEFAULT_STEP = 2
_BYTE_LIMIT = 255  # Of an action's sequences, and of a sequence's ticks.
_TICK_SLACK = 1e-6  # Keeps a key that is on a tick from being missed by rounding.


class Transform(NamedTuple):
    rotation: int = 0
    scale_x: int = 100
    scale_y: int = 100
    argb: int = 0xFFFFFFFF


class Placed(NamedTuple):
    """A module in a frame. (x, y) is its top left corner before the transform, which acts about its centre."""

    region: Region
    x: int
    y: int
    transform: Transform


@dataclass
class Sequence:
    frame: tuple[Placed, ...]
    ticks: int
    sound: int = -1
    data: Source | None = field(default=None, compare=False)


def bake(animation: Animation, cues: list[tuple[float, int]],
         region_of: Callable[[Picture, bool], Region]) -> list[Sequence]:
    """Samples the animation every `step` ticks, and wherever a sound or key-frame data is due."""
    source = animation.where
    sounds = {_tick(time): sound for time, sound in cues}
    data = {_tick(time.number()): entry for time, entry in source["data"].entries()}
    marked = sounds.keys() | data.keys()
    total = max([1, _tick(animation.length)] + [tick + 1 for tick in marked])
    # The last tick shows the final pose, which an action that is played once stays on.
    starts = sorted({*range(0, total, math.ceil(source["step"].positive(_DEFAULT_STEP))), *marked, total - 1})
    sequences: list[Sequence] = []
    for start, end in zip(starts, starts[1:] + [total]):
        time = (total if start == total - 1 and start > 0 else start) / TICKS_PER_SECOND + _TICK_SLACK
        frame = tuple(_place(shown, region_of(shown.picture, shown.additive)) for shown in pose(animation, time))
        last = sequences[-1] if sequences and start not in marked else None
        if last and last.frame == frame and last.ticks + end - start <= _BYTE_LIMIT:
            last.ticks += end - start
        else:
            sequences.append(Sequence(frame, end - start, sounds.get(start, -1), data.get(start)))
    if len(sequences) > _BYTE_LIMIT:
        raise source.error(f"has {len(sequences)} frames, and {_BYTE_LIMIT} is the most; raise its `step`")
    return sequences


def _tick(time: float) -> int:
    return round(time * TICKS_PER_SECOND)


def _place(shown: Shown, region: Region) -> Placed:
    placement, units, pixels = shown.placement, region.units, region.pixels
    centre = placement.point(complex(units.x + units.width / 2, units.y + units.height / 2))
    angle = cmath.phase(placement.x_axis)
    # A module cannot shear, so only what of the y axis is square to the x axis counts.
    scales = (abs(placement.x_axis), (placement.y_axis * cmath.rect(1, -angle)).imag)
    red, green, blue, alpha = (round(255 * value) for value in placement.colour)
    transform = Transform(round(math.degrees(angle)) % 360,
                          *(round(100 * scale / shown.picture.density) for scale in scales),
                          int.from_bytes(bytes((alpha, red, green, blue)), "big"))
    return Placed(region, round(centre.real - pixels.width / 2), round(centre.imag - pixels.height / 2), transform)
