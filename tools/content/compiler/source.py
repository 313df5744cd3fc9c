"""Values read from YAML that know where they were written, so that a mistake is reported with its file and key."""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any, Iterable, Mapping, TypeVar

import yaml

from compiler.variables import substitute

T = TypeVar("T")


class SourceError(Exception):
    """A mistake in a source. Its text starts with the place."""


class _Map(dict):
    """A mapping that remembers the line of each key."""

    def __init__(self) -> None:
        super().__init__()
        self.lines: dict[str, int] = {}


@dataclass(frozen=True)
class Source:
    """A value in a source file: a dict, a list, a text, or None where nothing was written.

    Scalars stay text until asked for as something else, so `001`, `y` and `1e3` are never misread.
    Reading a text or a key fills in `$variables`.
    """

    value: Any
    file: Path
    key: str = ""
    line: int = 0
    variables: Mapping[str, str] = field(default_factory=dict)

    @property
    def place(self) -> str:
        return f"{self.file}{f':{self.line}' if self.line else ''}{f': {self.key}' if self.key else ''}"

    def error(self, message: str) -> SourceError:
        """The error to raise for a mistake in this value."""
        return SourceError(f"{self.place}: {message}")

    def holding(self, value: Any) -> Source:
        """Another value, reported at this place."""
        return Source(value, self.file, self.key, self.line, self.variables)

    def binding(self, variables: Mapping[str, str]) -> Source:
        """This value with more variables."""
        return Source(self.value, self.file, self.key, self.line, {**self.variables, **variables})

    def __bool__(self) -> bool:
        return self.value is not None

    def is_map(self) -> bool:
        return isinstance(self.value, dict)

    def is_list(self) -> bool:
        return isinstance(self.value, list)

    def __contains__(self, key: str) -> bool:
        return key in self._map()

    def __getitem__(self, key: str) -> Source:
        """The value under a key; a false Source when there is none."""
        line = getattr(self.value, "lines", {}).get(key, self.line)
        return Source(self._map().get(key), self.file, f"{self.key}.{key}" if self.key else key, line, self.variables)

    def entries(self) -> list[tuple[Source, Source]]:
        """A mapping's keys and values, the keys not yet read."""
        values = [(key, self[key]) for key in self._map()]
        return [(value.holding(key), value) for key, value in values]

    def items(self) -> list[tuple[str, Source]]:
        """A mapping's keys and values; none when nothing was written."""
        return [(key.text(), value) for key, value in self.entries()]

    def elements(self) -> list[Source]:
        """A list's values. A single value counts as a list of one, nothing as an empty list."""
        if not self.is_list():
            return [self] if self else []
        return [Source(value, self.file, f"{self.key}[{index}]", self.line, self.variables)
                for index, value in enumerate(self.value)]

    def only(self, *keys: str) -> Source:
        """Refuses a mapping with any other key."""
        for key in self._map():
            if key not in keys:
                raise self[key].error(f"unknown key; expected one of {', '.join(keys)}")
        return self

    def text(self, default: str | None = None) -> str:
        """The scalar. Here and below, a value without a default must be there."""
        if self.value is None:
            return self._default(default)
        if isinstance(self.value, (dict, list)):
            raise self.error("expected a single value")
        text = str(self.value)
        if "$" not in text:
            return text
        try:
            return substitute(text, self.variables, seed=f"{self.file.name} {self.key}")
        except ValueError as problem:
            raise self.error(str(problem)) from None

    def number(self, default: float | None = None) -> float:
        if self.value is None:
            return self._default(default)
        if not is_number(text := self.text()):
            raise self.error(f"expected a number, not '{text}'")
        return float(text)

    def positive(self, default: float | None = None) -> float:
        if (number := self.number(default)) <= 0:
            raise self.error(f"expected a number above 0, not {number:g}")
        return number

    def integer(self, default: int | None = None) -> int:
        if (number := self.number(default)) != int(number):
            raise self.error(f"expected a whole number, not {number:g}")
        return int(number)

    def numbers(self, count: int, default: Iterable[float] | None = None) -> tuple[float, ...]:
        """`count` numbers, written as a list or separated by spaces."""
        if self.value is None:
            return tuple(self._default(default))
        values = self.elements() if self.is_list() else [self.holding(word) for word in self.text().split()]
        if len(values) != count:
            raise self.error(f"expected {count} numbers")
        return tuple(value.number() for value in values)

    def flag(self, default: bool = False) -> bool:
        if isinstance(self.value, bool):
            return self.value
        return self.choice({"true": True, "false": False}) if self else default

    def choice(self, options: Mapping[str, T], default: str | None = None) -> T:
        """The entry of a table that the scalar names."""
        if (name := self.text(default)) not in options:
            raise self.error(f"'{name}' is not one of {', '.join(options)}")
        return options[name]

    def _map(self) -> dict:
        if self.value is not None and not self.is_map():
            raise self.error("expected keys and values")
        return self.value or {}

    def _default(self, default: T | None) -> T:
        if default is None:
            raise self.error("is missing")
        return default


def is_number(text: str) -> bool:
    try:
        return math.isfinite(float(text))
    except ValueError:
        return False


def load_yaml(file: Path) -> Source:
    """Reads a YAML file. Anchors and `<<` work; a key written twice is a mistake."""
    try:
        root = yaml.compose(file.read_bytes(), Loader=yaml.CBaseLoader)
    except yaml.MarkedYAMLError as problem:
        raise SourceError(f"{file}:{problem.problem_mark.line + 1}: {problem.problem}") from None
    except yaml.YAMLError as problem:
        raise SourceError(f"{file}: {problem}") from None
    return Source(_convert(root, file) if root else None, file)


def _convert(node: yaml.Node, file: Path) -> Any:
    if isinstance(node, yaml.ScalarNode):
        return None if not node.style and node.value in ("", "~", "null") else node.value
    if isinstance(node, yaml.SequenceNode):
        return [_convert(element, file) for element in node.value]
    result = _Map()
    for key_node, value_node in node.value:
        key, line, value = key_node.value, key_node.start_mark.line + 1, _convert(value_node, file)
        if not isinstance(key, str):
            raise SourceError(f"{file}:{line}: a key must be a single value")
        if key in result.lines:
            raise SourceError(f"{file}:{line}: {key}: is written twice")
        if key == "<<":
            for merged in Source(value, file, key, line).elements():
                result.update({name.value: entry.value for name, entry in merged.entries() if name.value not in result})
        else:
            result[key], result.lines[key] = value, line
    return result
