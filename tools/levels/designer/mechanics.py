"""The mechanics of generated levels: which zones each can fill, what it puts there and what it then asks for."""

from __future__ import annotations

from collections import Counter
from dataclasses import dataclass, field
from random import Random
from typing import Callable, Iterable

from designer.codes import ANIMALS, COLOURS, FRUITS, INTRODUCED
from designer.layout import Zone
from designer.level import Cell, Level, Tile, square, square_corners

MILK_BOTTLES = 10
SYRUP_BOTTLES = 4
# Fewer than the three that a soda blows, since some land where no candy comes.
BUBBLES_PER_SODA = 2
# How many candies of each colour drop for every one of a rare thing.
CANDY_WEIGHT = 5


@dataclass
class Draft:
    """A level while its mechanics are added. `toughness` is 0, 1 or 2.

    What the board holds is asked for in full. What keeps coming is asked for at a pace, a count per move.
    """

    number: int
    level: Level
    random: Random
    toughness: int
    stock: Counter[str] = field(default_factory=Counter)
    paces: dict[str, float] = field(default_factory=dict)

    def put(self, cells: Iterable[Cell], tile: str, goal: str | None = None, each: float = 1) -> None:
        for cell in cells:
            self.level.tiles[cell] = Tile.parse(tile)
            if goal:
                self.stock[goal] += each

    def keep_coming(self, goal: str, pace: float) -> None:
        self.stock.setdefault(goal, 0)
        self.paces[goal] = pace

    def mix_in(self, *words: str) -> None:
        """Lets things drop in among the candies now and then."""
        if len(self.level.falling) == len(self.level.colours):
            self.level.falling *= CANDY_WEIGHT
        self.level.falling += words

    def chance(self, share: float) -> bool:
        return self.random.random() < share

    def outward(self, cell: Cell) -> int:
        """Columns from the board's axis, so that whatever is chosen by it is symmetric."""
        return int(abs(cell[0] - (self.level.width - 1) / 2))

    def some_colours(self, most: int) -> list[str]:
        # Shuffling all six keeps the later draws the same when the tuner changes the number of colours.
        colours = [colour for colour in self.random.sample(COLOURS, len(COLOURS)) if colour in self.level.colours]
        return colours[:self.random.randint(1, most)]

    def one_colour(self) -> str:
        return self.some_colours(1)[0]


Fill = Callable[[Draft, Zone], None]


@dataclass(frozen=True)
class Mechanic:
    """Fills a zone with one of `letters` and a size in `sizes`; one without letters needs no zone."""

    name: str
    kind: str
    letters: str
    sizes: range
    fill: Fill
    weight: float = 1

    def suits(self, zone: Zone) -> bool:
        return zone.letter in self.letters and len(zone.cells) in self.sizes


def _plain(tile: str, goal: str | None = None, each: float = 1) -> Fill:
    return lambda draft, zone: draft.put(zone.cells, tile, goal, each)


