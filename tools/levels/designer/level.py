"""A level as the designer sees it, and its record in a level file."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Any, Iterable

from designer.codes import CABINET_CORNERS, CODES, COLOURS, EMPTY_CELL, KIND_OF, WORDS

SIDE = 9
ANY_CANDY = "*"
EMPTY = "."

# Column from the left, row from the bottom.
Cell = tuple[int, int]
Record = dict[str, Any]


@dataclass(frozen=True)
class Tile:
    """What a cell starts with: a word of `codes`, ANY_CANDY or EMPTY, under up to two layers."""

    piece: str = ANY_CANDY
    layers: tuple[str, ...] = ()

    @classmethod
    def parse(cls, text: str) -> Tile:
        """From `r+bubble`."""
        piece, *layers = text.split("+")
        return cls(piece, tuple(layers))

    def is_candy(self) -> bool:
        return self.piece in (ANY_CANDY, *COLOURS)

    def stays_put(self) -> bool:
        """Whether nothing falls through this cell."""
        return any(KIND_OF[word].stays_put for word in (self.piece, *self.layers) if word in KIND_OF)


@dataclass
class Level:
    """`tiles` holds the playable cells only. `chutes` gives, by column, the one thing that drops into it."""

    tiles: dict[Cell, Tile]
    falling: list[str]
    goals: dict[str, int] = field(default_factory=dict)
    chutes: dict[int, str] = field(default_factory=dict)
    moves: int = 0

    @property
    def width(self) -> int:
        return max(x for x, _ in self.tiles) + 1

    @property
    def height(self) -> int:
        return max(y for _, y in self.tiles) + 1

    @property
    def colours(self) -> list[str]:
        return [word for word in dict.fromkeys(self.falling) if word in tuple(COLOURS)]

    def words(self) -> set[str]:
        """Everything that the level shows, drops or asks for."""
        on_board = {word for tile in self.tiles.values() for word in (tile.piece, *tile.layers)}
        return (on_board | {*self.falling, *self.chutes.values(), *self.goals}) - {ANY_CANDY, EMPTY}

    def layout(self) -> frozenset[tuple[Cell, str, tuple[str, ...]]]:
        """The cells and the kinds of obstacle on them; colours and strengths make no new layout."""
        return frozenset((cell, "candy" if tile.piece in (ANY_CANDY, EMPTY) else KIND_OF[tile.piece].name, tile.layers)
                         for cell, tile in self.tiles.items())

    def to_record(self) -> Record:
        left, top = (SIDE - self.width) // 2, (SIDE - self.height) // 2
        cells = [(column - left, top + self.height - 1 - row) for row in range(SIDE) for column in range(SIDE)]
        return {
            "boardSize": [left + 1, top + 1, self.width, self.height],
            "fallingBox": [CODES[word] for word in self.falling],
            "target": {"targetBoxID": [CODES[word] for word in self.goals], "targetBoxCount": list(self.goals.values()),
                       "moveCount": self.moves, "time": 0},
            "topHoleBox": {"topHole": [CODES.get(self.chutes.get(column - left), 0) for column in range(SIDE)]},
            "candyBox": [_cell_record(self.tiles.get(cell)) for cell in cells],
        }

    @classmethod
    def from_record(cls, record: Record) -> Level:
        first_column, first_row, _, height = record["boardSize"]
        left, bottom = first_column - 1, first_row - 1 + height - 1
        target = record["target"]
        return cls(
            tiles={(index % SIDE - left, bottom - index // SIDE): _tile(cell)
                   for index, cell in enumerate(record["candyBox"]) if cell["boxID"]},
            falling=[WORDS[code] for code in record["fallingBox"]],
            goals={WORDS[code]: count for code, count in zip(target["targetBoxID"], target["targetBoxCount"])},
            chutes={column - left: WORDS[code] for column, code in enumerate(record["topHoleBox"]["topHole"]) if code},
            moves=target["moveCount"])


def neighbours(cell: Cell) -> list[Cell]:
    x, y = cell
    return [(x - 1, y), (x, y - 1), (x, y + 1), (x + 1, y)]


def square(corner: Cell) -> list[Cell]:
    x, y = corner
    return [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]


def square_corners(cells: Iterable[Cell]) -> list[Cell] | None:
    """The bottom-left cells of the two-by-two squares that make up the cells, or None if none do."""
    left, corners = set(cells), []
    while left:
        corners.append(min(left))
        if not left.issuperset(square(corners[-1])):
            return None
        left.difference_update(square(corners[-1]))
    return corners


def mark_cabinet_corners(level: Level) -> None:
    """Gives the corner of every cabinet, drawn as four like cells, its own code."""
    for part, corner_word in CABINET_CORNERS.items():
        for corner in square_corners(cell for cell, tile in level.tiles.items() if tile.piece == part) or []:
            level.tiles[corner] = Tile(corner_word, level.tiles[corner].layers)


def _cell_record(tile: Tile | None) -> dict[str, int]:
    if tile is None:
        return {"boxID": 0, "r1": 0, "r2": 0}
    first, second, *_ = [*(CODES[layer] for layer in tile.layers), 0, 0]
    return {"boxID": EMPTY_CELL if tile.piece == EMPTY else CODES[tile.piece], "r1": first, "r2": second}


def _tile(cell: dict[str, int]) -> Tile:
    layers = tuple(WORDS[cell[key]] for key in ("r1", "r2") if cell[key])
    return Tile(EMPTY if cell["boxID"] == EMPTY_CELL else WORDS[cell["boxID"]], layers)
