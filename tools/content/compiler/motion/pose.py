"""What an animation shows at one moment."""

import math
import operator
from typing import NamedTuple

from compiler.art.pictures import Picture
from compiler.motion.model import IMAGE, Animation, Part


class Placement(NamedTuple):
    """Where a part is in the animation's space. Points are complex numbers, y down."""

    origin: complex = 0
    x_axis: complex = 1
    y_axis: complex = 1j
    colour: tuple[float, ...] = (1, 1, 1, 1)

    def direction(self, local: complex) -> complex:
        return self.x_axis * local.real + self.y_axis * local.imag

    def point(self, local: complex) -> complex:
        return self.origin + self.direction(local)


class Shown(NamedTuple):
    picture: Picture
    placement: Placement
    additive: bool


def pose(animation: Animation, time: float) -> list[Shown]:
    """The visible pictures in drawing order."""
    placements: dict[str | None, Placement] = {None: Placement()}
    result = []
    for slot in animation.slots():
        for part in animation.lineage(slot):
            if part.name not in placements:
                placements[part.name] = _place(part, placements[part.parent], time)
        picture = _picture(slot, time)
        if picture and placements[slot.name].colour[3] > 0:
            result.append(Shown(picture, placements[slot.name], slot.additive))
    return result


def _place(part: Part, parent: Placement, time: float) -> Placement:
    local = {"translate": part.position, "rotate": (part.rotation,), "scale": part.scale, "color": part.colour}
    for line in part.timelines:
        if line.type != IMAGE:
            combine = operator.add if line.type in ("translate", "rotate") else operator.mul
            local[line.type] = tuple(map(combine, local[line.type], line.values_at(time)))
    angle = math.radians(local["rotate"][0])
    turn = complex(math.cos(angle), math.sin(angle))
    colour = tuple(outer * min(1, max(0, inner)) for outer, inner in zip(parent.colour, local["color"]))
    return Placement(parent.point(complex(*local["translate"])), parent.direction(turn * local["scale"][0]),
                     parent.direction(turn * 1j * local["scale"][1]), colour)


def _picture(slot: Part, time: float) -> Picture | None:
    picture = slot.picture
    for line in slot.timelines:
        if line.type == IMAGE and (values := line.values_at(time)):
            picture = values[0]
    return picture
