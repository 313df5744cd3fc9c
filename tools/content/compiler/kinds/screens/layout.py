"""Where an element lies in the design area, and how it is pinned to the screen."""

import math
from typing import NamedTuple

from compiler.kinds.screens.properties import NONE
from compiler.kinds.screens.tree import Element
from compiler.source import Source
from compiler.words import split_words

_PINS_ACROSS = {"left": 1, "centre": 2, "right": 4}
_PINS_DOWN = {"top": 8, "middle": 16, "bottom": 32, "top-edge": 64}


class Rect(NamedTuple):
    """From the design area's top-left."""

    x: int
    y: int
    width: int
    height: int


DESIGN_AREA = Rect(0, 0, 720, 1280)


def place(element: Element, father: Rect, natural_size: tuple[float, float]) -> Rect:
    """Sizes are made even, so that every centre, and with it every picture, lies on a whole unit."""
    width, height = (2 * math.ceil(round(side) / 2) for side in element["size"].numbers(2, natural_size))
    if min(width, height) < 0 or (element.control.needs_size and min(width, height) == 0):
        raise element["size"].error(f"a {element.control.name} needs a size above 0")
    x, y = element["at"].numbers(2, (0, 0))
    return Rect(father.x + _start(father.width - width, x, element["left"], element["right"]),
                father.y + _start(father.height - height, y, element["top"], element["bottom"]), width, height)


def _start(room: int, from_centre: float, gap_before: Source, gap_after: Source) -> int:
    if gap_before and gap_after:
        raise gap_after.error("the opposite edge is given too")
    if gap_before:
        return round(gap_before.number())
    return room - round(gap_after.number()) if gap_after else room // 2 + round(from_centre)


def anchor_flags(element: Element) -> int:
    """The game moves a pinned element's origin to its rectangle's centre, and only a form's measure is the screen."""
    pin = element["pin"]
    is_free = element.father is not None or element.control.name == "relative"
    if pin.text("none" if is_free else "") == "none":
        return NONE
    if element.father:
        raise pin.error("only an element at the top of a screen can be pinned")
    if not element.control.can_be_pinned or element["anchor"].text("centre") != "centre":
        raise pin.error("this element cannot be pinned to the screen; put it in a box, or write `pin: none`")
    words = split_words(pin) if pin else []
    across = [_PINS_ACROSS[word] for word in words if word in _PINS_ACROSS]
    down = [pin.holding(word).choice(_PINS_DOWN | _PINS_ACROSS) for word in words if word not in _PINS_ACROSS]
    if len(across) > 1 or len(down) > 1:
        raise pin.error("expected at most one word for each direction")
    return (sum(across) or _PINS_ACROSS["centre"]) + (sum(down) or _PINS_DOWN["middle"])
