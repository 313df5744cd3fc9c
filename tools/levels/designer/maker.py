"""Makes levels: tunes the drawn ones and generates the rest."""

from typing import Mapping, Sequence

from designer.drawings import read_drawn_levels
from designer.level import Level
from designer.tuner import Tuner
from designer.workers import for_each_level


def make_levels(tuner: Tuner, numbers: Sequence[int], others: Mapping[int, Level], jobs: int) -> dict[int, Level]:
    """The others, with these numbers made anew. No generated level repeats the layout of another level."""
    drawn = read_drawn_levels()
    levels = {number: level for number, level in others.items() if number not in numbers}

    def make(number: int) -> Level:
        return tuner.tune_drawn(number, drawn[number]) if number in drawn else tuner.tune_generated(number)

    made = for_each_level("tuning", make, sorted(numbers, key=lambda number: number not in drawn), jobs)
    layouts = {level.layout() for level in levels.values()}
    for number, level in made.items():
        is_repeat = number not in drawn and level.layout() in layouts
        levels[number] = tuner.tune_generated(number, layouts) if is_repeat else level
        layouts.add(levels[number].layout())
    return levels
