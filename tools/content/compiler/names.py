"""Things that sources refer to by name."""

import difflib
from typing import Generic, Iterable, Iterator, TypeVar

from compiler.source import Source, SourceError

T = TypeVar("T")


def unknown(noun: str, name: str, known: Iterable[str], where: Source) -> SourceError:
    """The error for a name that nothing has, suggesting the nearest that something has."""
    nearest = difflib.get_close_matches(name, list(known), n=1)
    return where.error(f"there is no {noun} '{name}'" + (f"; is '{nearest[0]}' meant?" if nearest else ""))


class Names(Generic[T]):
    """A table of uniquely named things, numbered in the order of adding."""

    def __init__(self, noun: str) -> None:
        self._noun = noun
        self._entries: dict[str, tuple[int, T, Source]] = {}

    def add(self, name: str, thing: T, where: Source) -> T:
        if name in self._entries:
            raise where.error(f"the {self._noun} '{name}' is already defined at {self._entries[name][2].place}")
        self._entries[name] = (len(self._entries), thing, where)
        return thing

    def find(self, name: str, where: Source) -> T:
        """The thing of that name; `where` is blamed if there is none."""
        return self._entry(name, where)[1]

    def index(self, name: str, where: Source) -> int:
        return self._entry(name, where)[0]

    def items(self) -> list[tuple[str, T]]:
        return [(name, entry[1]) for name, entry in self._entries.items()]

    def values(self) -> list[T]:
        return [entry[1] for entry in self._entries.values()]

    def __contains__(self, name: str) -> bool:
        return name in self._entries

    def __iter__(self) -> Iterator[str]:
        return iter(self._entries)

    def __len__(self) -> int:
        return len(self._entries)

    def _entry(self, name: str, where: Source) -> tuple[int, T, Source]:
        if name not in self._entries:
            raise unknown(self._noun, name, self._entries, where)
        return self._entries[name]
