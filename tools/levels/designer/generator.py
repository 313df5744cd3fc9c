"""Makes candidates for the levels that are not drawn by hand. The same arguments always give the same level."""

from dataclasses import dataclass
from functools import cache
from random import Random
from typing import TypeVar

from designer.candies import colour_candies
from designer.codes import COLOURS, INTRODUCED
from designer.drawings import motifs, shapes
from designer.flaws import MOST_GOALS, find_flaws
from designer.layout import Zone, lay_motif
from designer.level import Level, Tile, mark_cabinet_corners
from designer.mechanics import MECHANICS, Draft, Mechanic

T = TypeVar("T")

LEAST_MECHANICS, MOST_MECHANICS = 2, 4
# Every other level for this long after its introduction, a new mechanic is practised.
PRACTICE_LEVELS = 8
# After this many candidates in vain, the level's featured mechanic is given up.
FEATURED_ATTEMPTS = 8
DRAWS = 400

LEAST_FREE_CANDIES = 26
LEAST_OBSTACLE_SHARE = 0.2
LEFT_OUT_SHARE = {"S": 0.45, "L": 0.2, "M": 0.25}
EXTRA_MECHANIC_SHARE = 0.3
COLOUR_GOAL_SHARE = 0.3
# Candies of one colour that a good player collects in a move, times the number of colours.
CANDY_PACE = 6.5


@dataclass(frozen=True)
class Recipe:
    """What the tuner may turn: `length` is the moves that the goals without a fixed stock are sized for."""

    number: int
    attempt: int = 0
    colours: int = 4
    toughness: int = 1
    length: float = 20


@dataclass(frozen=True)
class Plan:
    shape: str
    zones: tuple[tuple[Mechanic, Zone | None], ...]


def generate(recipe: Recipe) -> Level | None:
    """A level without a move budget, or None if this attempt gives none that is sound."""
    plan = plan_level(recipe.number, recipe.attempt)
    level = plan and _build(plan, recipe)
    return level if level and not find_flaws(recipe.number, level) else None


@cache
def plan_level(number: int, attempt: int) -> Plan | None:
    random = Random(f"plan {number} {attempt}")
    shape = _deal("shapes", list(shapes()), number)
    featured = _featured_mechanic(number) if attempt < FEATURED_ATTEMPTS else None
    known = [mechanic for mechanic in MECHANICS if INTRODUCED[mechanic.kind] <= number]
    for draw in range(DRAWS):
        zones = lay_motif(random.choice(list(motifs().values())), shapes()[shape], random)
        plan = Plan(shape, _assign(_thin_out(zones, random), known, random))
        chosen = [mechanic for mechanic, _ in plan.zones]
        lacks_feature = featured and featured not in chosen and draw < DRAWS // 2
        if LEAST_MECHANICS <= len(chosen) <= MOST_MECHANICS and not lacks_feature:
            level = _build(plan, Recipe(number, attempt))
            if _is_well_filled(level) and not find_flaws(number, level):
                return plan
    return None


def _deal(deck_name: str, cards: list[T], number: int) -> T:
    """Deals each card once in a round. The halves of the deck keep their order, so none comes twice running."""
    round_number, place = divmod(number, len(cards))
    deck = Random(deck_name).sample(cards, len(cards))
    random, half = Random(f"{deck_name} {round_number}"), len(deck) // 2
    return (random.sample(deck[:half], half) + random.sample(deck[half:], len(deck) - half))[place]


def _featured_mechanic(number: int) -> Mechanic:
    known = [mechanic for mechanic in MECHANICS if mechanic.letters and INTRODUCED[mechanic.kind] <= number]
    fresh = [mechanic for mechanic in known if number - INTRODUCED[mechanic.kind] in range(1, PRACTICE_LEVELS, 2)]
    return fresh[number // 2 % len(fresh)] if fresh else _deal("mechanics", known, number)


def _thin_out(zones: list[Zone], random: Random) -> list[Zone]:
    """A board with fewer kinds on it is easier to read, so the lesser zones are often left to the candies."""
    return [zone for zone in zones if random.random() >= LEFT_OUT_SHARE.get(zone.letter, 0)]


def _assign(zones: list[Zone], known: list[Mechanic], random: Random) -> tuple[tuple[Mechanic, Zone | None], ...]:
    """A different kind for each zone, and now and then a mechanic that needs none. Nothing if a zone stays bare."""
    chosen: list[tuple[Mechanic, Zone | None]] = []
    wants_extra = zones and (len(zones) < LEAST_MECHANICS or random.random() < EXTRA_MECHANIC_SHARE)
    for zone in zones + [None] * bool(wants_extra):
        taken = {mechanic.kind for mechanic, _ in chosen}
        options = [mechanic for mechanic in known
                   if mechanic.kind not in taken and (mechanic.suits(zone) if zone else not mechanic.letters)]
        if options:
            chosen.append((random.choices(options, [mechanic.weight for mechanic in options])[0], zone))
        elif zone and len(zone.cells) > 1:
            return ()
    return tuple(chosen)


def _build(plan: Plan, recipe: Recipe) -> Level:
    random = Random(f"level {recipe.number} {recipe.attempt}")
    level = Level({cell: Tile() for cell in sorted(shapes()[plan.shape])}, _palette(recipe.colours, random))
    draft = Draft(recipe.number, level, random, recipe.toughness)
    for mechanic, zone in plan.zones:
        mechanic.fill(draft, zone)
    if not draft.stock or (draft.chance(COLOUR_GOAL_SHARE) and len(draft.stock) < MOST_GOALS - 1):
        draft.keep_coming(draft.one_colour(), CANDY_PACE / recipe.colours)
    level.goals = {goal: _round_off(stock, draft.paces.get(goal, 0) * recipe.length)
                   for goal, stock in draft.stock.items()}
    mark_cabinet_corners(level)
    colour_candies(level, random)
    return level


def _palette(count: int, random: Random) -> list[str]:
    """Orange is the hardest to tell from its neighbours, so it stands in for red or yellow rather than joining both."""
    left_out = random.choice("ooory")
    return [colour for colour in random.sample(COLOURS, len(COLOURS)) if colour != left_out][:count]


def _round_off(stock: float, coming: float) -> int:
    if not coming:
        return round(stock)
    count = max(2, round(stock + coming))
    return count if count < 20 else 5 * round(count / 5)


def _is_well_filled(level: Level) -> bool:
    """Enough obstacles to look at, and enough candies that are sure to be replaced."""
    blocked = {(x, below) for (x, y), tile in level.tiles.items() if tile.stays_put() for below in range(y + 1)}
    free = sum(tile.is_candy() and cell not in blocked and cell[0] not in level.chutes
               for cell, tile in level.tiles.items())
    obstacles = sum(not tile.is_candy() or bool(tile.layers) for tile in level.tiles.values())
    return free >= LEAST_FREE_CANDIES and obstacles >= LEAST_OBSTACLE_SHARE * len(level.tiles)
