"""Lays a motif over a shape."""

from collections import Counter, defaultdict
from dataclasses import dataclass
from random import Random

from designer.level import SIDE, Cell, square_corners

DRAPED_SHARE = 0.5
# Of a motif's cells; with fewer it is no longer recognised. Without symmetry, a cut or a bend looks like an accident.
LEAST_KEPT, LEAST_KEPT_IF_LOPSIDED = 0.72, 0.95
SQUARE_ZONES = "QF"


@dataclass(frozen=True)
class Zone:
    letter: str
    cells: tuple[Cell, ...]


def lay_motif(motif: dict[Cell, str], shape: frozenset[Cell], random: Random) -> list[Zone]:
    """The motif's zones, or none if it does not suit the shape. It lies flat, or is draped over an uneven floor."""
    width = max(x for x, _ in shape) + 1
    floors = {x: min(y for other, y in shape if other == x) for x in range(width)}
    is_symmetric = (all(motif.get((SIDE - 1 - x, y)) == letter for (x, y), letter in motif.items())
                    and all((width - 1 - x, y) in shape for x, y in shape))
    is_draped = is_symmetric and random.random() < DRAPED_SHARE
    columns = _columns_for(width)
    narrowed = {(columns.index(x), y): letter for (x, y), letter in motif.items() if x in columns}

    letters = {(x, y + floors[x] * is_draped): letter for (x, y), letter in narrowed.items() if letter != "P"}
    for x, posts in Counter(x for (x, _), letter in narrowed.items() if letter == "P").items():
        letters.update({(x, floors[x] + y): "P" for y in range(posts)})

    cells = defaultdict(list)
    for cell in sorted(shape.intersection(letters)):
        cells[letters[cell]].append(cell)
    if sum(map(len, cells.values())) < (LEAST_KEPT if is_symmetric else LEAST_KEPT_IF_LOPSIDED) * len(motif):
        return []
    if any(not square_corners(cells[letter]) for letter in SQUARE_ZONES if letter in motif.values()):
        return []
    return [Zone(letter, tuple(zone)) for letter, zone in sorted(cells.items())]


def _columns_for(width: int) -> list[int]:
    """The motif's columns that a narrower board keeps."""
    columns = [x for x in range(SIDE) if width % 2 or x != SIDE // 2]
    margin = (len(columns) - width) // 2
    return columns[margin:margin + width]
