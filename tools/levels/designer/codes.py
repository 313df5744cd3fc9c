"""The object codes of game/state/ObjectCode.h under the names that level sources use, and when each is introduced."""

from dataclasses import dataclass

COLOURS = "rygbpo"
ANIMALS = ("chick", "rabbit", "bear", "sheep")
FRUITS = ("melon", "orange", "pitaya", "kiwi")
EMPTY_CELL = 1001


@dataclass(frozen=True)
class Kind:
    """A run of codes. `goals` names those of them that have an icon and can be collected."""

    name: str
    level: int
    first_code: int
    words: tuple[str, ...]
    goals: tuple[str, ...]
    stays_put: bool


def _kind(name: str, level: int, first_code: int, words: tuple[str, ...] = (), *, goals: int | None = None,
          stays_put: bool = False) -> Kind:
    words = words or (name,)
    return Kind(name, level, first_code, words, words[:goals], stays_put)


def _coloured(name: str) -> tuple[str, ...]:
    return tuple(f"{name}-{colour}" for colour in COLOURS)


def _staged(name: str, stages: int) -> tuple[str, ...]:
    return (name, *(f"{name}{stage}" for stage in range(2, stages + 1)))


# The levels are those of docs/introductions.md. Soda is no goal, since it shares the ladybird's icon.
KINDS = (
    _kind("candy", 1, 1101, tuple(COLOURS)),
    _kind("rocket", 2, 1401, ("row", "column")),
    _kind("any-rocket", 2, 1706),
    _kind("bomb", 3, 1403),
    _kind("flower", 4, 1411, _coloured("flower")),
    _kind("any-flower", 4, 1708),
    _kind("ladybird", 6, 1121),
    _kind("seed", 6, 1911, _staged("seed", 2), goals=1),
    _kind("crate", 8, 1141, _staged("crate", 5), goals=1, stays_put=True),
    _kind("milk", 8, 2110, stays_put=True),
    _kind("milk-corner", 8, 2101, goals=0, stays_put=True),
    _kind("bubble", 13, 1601),
    _kind("soda", 13, 1971, goals=0),
    _kind("animal", 18, 1501, ANIMALS),
    _kind("fruit", 18, 2102, FRUITS),
    _kind("stone", 24, 1123, _staged("stone", 2), goals=1),
    _kind("grey", 24, 1161, stays_put=True),
    _kind("toy", 33, 1146, _coloured("toy"), stays_put=True),
    _kind("any-toy", 33, 1701),
    _kind("syrup", 33, 2210, _coloured("syrup"), stays_put=True),
    _kind("syrup-corner", 33, 2220, _coloured("syrup-corner"), goals=0, stays_put=True),
    _kind("bone", 51, 1931, stays_put=True),
    _kind("coloured-bone", 51, 1961, _coloured("bone"), goals=0, stays_put=True),
    _kind("web", 61, 1602, stays_put=True),
    _kind("jar", 75, 1901, _coloured("jar")),
    _kind("any-jar", 75, 1702),
    _kind("mushroom", 75, 1941, _coloured("mushroom")),
    _kind("any-mushroom", 75, 1703),
    _kind("ice", 88, 1122, stays_put=True),
    _kind("snowman", 88, 1505, goals=0, stays_put=True),
    _kind("shell", 120, 1951, _staged("shell", 2), goals=1),
    _kind("gem", 138, 1201, _coloured("gem")),
    _kind("countdown", 138, 1603, goals=0),
    _kind("hedgehog", 160, 1125),
    _kind("black-hole", 185, 1921, goals=0),
)

CODES = {word: kind.first_code + index for kind in KINDS for index, word in enumerate(kind.words)}
WORDS = {code: word for word, code in CODES.items()}
KIND_OF = {word: kind for kind in KINDS for word in kind.words}
INTRODUCED = {kind.name: kind.level for kind in KINDS}
GOALS = frozenset(word for kind in KINDS for word in kind.goals)
LAYERS = ("countdown", "bubble", "web")

# Two by two cells, of which the bottom-left one has a code of its own.
CABINET_CORNERS = {"milk": "milk-corner", **dict(zip(_coloured("syrup"), _coloured("syrup-corner")))}
