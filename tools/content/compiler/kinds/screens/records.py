"""Turns elements into what the files hold of them: block values and property values."""

from enum import IntEnum
from typing import Iterator, NamedTuple

from compiler.kinds.actors import Actors
from compiler.kinds.screens.layout import DESIGN_AREA, Rect, anchor_flags, place
from compiler.kinds.screens.properties import NONE, Scope, Value
from compiler.kinds.screens.tree import Element, Form, Screens
from compiler.motion.reader import AnimationReader
from compiler.project import Project
from compiler.source import Source, is_number
from compiler.words import split_words

_BLOCK_VALUES = 22
_PERCENT = 100


class Block(IntEnum):
    """Where a block value, or a run of them, starts."""

    Z = 1
    ANIMATION = 2
    ANCHOR_FLAGS = 5
    HIDDEN = 7
    RECT = 9
    SCALE = 15
    SECOND_ANIMATION = 19


class Record(NamedTuple):
    element: Element
    blocks: list[int]
    values: list[Value]


def block_values(runs: dict[Block, tuple[int, ...]]) -> list[int]:
    defaults = {Block.ANIMATION: (NONE,) * 3, Block.SECOND_ANIMATION: (NONE,) * 3, Block.ANCHOR_FLAGS: (NONE,),
                Block.SCALE: (_PERCENT, _PERCENT)}
    values = [0] * _BLOCK_VALUES
    for start, run in (defaults | runs).items():
        values[start:start + len(run)] = run
    return values


class Records:
    """The records of every form, and the assets that they name."""

    def __init__(self, project: Project) -> None:
        self._project = project
        self._forms = project.get(Screens).forms
        self.forms = {name: list(self._records(form, form.top_level, DESIGN_AREA)) for name, form in self._forms.items()}

    def _records(self, form: Form, siblings: list[Element], father: Rect) -> Iterator[Record]:
        # z starts at 1, so that what the game adds to an element lies over its picture but under its children.
        for z, element in enumerate(siblings, start=1):
            element.bind({"width": str(father.width), "height": str(father.height)})
            scale = _scale(element["scale"])
            rect = place(element, father, self._natural_size(element, scale))
            blocks = block_values({
                Block.Z: (element["z"].integer(z),), Block.ANCHOR_FLAGS: (anchor_flags(element),),
                Block.HIDDEN: (int(element["hidden"].flag()),), Block.RECT: rect,
                Block.SCALE: tuple(round(_PERCENT * factor) for factor in scale), **self._animations(element)})
            scope = Scope(self._project, self._forms, form, element)
            yield Record(element, blocks, [item.read(element[item.key], scope) for item in element.control.properties])
            yield from self._records(form, element.children, rect)

    def _animations(self, element: Element) -> dict[Block, tuple[int, ...]]:
        """A UI animation id is the actor's class index."""
        sequence = element["sequence"].integer(element.control.looping_sequence)
        return {block: (*self._action(element[key]), sequence)
                for block, key in zip((Block.ANIMATION, Block.SECOND_ANIMATION), element.control.pictures)
                if element[key]}

    def _action(self, source: Source) -> tuple[int, int]:
        actors = self._project.get(Actors)
        if not _names_actor(source):
            return actors.generated(source)[1:]
        if len(words := split_words(source)) != 3:
            raise source.error("expected `actor NAME ACTION`")
        _, actor, action = words
        if is_number(action) and source.holding(action).integer() in actors.classes.find(actor, source).values():
            return actors.classes.index(actor, source), int(float(action))
        return actors.action(actor, action, source)[1:]

    def _natural_size(self, element: Element, scale: tuple[float, ...]) -> tuple[float, float]:
        """That of its first picture."""
        source = element["picture"]
        drawn = self._project.get(AnimationReader).read(source).pictures() if source and not _names_actor(source) else []
        return (abs(drawn[0].box.width * scale[0]), abs(drawn[0].box.height * scale[1])) if drawn else (0, 0)


def _names_actor(source: Source) -> bool:
    return not source.is_map() and split_words(source)[0] == "actor"


def _scale(source: Source) -> tuple[float, ...]:
    """One number, or x and y."""
    return source.numbers(2) if source.is_list() or " " in source.text("") else (source.number(1),) * 2
