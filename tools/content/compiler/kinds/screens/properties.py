"""The kinds of control property: how each is written in a source, and how it is stored."""

from __future__ import annotations

from dataclasses import dataclass
from enum import IntEnum
from typing import TYPE_CHECKING, Callable, Iterable

from compiler.art.palette import Palette
from compiler.kinds.action_names import ControlActions
from compiler.names import Names, unknown
from compiler.project import Project
from compiler.source import Source
from compiler.words import split_words

if TYPE_CHECKING:
    from compiler.kinds.screens.tree import Element, Form

NONE = -1

Value = int | float | str


class Storage(IntEnum):
    TEXT = 1
    INT = 2
    SHORT = 3
    UNSIGNED = 4
    HUNDREDTHS = 5


@dataclass
class Scope:
    """What a property may refer to."""

    project: Project
    forms: Names[Form]
    form: Form
    element: Element

    def child(self, name: str, where: Source) -> str:
        """The full name of one of the element's own children."""
        name = self.element.name + name if name.startswith(".") else name
        if name not in (children := [child.name for child in self.element.children]):
            raise unknown("child", name, children, where)
        return name


@dataclass(frozen=True)
class Property:
    """One slot of a control. Several may be read from one key; one without a key is a constant."""

    key: str
    storage: Storage
    read: Callable[[Source, Scope], Value]


def constant(storage: Storage, value: Value) -> Property:
    return Property("", storage, lambda *_: value)


def text(key: str) -> Property:
    return Property(key, Storage.TEXT, lambda source, _: source.text(""))


def whole(key: str, default: int | None = 0) -> Property:
    return Property(key, Storage.INT, lambda source, _: source.integer(default))


def decimal(key: str, default: float = 0) -> Property:
    return Property(key, Storage.HUNDREDTHS, lambda source, _: source.number(default))


def decimals(key: str, *defaults: float) -> list[Property]:
    """Several numbers written under one key."""
    return [Property(key, Storage.HUNDREDTHS, lambda source, _, i=i: source.numbers(len(defaults), defaults)[i])
            for i in range(len(defaults))]


def offset(key: str, *default: float) -> list[Property]:
    """x and y; the game's y grows upwards."""
    return [Property(key, Storage.INT, lambda source, _: round(source.numbers(2, default)[0])),
            Property(key, Storage.INT, lambda source, _: -round(source.numbers(2, default)[1]))]


def flag(key: str, default: bool = False) -> Property:
    return Property(key, Storage.SHORT, lambda source, _: int(source.flag(default)))


def given(key: str) -> Property:
    """Switched on by writing the key that says more."""
    return Property(key, Storage.SHORT, lambda source, _: int(bool(source)))


def choice(key: str, words: Iterable[str], default: str | None = None) -> Property:
    """Stored as the word's position; the first word unless a default is named."""
    numbers = {word: number for number, word in enumerate(words)}
    return Property(key, Storage.SHORT, lambda source, _: source.choice(numbers, default or next(iter(numbers))))


def colour(key: str, default: str | None = "fff") -> Property:
    """A colour and perhaps its opacity, `000 .6`, as ARGB. Without a default, nothing written is 0."""

    def read(source: Source, scope: Scope) -> int:
        if not source and default is None:
            return 0
        name, *rest = split_words(source.holding(source.text(default)))
        opacity = source.holding(" ".join(rest)).number() if rest else 1
        if not 0 <= opacity <= 1:
            raise source.error("an opacity is from 0 to 1")
        return int.from_bytes([round(255 * opacity), *scope.project.get(Palette).colour(source.holding(name))], "big")

    return Property(key, Storage.UNSIGNED, read)


def action(key: str) -> Property:
    """A control action, by name."""
    return Property(key, Storage.SHORT,
                    lambda source, scope: scope.project.get(ControlActions).number(source) if source else NONE)


def asset(key: str, required: bool = True) -> Property:
    """The path of a file among the assets; a URL is taken as it is."""

    def read(source: Source, scope: Scope) -> str:
        path = source.text(None if required else "")
        return path if is_url(path) else scope.project.expect(path, source)

    return Property(key, Storage.TEXT, read)


def is_url(path: str) -> bool:
    return "://" in path


def bitmap_font(key: str) -> Property:
    """`title` is fonts/title.fnt."""
    return Property(key, Storage.TEXT, lambda source, scope: scope.project.expect(f"fonts/{source.text()}.fnt", source))


def element_name(key: str) -> Property:
    def read(source: Source, scope: Scope) -> str:
        return scope.form.elements.find(source.text(), source).name

    return Property(key, Storage.TEXT, read)


def members(key: str) -> Property:
    """Some of the element's children; all of them unless given."""

    def read(source: Source, scope: Scope) -> str:
        names = [scope.child(name.text(), name) for name in source.elements()]
        return "|".join(names or [child.name for child in scope.element.children])

    return Property(key, Storage.TEXT, read)


def screen_names(key: str) -> Property:
    def read(source: Source, scope: Scope) -> str:
        for name in source.elements():
            scope.forms.find(name.text(), name)
        return "|".join(name.text() for name in source.elements())

    return Property(key, Storage.TEXT, read)


def unlock_list(key: str) -> Property:
    """Children and the value that unlocks each, in the order in which they take the slots."""

    def read(source: Source, scope: Scope) -> str:
        return "|".join(f"{scope.child(name, value)}|{value.integer()}|{order}"
                        for order, (name, value) in enumerate(source.items()))

    return Property(key, Storage.TEXT, read)
