"""Reads what is drawn by hand: whole levels, board shapes and obstacle motifs."""

from functools import cache
from pathlib import Path
from random import Random

from compiler.source import Source, load_yaml
from designer import SOURCES
from designer.candies import colour_candies
from designer.codes import CODES, COLOURS, LAYERS
from designer.flaws import find_flaws
from designer.level import ANY_CANDY, EMPTY, SIDE, Cell, Level, Tile, mark_cabinet_corners

NO_CELL = "-"
ZONE_LETTERS = "WXLMSPQF"


def read_drawn_levels(file: Path = SOURCES / "drawn.yaml") -> dict[int, Level]:
    """By number, without their move budgets."""
    return {key.integer(): _read_level(key.integer(), source) for key, source in load_yaml(file).entries()}


@cache
def shapes() -> dict[str, frozenset[Cell]]:
    return {name: frozenset(_read_grid(source, "#")) for name, source in load_yaml(SOURCES / "shapes.yaml").items()}


@cache
def motifs() -> dict[str, dict[Cell, str]]:
    """The zone letter of each cell that has one."""
    return {name: _read_grid(source, ZONE_LETTERS) for name, source in load_yaml(SOURCES / "motifs.yaml").items()}


def _read_level(number: int, source: Source) -> Level:
    source.only("falling", "chutes", "goals", "key", "board")
    key = {letter: Tile(letter) for letter in (*COLOURS, ANY_CANDY, EMPTY)}
    key.update({letter: _read_tile(entry) for letter, entry in source["key"].items()})
    level = Level(
        tiles={cell: key[letter] for cell, letter in _read_grid(source["board"], "".join(key)).items()},
        falling=_read_falling(source["falling"]),
        goals={_read_word(word): count.integer() for word, count in source["goals"].entries()},
        chutes={column.integer() - 1: _read_word(word) for column, word in source["chutes"].entries()})
    mark_cabinet_corners(level)
    colour_candies(level, Random(number))
    if flaws := find_flaws(number, level):
        raise source.error("; ".join(flaws))
    return level


def _read_grid(source: Source, letters: str) -> dict[Cell, str]:
    rows = ["".join(line.split()) for line in source.text().splitlines()]
    if len({len(row) for row in rows}) != 1 or max(len(rows), len(rows[0])) > SIDE:
        raise source.error(f"expected rows of one length, {SIDE} by {SIDE} at most")
    if unknown := set("".join(rows)) - {NO_CELL, *letters}:
        raise source.error(f"'{min(unknown)}' stands for nothing")
    return {(x, y): letter for y, row in enumerate(reversed(rows)) for x, letter in enumerate(row) if letter != NO_CELL}


def _read_tile(source: Source) -> Tile:
    tile = Tile.parse(source.text())
    if tile.piece != ANY_CANDY:
        _read_word(source.holding(tile.piece))
    if tile.piece in LAYERS or len(tile.layers) > 2 or not set(tile.layers) <= set(LAYERS):
        raise source.error(f"expected a piece and up to two of +{', +'.join(LAYERS)}")
    return Tile(tile.piece, tuple(sorted(tile.layers, key=LAYERS.index)))


def _read_falling(source: Source) -> list[str]:
    """`r*3 y` is three reds to a yellow."""
    entries = (entry.partition("*") for entry in source.text().split())
    return [_read_word(source.holding(word))
            for word, _, times in entries for _ in range(source.holding(times or "1").integer())]


def _read_word(source: Source) -> str:
    if source.text() not in CODES:
        raise source.error(f"nothing is called '{source.text()}'")
    return source.text()
