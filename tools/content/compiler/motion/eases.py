"""How a key is reached. engine/skeleton/KeyEase.cpp has the same curves."""

import math
from typing import Callable

_OVERSHOOT = 1.70158


def _windup(t: float) -> float:
    return t * t * ((_OVERSHOOT + 1) * t - _OVERSHOOT)


def _elastic(t: float) -> float:
    return 1 - (1 - t) ** 3 * math.cos(5 * math.pi * t)


def _bounce(t: float) -> float:
    """A fall, then hops of a quarter and a sixteenth of its height."""
    time = 2.5 * t
    if time < 1:
        return time * time
    centre, reach = (1.5, 0.5) if time < 2 else (2.25, 0.25)
    return 1 - reach * reach + (time - centre) ** 2


EASES: dict[str, Callable[[float], float]] = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "back": lambda t: 1 - _windup(1 - t),
    "windup": _windup,
    "elastic": _elastic,
    "bounce": _bounce,
    "step": lambda t: 0.0,
}
