"""Turns a small board and a script of moves into an animation's parts and keys. docs/introductions.md describes both.

It knows groups and gravity, but no other rule of the game: the script says what each move does to the obstacles.
"""

import inspect
import itertools
import re
from dataclasses import dataclass, field

from compiler.names import Names
from compiler.source import Source

Cell = tuple[int, int]  # Column and row, from the top left.

_CELL_SIZE = 76
_COVERED = "-"
_FADE = .25
_FLIGHT = .25
_LONG_FLIGHT = .45
_FALL = .26
_HAND_APPROACH = 1
_RESTING_Z, _LIFTED_Z, _LEAVING_Z, _SHOWN_Z, _HAND_Z = range(5)


@dataclass(eq=False)
class _Piece:
    name: str
    kind: Source
    cell: Cell
    born: float
    origin: Cell
    gone: float | None = None
    lifted: bool = False
    keys: list[dict[str, str]] = field(default_factory=list)

    @property
    def size(self) -> int:
        return self.kind["size"].integer(1)

    @property
    def colour(self) -> str:
        return self.kind["colour"].text("")

    def cells(self, drop: int = 0) -> set[Cell]:
        column, row = self.cell
        return {(column + x, row + y + drop) for x in range(self.size) for y in range(self.size)}


class Board:
    """After construction `parts` and `keys` hold what the animation would otherwise have to spell out."""

    def __init__(self, source: Source, kinds: Names[Source], length: float) -> None:
        source.only("rows", "refills", "script")
        self.parts: dict[str, Source] = {}
        self.keys: dict[str, Source] = {}
        self._kinds = kinds
        self._where = source["rows"]
        self._time = 0.
        self._pieces: list[_Piece] = []
        self._captions: list[tuple[float, str]] = []
        self._refills = source["refills"].text().split()

        rows = [row.text().split() for row in source["rows"].elements()]
        if len({len(row) for row in rows}) != 1:
            raise self._where.error("expected rows of equal length")
        self._width, self._height = len(rows[0]), len(rows)
        for row, column in itertools.product(range(self._height), range(self._width)):
            for name in rows[row][column].split("+"):
                if name != _COVERED:
                    self._add(name, (column, row))
        for time, steps in source["script"].items():
            self._time, self._where = steps.holding(time).number(), steps
            for step in steps.text().split(";"):
                self._run(*step.split())
        self._where = source
        self._finish(length)

    def _run(self, verb: str = "", *words: str) -> None:
        steps = {"say": self._say, "tap": self._tap, "clear": self._clear, "put": self._put, "send": self._send,
                 "swap": self._swap, "fall": self._fall, "show": self._show}
        step = self._where.holding(verb).choice(steps)
        try:
            inspect.signature(step).bind(*words)
        except TypeError:
            raise self._where.error(f"'{verb}' has too many or too few words") from None
        step(*words)

    def _say(self, *words: str) -> None:
        self._captions.append((self._time, " ".join(words)))

    def _tap(self, place: str, reward: str = "") -> None:
        cell = self._cell(place)
        # The hand comes from below, unless it would hide an obstacle or leave the board there.
        below = self._at((cell[0], cell[1] + 1))
        self._part(f"rig tapping-hand on board at {self._centre(cell)} scale 1 {1 if below and below.colour else -1} "
                   f"delay {self._time - _HAND_APPROACH:g} z {_HAND_Z}")
        for piece in self._group(self._need(cell)):
            if reward:
                self._fly(piece, cell, _FLIGHT, "windup")
            else:
                self._remove(piece)
        if reward:
            self._add(reward, cell).born += _FLIGHT

    def _clear(self, *places: str) -> None:
        for place in places:
            first, _, last = place.partition("-")
            (left, top), (right, bottom) = self._cell(first), self._cell(last or first)
            for cell in itertools.product(range(left, right + 1), range(top, bottom + 1)):
                if piece := self._at(cell):
                    self._remove(piece)

    def _put(self, place: str, name: str) -> None:
        if old := self._at(self._cell(place)):
            old.gone = self._time
        self._add(name, self._cell(place))

    def _send(self, place: str, goal: str) -> None:
        self._fly(self._need(self._cell(place)), self._cell(goal), _LONG_FLIGHT, "smooth")

    def _swap(self, place: str, other: str) -> None:
        one, two = self._need(self._cell(place)), self._need(self._cell(other))
        one.lifted = True
        for piece, cell in ((one, two.cell), (two, one.cell)):
            self._move(piece, cell, _FLIGHT, "smooth")

    def _show(self, place: str, *rig: str) -> None:
        self._effect(" ".join(rig), self._centre(self._cell(place)), _SHOWN_Z)

    def _fall(self) -> None:
        for piece in sorted(self._living(), key=lambda piece: -piece.cell[1] - piece.size):
            if not (piece.kind["fixed"] or piece.kind["layer"] or self._is_held(piece)):
                self._drop(piece)
        for column in range(self._width):
            gap = next((row for row in range(self._height) if self._at((column, row))), self._height)
            for row in reversed(range(gap)):
                piece = self._add(self._refill_for((column, row)), (column, row - gap))
                # Unseen until it reaches the frame; a fall covers its distance with the square of the time.
                enters, inside = (self._time + _FALL * (cells / gap) ** .5 for cells in (gap - row - 1, gap - row))
                piece.keys.append({"alpha": f"{enters:g} 0 | {inside:g} 1 in"})
                self._drop(piece, gap)

    def _drop(self, piece: _Piece, rows: int = 0) -> None:
        while all(cell[1] < self._height and self._at(cell) in (None, piece) for cell in piece.cells(rows + 1)):
            rows += 1
        if rows:
            self._move(piece, (piece.cell[0], piece.cell[1] + rows), _FALL, "in")
            landing = self._time + _FALL
            piece.keys.append({"y": f"{landing:g} 0 | {landing + .06:g} -8 out | {landing + .15:g} 0 in"})

    def _refill_for(self, cell: Cell) -> str:
        """The next refill that matches no neighbour, so that no group comes about that the script does not expect."""
        taken = {piece.colour for piece in self._neighbours(cell)}
        name = min(self._refills, key=lambda name: self._kinds.find(name, self._where)["colour"].text() in taken)
        self._refills.remove(name)
        self._refills.append(name)
        return name

    def _add(self, name: str, cell: Cell) -> _Piece:
        kind = self._kinds.find(name, self._where).only("shows", "leaves", "colour", "size", "fixed", "layer", "each")
        self._pieces.append(_Piece(f"piece{len(self._pieces)}", kind, cell, self._time, cell))
        return self._pieces[-1]

    def _remove(self, piece: _Piece) -> None:
        """It leaves as its kind does, and so does the layer over it."""
        for leaving in [other for other in self._living() if other.cell == piece.cell]:
            leaving.gone = self._time
            if leaving.kind["leaves"]:
                self._effect(leaving.kind["leaves"].text(), self._centre(leaving.cell, leaving.size), _LEAVING_Z)

    def _fly(self, piece: _Piece, goal: Cell, duration: float, ease: str) -> None:
        self._move(piece, goal, duration, ease)
        piece.gone, piece.lifted = self._time + duration, True
        piece.keys.append({"scale": f"{self._time:g} 1 | {self._time + .1:g} 1.12 | {piece.gone:g} .6 in"})

    def _move(self, piece: _Piece, goal: Cell, duration: float, ease: str) -> None:
        x, y = ((to - start) * _CELL_SIZE for start, to in zip(piece.cell, goal))
        piece.keys.append({"move": f"{self._time:g} 0 0 | {self._time + duration:g} {x} {y} {ease}"})
        piece.cell = goal

    def _living(self) -> list[_Piece]:
        return [piece for piece in self._pieces if piece.gone is None]

    def _at(self, cell: Cell) -> _Piece | None:
        return next((piece for piece in self._living() if cell in piece.cells() and not piece.kind["layer"]), None)

    def _need(self, cell: Cell) -> _Piece:
        if not (piece := self._at(cell)):
            raise self._where.error("that cell is empty by then")
        return piece

    def _is_held(self, piece: _Piece) -> bool:
        return any(other.cell == piece.cell and other.kind["fixed"] for other in self._living())

    def _neighbours(self, cell: Cell) -> list[_Piece]:
        x, y = cell
        return [piece for beside in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)) if (piece := self._at(beside))]

    def _group(self, first: _Piece) -> list[_Piece]:
        group = [first]
        for piece in group:
            group += [other for other in self._neighbours(piece.cell)
                      if first.colour and other.colour == first.colour and other not in group]
        if first.colour and len(group) == 1:
            raise self._where.error("the tapped candy has no neighbour of its colour by then")
        return group

    def _cell(self, place: str) -> Cell:
        if match := re.fullmatch(r"([a-z])([1-9])", place):
            column, row = ord(match[1]) - ord("a"), int(match[2]) - 1
            if column < self._width and row < self._height:
                return column, row
        raise self._where.error(f"'{place}' is no cell of this board")

    def _centre(self, cell: Cell, size: int = 1) -> str:
        return " ".join(f"{(index + (size - count) / 2) * _CELL_SIZE:g}"
                        for index, count in zip(cell, (self._width, self._height)))

    def _part(self, line: str, name: str = "") -> str:
        name = name or f"shown{len(self.parts)}"
        self.parts[name] = self._where.holding(line)
        return name

    def _effect(self, rig: str, centre: str, z: int) -> None:
        place = self._part(f"bone on board at {centre} from {self._time:g}")
        self._part(f"rig {rig} on {place} delay {self._time:g} z {z}")

    def _finish(self, length: float) -> None:
        for piece in self._pieces:
            span = (f" from {piece.born:g}" if piece.born else "") + (f" until {piece.gone:g}" if piece.gone else "")
            self._part(f"bone on board at {self._centre(piece.origin, piece.size)}{span}", piece.name)
            z = _LIFTED_Z if piece.lifted or piece.kind["layer"] else _RESTING_Z
            self._part(f"rig {piece.kind['shows'].text()} on {piece.name} delay {piece.born:g} z {z}")
            self.keys[piece.name] = self._where.holding(piece.keys)
        for (start, text), end in zip(self._captions, [start for start, _ in self._captions[1:]] + [length]):
            name = self._part(f'text "{text}" size 30 fill 7a3a14 outline cream.light on caption')
            if len(self._captions) > 1:
                self.keys[name] = self._where.holding({"alpha": _fading(start, end)})
        self.keys["board"] = self._where.holding({"alpha": _fading(0, length)})


def _fading(start: float, end: float) -> str:
    return f"{start:g} 0 | {start + _FADE:g} 1 | {end - _FADE:g} 1 | {end:g} 0"
