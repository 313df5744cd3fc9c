"""Control actions, "gameaction.bin": the scripted motions that screens and tutorials refer to by name."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Callable

from compiler.art.palette import Palette
from compiler.binary import ByteWriter
from compiler.kinds.action_names import ENDING, ControlActions
from compiler.kinds.screens.tree import Form, Screens
from compiler.names import unknown
from compiler.project import Project
from compiler.source import Source, is_number
from compiler.words import split_words

ENDINGS = (ENDING,)

_INT, _DECIMAL, _POINT, _TRIPLE, _TEXT = 1, 3, 5, 6, 7
_SPLINE_PLACES = 10
_UNUSED_PLACE = -1


class _Arguments:
    """The words after a verb. Each method reads one argument and writes it as the file wants it."""

    def __init__(self, project: Project, words: list[str], where: Source, out: ByteWriter) -> None:
        self._project, self._words, self._where, self._out = project, words, where, out

    def end(self) -> None:
        if self._words:
            raise self._where.error(f"'{self._words[0]}' is one word too many")

    def _next(self) -> Source:
        if not self._words:
            raise self._where.error("a value is missing")
        return self._where.holding(self._words.pop(0).strip('"'))

    def _hundredths(self, *values: float) -> None:
        self._out.int32(*(round(100 * value) for value in values))

    def whole(self) -> None:
        self._out.int32(self._next().integer())

    def decimal(self) -> None:
        self._hundredths(self._next().number())

    def point(self) -> None:
        self._hundredths(self._next().number(), -self._next().number())

    def spline(self) -> None:
        for _ in range(_SPLINE_PLACES):
            if self._words:
                x, y = self._next().number(), -self._next().number()
                if _UNUSED_PLACE in (round(x, 2), round(y, 2)):
                    raise self._where.error("a point with x -1 or y 1 would read as unused; move it by .01")
                self._hundredths(x, y)
            else:
                self._hundredths(_UNUSED_PLACE, _UNUSED_PLACE)

    def scale(self) -> None:
        x = self._next().number()
        self._hundredths(x, self._next().number() if self._words else x)

    def angles(self) -> None:
        """One angle about z, or three about x, y and z."""
        given = [self._next().integer() for _ in range(3 if len(self._words) > 1 else 1)]
        self._out.int32(*[0, 0, *given][-3:])

    def opacity(self) -> None:
        self._out.int32(round(255 * self._next().number()))

    def colour(self) -> None:
        self._out.int32(*self._project.get(Palette).colour(self._next()))

    def file(self) -> None:
        self._out.string(self._project.expect(self._next().text(), self._where))

    def file_or_none(self) -> None:
        self._words = self._words or [""]
        self.file()

    def form(self) -> Form:
        name = self._next().text()
        self._out.string(name)
        return self._project.get(Screens).forms.find(name, self._where)

    def element(self) -> None:
        """A form, and one of its elements."""
        elements = self.form().elements
        name = self._next().text()
        elements.find(name, self._where)
        self._out.string(name)

    def unused(self) -> None:
        self._out.int32(0)

    def switch(self) -> None:
        self._out.int32(self._next().choice({"off": 0, "on": 1}))

    def place(self) -> None:
        self._out.int32(self._next().choice({"form": 0, "popup": 1}))

    def action(self) -> None:
        self._out.int32(self._project.get(ControlActions).number(self._next()))


_A = _Arguments
_STORED_AS = {_A.whole: [_INT], _A.decimal: [_DECIMAL], _A.point: [_POINT], _A.spline: [_POINT] * _SPLINE_PLACES,
              _A.scale: [_DECIMAL] * 2, _A.angles: [_TRIPLE], _A.opacity: [_INT], _A.colour: [_INT] * 3,
              _A.file: [_TEXT], _A.file_or_none: [_TEXT], _A.form: [_TEXT], _A.element: [_TEXT] * 2,
              _A.unused: [_DECIMAL], _A.switch: [_INT], _A.place: [_INT], _A.action: [_INT]}


def _to_and_by(verb: str, *arguments: Callable) -> dict[str, tuple]:
    return {f"{verb}-{way}": (_A.decimal, *arguments) for way in ("to", "by")}


_EASES = [f"{family}-{way}" for family in ("bounce", "back", "elastic", "exponential", "sine")
          for way in ("in", "out", "in-out")]
_GROUPS = ("sequence", "together")
_WRAPPERS = ("forever", "repeat", *_EASES)

# A kind's number is its place here.
_KINDS: dict[str, tuple] = {
    "sequence": (), "together": (), "forever": (), "repeat": (_A.whole,),
    **_to_and_by("move", _A.point), **_to_and_by("scale", _A.scale), **_to_and_by("rotate", _A.angles),
    **_to_and_by("skew", _A.decimal, _A.decimal), **_to_and_by("jump", _A.point, _A.decimal, _A.whole),
    **_to_and_by("bezier", _A.point, _A.point, _A.point),
    "fade-in": (_A.decimal,), "fade-out": (_A.decimal,), "fade-to": (_A.decimal, _A.opacity),
    "tint-to": (_A.decimal, _A.colour), "tint-by": (_A.decimal, *[_A.whole] * 3),
    "blink": (_A.decimal, _A.whole), "delay": (_A.decimal,), "orbit": (_A.decimal,) * 7,
    **_to_and_by("spline", _A.decimal, _A.spline), **_to_and_by("curve", _A.spline),
    **dict.fromkeys(_EASES, ()),
    "nothing": (_A.whole,), "run": (_A.action,), "close-form": (_A.form,), "show-form": (_A.form,),
    "remove-own-popup": (), "dismiss-own-popup": (), "popup": (_A.form,), "hide": (), "show": (),
    "sound": (_A.file, _A.unused), "remove": (), "remove-popup": (_A.form,), "dismiss-popup": (_A.form,),
    "music": (_A.file_or_none,), "touch": (_A.switch,), "run-on": (_A.place, _A.element, _A.action),
    "z": (_A.whole,),
}


@dataclass
class _Node:
    verb: str
    where: Source
    words: list[str] = field(default_factory=list)
    children: list[_Node] = field(default_factory=list)


def _element_types(verb: str) -> list[int]:
    return [code for argument in _KINDS[verb] for code in _STORED_AS[argument]]


def _parse(source: Source) -> _Node:
    """A list is a sequence, a line is `[wrapper...] verb values`, and a key is a line whose last verb holds others."""
    if source.is_list():
        return _Node("sequence", source, children=[_parse(step) for step in source.elements()])
    if not source.is_map():
        return _parse_line(split_words(source), source, None)
    if len(source.entries()) != 1:
        raise source.error("expected one key; write steps that follow one another as a list")
    line, content = source.entries()[0]
    return _parse_line(split_words(line), line, content)


def _parse_line(words: list[str], where: Source, content: Source | None) -> _Node:
    if not words:
        if not content:
            raise where.error("an action is missing")
        return _parse(content)
    verb, *rest = words
    if verb not in _KINDS:
        raise unknown("action", verb, _KINDS, where)
    if verb in _WRAPPERS:
        count = len(_KINDS[verb])
        return _Node(verb, where, rest[:count], [_parse_line(rest[count:], where, content)])
    if (verb in _GROUPS) != bool(content):
        raise where.error(f"'{verb}' takes {'a' if verb in _GROUPS else 'no'} list of actions")
    return _Node(verb, where, rest, [_parse(part) for part in content.elements()] if content else [])


def _write_node(project: Project, out: ByteWriter, node: _Node) -> None:
    out.where = node.where
    out.int16(list(_KINDS).index(node.verb), len(_element_types(node.verb)))
    arguments = _Arguments(project, list(node.words), node.where, out)
    for read in _KINDS[node.verb]:
        read(arguments)
    arguments.end()
    out.int16(len(node.children))
    for child in node.children:
        _write_node(project, out, child)


def _write_initial_state(project: Project, out: ByteWriter, state: Source) -> None:
    state.only("offset", "scale", "rotation", "colour", "opacity")
    x, y = state["offset"].numbers(2, (0, 0))
    out.int32(round(x), -round(y))
    scale = _Arguments(project, state["scale"].text("1").split(), state["scale"], out)
    scale.scale()
    scale.end()
    turn = state["rotation"]
    out.int16(*map(round, (0, 0, turn.number(0)) if is_number(turn.text("0")) else turn.numbers(3)))
    colour = project.get(Palette).colour(state["colour"].holding(state["colour"].text("fff")))
    out.uint8(round(255 * state["opacity"].number(1)), *colour)


def build(project: Project) -> None:
    out = ByteWriter(project.root).int16(len(_KINDS))
    for verb in _KINDS:
        out.string(verb).int16(len(_element_types(verb)), *_element_types(verb))

    sources = project.get(ControlActions).sources.values()
    out.int16(len(sources))
    for source in sources:
        out.where = source
        is_full = source.is_map() and ("from" in source or "do" in source)
        state, steps = (source.only("from", "do", "each")["from"], source["do"]) if is_full else (None, source)
        out.uint8(bool(state))
        if state:
            _write_initial_state(project, out, state)
        out.int16(bool(steps))
        if steps:
            _write_node(project, out, _parse(steps))
    project.write("gameaction.bin", out, project.root)
