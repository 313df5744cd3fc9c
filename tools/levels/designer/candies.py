"""The colours of the candies that a board opens with."""

import math
from random import Random
from typing import Callable

from designer.level import ANY_CANDY, Cell, Level, Tile, neighbours

# A larger group would hand out a bomb or a flower for the first tap.
LARGEST_GROUP = 6
CLUMPING = 0.3

# A number for each patch of colour, from the distance to the board's axis and the row.
Pattern = Callable[[int, int], int]
PATTERNS: tuple[Pattern, ...] = (
    lambda out, y: (out + 1) // 2 + y // 2 * 2,    # quilt
    lambda out, y: (out + 1) // 2 + y // 2,        # stairs
    lambda out, y: (out + 1 + y % 2) // 2 + y * 2,  # bricks
    lambda out, y: (y + out) // 2 + out * 2,       # feathers
    lambda out, y: y // 3 * 2 + out,               # planks
)
PATTERN_SHARE = 0.4


def colour_candies(level: Level, random: Random) -> None:
    """Replaces every ANY_CANDY, by a pattern or at random, so that the right half mirrors the left."""
    pattern = random.choice(PATTERNS) if random.random() < PATTERN_SHARE else None
    colours, width = level.colours, level.width
    for cell in sorted(level.tiles):
        if level.tiles[cell].piece != ANY_CANDY:
            continue
        x, y = cell
        twins = [twin for twin in {cell, (width - 1 - x, y)} if _piece(level, twin) == ANY_CANDY]
        choices = random.sample(colours, len(colours))
        if pattern:
            choices.insert(0, colours[pattern(math.ceil(abs(x - (width - 1) / 2)), y) % len(colours)])
        elif random.random() < CLUMPING and (beside := _piece(level, random.choice(neighbours(cell)))) in colours:
            choices.insert(0, beside)
        for colour in choices:
            level.tiles.update({twin: Tile(colour, level.tiles[twin].layers) for twin in twins})
            if len(group_at(level, cell)) <= LARGEST_GROUP:
                break


def group_at(level: Level, cell: Cell) -> set[Cell]:
    """The cells that are joined to this one by pieces like its own."""
    group, edge = {cell}, [cell]
    while edge:
        joined = [near for near in neighbours(edge.pop())
                  if near not in group and _piece(level, near) == _piece(level, cell)]
        group.update(joined)
        edge += joined
    return group


def _piece(level: Level, cell: Cell) -> str | None:
    """A gem counts as the candy of its colour."""
    return level.tiles[cell].piece.removeprefix("gem-") if cell in level.tiles else None
