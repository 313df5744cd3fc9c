"""The element trees of the screens, with their parts filled in."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Iterator, Mapping

from compiler.kinds.screens.controls import CONTROLS, Control
from compiler.names import Names, unknown
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source

ENDING = ".screen.yaml"

_COMMON_KEYS = ("is", "with", "has", "each", "at", "size", "left", "right", "top", "bottom", "pin", "z", "hidden")


@dataclass
class Element:
    """One element. Its layers are the parts that it is made from and then its own keys; the last to give a key wins."""

    name: str
    father: Element | None
    control: Control
    layers: list[Source]
    children: list[Element] = field(default_factory=list)

    @property
    def where(self) -> Source:
        return self.layers[-1]

    def __getitem__(self, key: str) -> Source:
        return next((layer for layer in reversed(self.layers) if key in layer), self.where)[key]

    def bind(self, variables: Mapping[str, str]) -> None:
        self.layers = [layer.binding(variables) for layer in self.layers]


@dataclass
class Form:
    where: Source
    top_level: list[Element]
    elements: Names[Element]


class Screens:
    """Every form by name. It refers to nothing else, so any kind may ask for it."""

    def __init__(self, project: Project) -> None:
        documents = [document.only("sheet", "parts", "screens") for document in project.documents(ENDING)]
        self._parts: Names[Source] = Names("part")
        for document in documents:
            for name, part in repeated_items(document["parts"]):
                if name in CONTROLS:
                    raise part.error(f"'{name}' is a type of element")
                self._parts.add(name, part, part)
        self.forms: Names[Form] = Names("screen")
        for document in documents:
            for name, source in document["screens"].items():
                self.forms.add(name, self._read_form(name, source), source)

    def _read_form(self, name: str, source: Source) -> Form:
        form = Form(source, self._read_children(None, [source], ()), Names("element"))
        for element in _walk(form.top_level):
            if element.name == name:
                raise element.where.error("an element may not be named after its screen")
            form.elements.add(element.name, element, element.where)
        return form

    def _read_children(self, father: Element | None, lists: list[Source], within: tuple) -> list[Element]:
        """An element that several layers list is one element, made of what all of them say."""
        sources: dict[str, list[Source]] = {}
        for children in lists:
            for name, source in repeated_items(children):
                sources.setdefault(father.name + name if father and name.startswith(".") else name, []).append(source)
        return [self._read_element(name, father, written, within) for name, written in sources.items()]

    def _read_element(self, name: str, father: Element | None, written: list[Source], within: tuple) -> Element:
        places = tuple((source.file, source.key) for source in written)
        if places in within:
            raise written[-1].error("a part contains itself")
        expanded = [entry for source in written for entry in self._expand(source, ())]
        controls = [entry for entry in expanded if isinstance(entry, Control)]
        layers = [entry for entry in expanded if isinstance(entry, Source)]
        element = Element(name, father, controls[-1] if controls else CONTROLS["box"], layers)
        for layer in layers:
            layer.only(*_COMMON_KEYS, *element.control.keys)
        element.bind({"name": name, **{key: value.text() for layer in layers for key, value in layer["with"].items()}})
        element.children = self._read_children(element, [layer["has"] for layer in element.layers], (*within, places))
        return element

    def _expand(self, source: Source, using: tuple[str, ...]) -> Iterator[Control | Source]:
        """The type and the layers that a source stands for. A lone word is short for `is: word`."""
        if source and not source.is_map():
            source = source.holding({"is": source.value})
        for base in source["is"].elements():
            name = base.text()
            if name in CONTROLS:
                yield CONTROLS[name]
            elif name in using:
                raise base.error(f"the part '{name}' is made from itself")
            elif name in self._parts:
                yield from self._expand(self._parts.find(name, base), (*using, name))
            else:
                raise unknown("type or part", name, [*CONTROLS, *self._parts], base)
        yield source


def _walk(elements: list[Element]) -> Iterator[Element]:
    for element in elements:
        yield element
        yield from _walk(element.children)
