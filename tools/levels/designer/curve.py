"""How often the greedy player should win each level."""

from functools import cache
from random import Random

from designer.codes import INTRODUCED
from designer.level_files import LEVEL_COUNT

LAST_LESSON, LAST_GENTLE = 10, 50
GENTLE_RATES = (0.89, 0.80)
LATER_RATES = (0.70, 0.49)

HARD_GAPS = range(5, 11)
# Added to the rate of a wave's first level, of those between (first to last), and of its hard last one.
EASY, BETWEEN, HARD = 0.2, (0.05, -0.05), -0.18
GENTLE_SWING = 0.35
# Far enough above one win in five that chance does not take a level below it.
LEAST_RATE = 0.44


def aimed_rate(number: int) -> float:
    if number <= LAST_LESSON:
        return 1
    if number <= LAST_GENTLE:
        return _between(GENTLE_RATES, number, LAST_LESSON + 1, LAST_GENTLE) + GENTLE_SWING * _swing(number)
    return max(LEAST_RATE, _between(LATER_RATES, number, LAST_GENTLE + 1, LEVEL_COUNT) + _swing(number))


@cache
def hard_levels() -> list[int]:
    """The last level is one, and no introduction is."""
    random, levels = Random("waves"), [LEVEL_COUNT]
    while levels[0] > LAST_LESSON + HARD_GAPS[-1]:
        gaps = [gap for gap in HARD_GAPS if levels[0] - gap not in INTRODUCED.values()]
        levels.insert(0, levels[0] - random.choice(gaps))
    return levels


def _swing(number: int) -> float:
    last = max((level for level in hard_levels() if level < number), default=LAST_LESSON)
    following = min(level for level in hard_levels() if level >= number)
    if number == following:
        return HARD
    if number == last + 1 or number in INTRODUCED.values():
        return EASY
    return _between(BETWEEN, number, last + 1, following)


def _between(ends: tuple[float, float], number: int, first: int, last: int) -> float:
    return ends[0] + (ends[1] - ends[0]) * (number - first) / (last - first)
