"""Tutorials, "teachData.bin": numbered lists of steps."""

from __future__ import annotations

from dataclasses import dataclass
from typing import Callable

from compiler.binary import ByteWriter
from compiler.kinds.action_names import ControlActions
from compiler.kinds.actors import Actors
from compiler.kinds.screens.tree import Screens
from compiler.project import Project
from compiler.source import Source

ENDINGS = (".tutorials.yaml",)

_INT, _TEXT, _RECT, _DECIMAL, _ANIMATION, _CHOICE, _POINT, _ACTION = range(1, 9)
_NONE = -1


@dataclass(frozen=True)
class _Field:
    """One value of a step. Its key may be `prop.name`; several fields may be read from one key."""

    key: str
    type: int
    write: Callable[[ByteWriter, Source, Project], object]


def _frames(key: str) -> _Field:
    """Written in seconds."""
    return _Field(key, _INT, lambda out, value, _: out.int32(round(60 * value.number(0))))


def _opacity(key: str) -> _Field:
    return _Field(key, _INT, lambda out, value, _: out.int32(round(255 * value.number(0))))


def _text(key: str) -> _Field:
    return _Field(key, _TEXT, lambda out, value, _: out.string(value.text("")))


def _image(key: str) -> _Field:
    return _Field(key, _TEXT, lambda out, value, project: out.string(project.expect(value.text(""), value)))


def _rect(key: str) -> _Field:
    return _Field(key, _RECT, lambda out, value, _: out.int32(*map(round, value.numbers(4, (0, 0, 0, 0)))))


def _decimal(key: str, default: float = 0) -> _Field:
    return _Field(key, _DECIMAL, lambda out, value, _: out.int32(round(100 * value.number(default))))


def _point(key: str, count: int = 2, first: int = 0) -> _Field:
    """Two of the `count` numbers under the key."""
    def write(out: ByteWriter, value: Source, _: Project) -> None:
        out.int32(*(round(100 * number) for number in value.numbers(count, [0] * count)[first:first + 2]))

    return _Field(key, _POINT, write)


def _flag(key: str) -> _Field:
    return _Field(key, _CHOICE, lambda out, value, _: out.int16(value.flag()))


def _given(key: str) -> _Field:
    return _Field(key, _CHOICE, lambda out, value, _: out.int16(bool(value)))


def _action(key: str) -> _Field:
    def write(out: ByteWriter, value: Source, project: Project) -> None:
        out.int16(project.get(ControlActions).number(value) if value else _NONE)

    return _Field(key, _ACTION, write)


def _write_animation(out: ByteWriter, value: Source, project: Project) -> None:
    if not value:
        out.int16(_NONE, _NONE)
        return
    actor, _, action = value.text().partition(" ")
    found = project.get(Actors).action(actor, action, value)
    out.int16(found.class_index, found.action)


def _actions(prop: str) -> list[_Field]:
    return [_action(f"{prop}.show"), _action(f"{prop}.remove")]


_DIM = [_given("dim"), _opacity("dim")]
_THRESHOLD = _decimal("hole.threshold", .5)
_HOLE = [_image("hole.image"), *_actions("hole")]
_HAND = _Field("hand.animation", _ANIMATION, _write_animation)
_BUBBLE = [_given("text"), _text("text"), _rect("text-area"), _image("bubble.image"), _point("bubble.middle", 4),
           _point("bubble.middle", 4, 2), _point("bubble.padding"), _decimal("bubble.line-spacing"), *_actions("bubble")]
_TAP = [_rect("area"), *_DIM, _HOLE[0], _THRESHOLD, *_HOLE[1:], _HAND, _point("hand.offset"), *_actions("hand"),
        _frames("at-least"), _frames("at-most"), *_BUBBLE, _flag("lets-through")]

# A kind's number is its place here.
_KINDS = {
    "tap": _TAP,
    "drag": [_flag("until-release"), _flag("stay-inside"), _rect("from"), _rect("to"), *_DIM, _THRESHOLD, *_HOLE, *_HOLE,
             _HAND, _given("hand.travel"), _decimal("hand.travel"), _point("hand.offset"), *_actions("hand"),
             _frames("at-least"), _frames("at-most"), *_BUBBLE],
    "wait": [_frames("time"), _action("first"), _action("last")],
    "animate-mask": [_action("action")],
    "bring-mask": [_action("action")],
    "tap-element": [*_TAP, _text("form"), _text("element")],
}


def _value(step: Source, key: str) -> Source:
    prop, _, name = key.partition(".")
    return step[prop][name] if name else step[prop]


def _check_keys(step: Source, fields: list[_Field]) -> None:
    props: dict[str, set[str]] = {"kind": set()}
    for field in fields:
        prop, _, name = field.key.partition(".")
        props.setdefault(prop, set()).update([name] if name else [])
    step.only(*props)
    for prop, names in props.items():
        if names:
            step[prop].only(*sorted(names))


def _write_step(project: Project, out: ByteWriter, step: Source) -> None:
    fields = step["kind"].choice(_KINDS)
    _check_keys(step, fields)
    if step["kind"].text() == "tap-element":
        project.get(Screens).forms.find(step["form"].text(), step).elements.find(step["element"].text(), step)
    out.int16(list(_KINDS).index(step["kind"].text()), len(fields))
    for field in fields:
        out.where = _value(step, field.key)
        field.write(out, out.where, project)


def _tutorials(project: Project) -> dict[int, list[Source]]:
    tutorials: dict[int, list[Source]] = {}
    for document in project.documents(ENDINGS[0]):
        for key, steps in document.only("shared", "tutorials")["tutorials"].entries():
            if key.integer() < 0 or key.integer() in tutorials:
                raise key.error("a tutorial needs a number of its own, from 0")
            tutorials[key.integer()] = steps.elements()
    return tutorials


def build(project: Project) -> None:
    out = ByteWriter(project.root).int16(len(_KINDS))
    for name, fields in _KINDS.items():
        out.string(name).int16(len(fields), *(field.type for field in fields))
    tutorials = _tutorials(project)
    count = max(tutorials, default=-1) + 1
    out.int16(count)
    for number in range(count):
        out.int16(len(tutorials.get(number, [])))
        for step in tutorials.get(number, []):
            _write_step(project, out, step)
    project.write("teachData.bin", out, project.root)