def _staged(word: str, stages: int) -> Fill:
    """Tougher in an X zone, and in the lowest row of any."""
    def fill(draft: Draft, zone: Zone) -> None:
        lowest = min(y for _, y in zone.cells)
        for cell in zone.cells:
            extra = (zone.letter == "X") + (cell[1] == lowest)
            stage = min(stages, 1 + (draft.toughness + extra) * stages // 5)
            draft.put([cell], f"{word}{stage}" if stage > 1 else word, word)
    return fill


def _coloured(word: str) -> Fill:
    """In bands of colour. One colour is asked for by name, several by the wildcard."""
    def fill(draft: Draft, zone: Zone) -> None:
        colours, by_row = draft.some_colours(3), draft.chance(0.5)
        for cell in zone.cells:
            piece = f"{word}-{colours[(cell[1] if by_row else draft.outward(cell)) % len(colours)]}"
            draft.put([cell], piece, f"any-{word}" if len(colours) > 1 else piece)
    return fill


def _syrup(draft: Draft, zone: Zone) -> None:
    colours = draft.some_colours(2)
    for index, corner in enumerate(square_corners(zone.cells)):
        word = f"syrup-{colours[index % len(colours)]}"
        draft.put(square(corner), word, word, SYRUP_BOTTLES / 4)


def _fruit(draft: Draft, zone: Zone) -> None:
    for fruit, corner in zip(draft.random.sample(FRUITS, len(FRUITS)), square_corners(zone.cells)):
        draft.put(square(corner), fruit, fruit, 1 / 4)


def _animals(draft: Draft, zone: Zone) -> None:
    inner, outer = draft.random.sample(ANIMALS, 2)
    for cell in zone.cells:
        animal = inner if draft.outward(cell) < 3 else outer
        draft.put([cell], animal, animal)


def _bones(draft: Draft, zone: Zone) -> None:
    draft.put(zone.cells, "bone")
    draft.keep_coming("bone", 0.2 + 0.16 * len(zone.cells))


def _coloured_bones(draft: Draft, zone: Zone) -> None:
    colours = draft.some_colours(3)
    for cell in zone.cells:
        draft.put([cell], f"bone-{colours[draft.outward(cell) % len(colours)]}")
    draft.keep_coming("bone", 0.1 + 0.09 * len(zone.cells))


def _snowmen(draft: Draft, zone: Zone) -> None:
    draft.put(zone.cells, "snowman")
    draft.keep_coming("ice", 0.25)


def _gems(draft: Draft, zone: Zone) -> None:
    colours = draft.level.colours
    for cell in zone.cells:
        draft.put([cell], f"gem-{colours[(cell[1] + draft.outward(cell)) % len(colours)]}")
    draft.mix_in(*(f"gem-{colour}" for colour in colours))
    draft.keep_coming(f"gem-{draft.one_colour()}", 0.35)


def _countdowns(draft: Draft, zone: Zone) -> None:
    draft.put(zone.cells, "*+countdown")
    if draft.chance(0.5):
        draft.mix_in("countdown")


def _presents(draft: Draft, zone: Zone) -> None:
    present = draft.random.choice(("row", "column", "bomb", "bomb", f"flower-{draft.one_colour()}"))
    draft.put(zone.cells, present)


def _chutes(*words: str) -> Fill:
    """Two columns drop nothing but one thing, and start with it on top."""
    def fill(draft: Draft, _: Zone) -> None:
        level = draft.level
        word = draft.random.choice(words).format(colour=draft.one_colour())
        column = draft.random.randrange(level.width // 2 - 1)
        for x in (column, level.width - 1 - column):
            level.chutes[x] = word
            top = max(cell for cell in level.tiles if cell[0] == x)
            if level.tiles[top] == Tile():
                draft.put([top], word, word)
        draft.keep_coming(word, 0.5)
    return fill


def _shower(word: str, goal: str, pace: float) -> Fill:
    def fill(draft: Draft, _: Zone) -> None:
        draft.mix_in(word)
        draft.keep_coming(goal, pace)
    return fill


def _fireworks(draft: Draft, _: Zone) -> None:
    paces = {"any-rocket": 0.24, "row": 0.13, "column": 0.08, "bomb": 0.12, "any-flower": 0.05}
    goal = draft.random.choice(list(paces))
    draft.keep_coming(goal, paces[goal])


ANY_SIZE = range(2, 82)
NO_ZONE = range(0)

MECHANICS = (
    Mechanic("crates", "crate", "WX", ANY_SIZE, _staged("crate", 5), 2),
    Mechanic("toy boxes", "toy", "WX", range(2, 17), _coloured("toy"), 1.3),
    Mechanic("grey boxes", "grey", "WX", range(2, 13), _plain("grey", "grey")),
    Mechanic("webs", "web", "WX", ANY_SIZE, _plain("*+web", "web"), 1.3),
    Mechanic("webbed ladybirds", "web", "X", range(2, 8), _plain("ladybird+web", "ladybird"), 0.6),
    Mechanic("ice", "ice", "WX", ANY_SIZE, _plain("ice", "ice")),
    Mechanic("ladybirds", "ladybird", "LM", ANY_SIZE, _plain("ladybird", "ladybird")),
    Mechanic("seeds", "seed", "LMX", ANY_SIZE, _staged("seed", 2)),
    Mechanic("bubbles", "bubble", "LM", range(5, 82), _plain("*+bubble", "bubble"), 1.6),
    Mechanic("stones", "stone", "LMX", range(2, 13), _staged("stone", 2)),
    Mechanic("jars", "jar", "LM", range(2, 17), _coloured("jar")),
    Mechanic("mushrooms", "mushroom", "LM", range(2, 17), _coloured("mushroom")),
    Mechanic("shells", "shell", "LM", range(2, 13), _plain("shell2", "shell")),
    Mechanic("gems", "gem", "LM", range(5, 82), _gems, 0.7),
    Mechanic("hedgehogs", "hedgehog", "SM", range(2, 7), _plain("hedgehog", "hedgehog")),
    Mechanic("animals", "animal", "S", range(1, 6), _animals, 1.6),
    Mechanic("soda", "soda", "SM", range(2, 7), _plain("soda", "bubble", BUBBLES_PER_SODA)),
    Mechanic("countdowns", "countdown", "S", range(1, 6), _countdowns, 0.7),
    Mechanic("presents", "flower", "S", range(1, 4), _presents, 0.8),
    Mechanic("black holes", "black-hole", "S", range(1, 3), _plain("black-hole"), 0.7),
    Mechanic("bone bowls", "bone", "P", range(1, 7), _bones),
    Mechanic("coloured bone bowls", "coloured-bone", "P", range(2, 7), _coloured_bones),
    Mechanic("snowmen", "snowman", "P", range(1, 3), _snowmen),
    Mechanic("milk cabinets", "milk", "Q", ANY_SIZE, _plain("milk", "milk", MILK_BOTTLES / 4)),
    Mechanic("syrup cabinets", "syrup", "Q", ANY_SIZE, _syrup),
    Mechanic("fruit", "fruit", "F", ANY_SIZE, _fruit),
    Mechanic("chutes", "seed", "", NO_ZONE, _chutes("ladybird", "seed")),
    Mechanic("mushroom chutes", "mushroom", "", NO_ZONE, _chutes("mushroom-{colour}"), 0.4),
    Mechanic("ladybird shower", "ladybird", "", NO_ZONE, _shower("ladybird", "ladybird", 0.3), 0.5),
    Mechanic("jar shower", "jar", "", NO_ZONE, _shower("any-jar", "any-jar", 0.2), 0.5),
    Mechanic("mushroom shower", "mushroom", "", NO_ZONE, _shower("any-mushroom", "any-mushroom", 0.2), 0.4),
    Mechanic("shell shower", "shell", "", NO_ZONE, _shower("shell2", "shell", 0.14), 0.4),
    Mechanic("fireworks", "flower", "", NO_ZONE, _fireworks, 1.5),
)
