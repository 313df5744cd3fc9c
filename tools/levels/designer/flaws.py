"""What is wrong with a level at sight. Whether it can be won is only ever learnt by playing it."""

from collections import Counter
from typing import Iterator

from designer.candies import group_at
from designer.codes import ANIMALS, CABINET_CORNERS, COLOURS, FRUITS, GOALS, KIND_OF
from designer.level import Cell, Level, square, square_corners

MOST_GOALS = 4
SLIDING_LEVELS = (30, 41, 54, 64, 81)
EVERLASTING = ("bone", "coloured-bone", "snowman")
MADE_IN_PLAY = ("rocket", "any-rocket", "bomb", "flower", "any-flower")
# What gives a goal without end.
SOURCES = {"bone": ("bone", *(f"bone-{colour}" for colour in COLOURS)), "ice": ("ice", "snowman")}
# What one cell gives towards its goal, where that is not 1.
YIELDS = {"milk": 2.5, "milk-corner": 2.5, "fruit": 0.25, "soda": 3}


def find_flaws(number: int, level: Level) -> list[str]:
    checks = (_introductions, _goals, _stocks, _opening, _squares, _descents)
    return [flaw for check in checks for flaw in check(number, level)]


def _introductions(number: int, level: Level) -> Iterator[str]:
    for word in sorted(level.words()):
        if KIND_OF[word].level > number:
            yield f"{word} is not introduced before level {KIND_OF[word].level}"


def _goals(_: int, level: Level) -> Iterator[str]:
    if not 1 <= len(level.goals) <= MOST_GOALS:
        yield f"a level has 1 to {MOST_GOALS} goals"
    for word, count in level.goals.items():
        if word not in GOALS or count < 1:
            yield f"{count} of {word} cannot be a goal"


def _stocks(_: int, level: Level) -> Iterator[str]:
    """A goal for something that neither drops in nor grows back cannot ask for more than the board holds."""
    on_board = Counter(word for tile in level.tiles.values() for word in (tile.piece, *tile.layers))
    for goal, count in level.goals.items():
        is_renewed = any(_counts_for(word, goal) for word in (*level.falling, *level.chutes.values()))
        if is_renewed or KIND_OF[goal].name in MADE_IN_PLAY or any(on_board[word] for word in SOURCES.get(goal, ())):
            continue
        stock = sum(cells * YIELDS.get(KIND_OF[word].name, 1) for word, cells in on_board.items()
                    if _counts_for(word, goal))
        if count > stock:
            yield f"the board holds {stock:g} of {goal}, not {count}"


def _counts_for(word: str, goal: str) -> bool:
    """`crate3` counts for `crate`, `jar-r` for `any-jar`, `soda` for `bubble` and a corner for its cabinet."""
    name = word.replace("-corner", "").replace("soda", "bubble").rstrip("2345")
    return goal in (name, f"any-{name.partition('-')[0]}")


def _opening(_: int, level: Level) -> Iterator[str]:
    if min(x for x, _ in level.tiles) > 0 or min(y for _, y in level.tiles) > 0:
        yield "the board has an empty first column or last row"
    if not any(tile.is_candy() and len(group_at(level, cell)) > 1 for cell, tile in level.tiles.items()):
        yield "the board opens without a group to tap"


def _squares(_: int, level: Level) -> Iterator[str]:
    for part, corner in CABINET_CORNERS.items():
        if square_corners(_cells_of(level, part, corner)) != sorted(_cells_of(level, corner)):
            yield f"{part} must be drawn two by two"
    for fruit in FRUITS:
        if (cells := _cells_of(level, fruit)) and set(cells) != set(square(min(cells))):
            yield f"{fruit} must be drawn two by two, and only once"


def _descents(number: int, level: Level) -> Iterator[str]:
    """Animals and fruit need a way to the floor. Animals jump holes; fruit does not."""
    for x, y in _cells_of(level, *ANIMALS, *FRUITS):
        piece = level.tiles[x, y].piece
        column = {row: tile for (other, row), tile in level.tiles.items() if other == x}
        kinds = {KIND_OF[tile.piece].name for tile in column.values() if tile.piece in KIND_OF}
        is_cut_off = piece in FRUITS and ("black-hole" in kinds or not set(range(min(column), y)) <= set(column))
        is_floor_taken = column[min(column)].piece == "black-hole"
        if number in SLIDING_LEVELS or is_cut_off or is_floor_taken or kinds.intersection(EVERLASTING):
            yield f"the {piece} in column {x + 1} cannot reach the floor"


def _cells_of(level: Level, *pieces: str) -> list[Cell]:
    return [cell for cell, tile in level.tiles.items() if tile.piece in pieces]
