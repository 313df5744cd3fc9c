"""SVG sheets, and the stand-alone document of one picture with all that it uses."""

from __future__ import annotations

import re
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from compiler.art.palette import Palette
from compiler.names import Names, unknown
from compiler.project import Project
from compiler.source import Source, SourceError

_COMMON_FOLDER = "common"
_URL = re.compile(r"""url\(['"]?([^)'"]*#[^)'"]*)['"]?\)""")
_VARIABLE = re.compile(r"var\(--([\w-]+)\s*(?:,\s*([^)]+))?\)")
_FRAME_ATTRIBUTES = {"viewBox", "x", "y", "width", "height", "version", "preserveAspectRatio", "overflow", "id"}


class NeedsColour(SourceError):
    """A picture that takes a palette colour was named without one."""


class Sheet:
    """One SVG file, its elements by id."""

    def __init__(self, file: Path) -> None:
        self.file = file
        self.name = file.stem
        try:
            self.root = ElementTree.parse(file).getroot()
        except ElementTree.ParseError as problem:
            raise SourceError(f"{file}: {problem}") from None
        self.elements: Names[Element] = Names("id")
        for element in self.root.iter():
            element.tag = _local(element.tag)
            if identifier := element.get("id"):
                self.elements.add(identifier, element, self.place(identifier))

    def place(self, identifier: str) -> Source:
        return Source(None, self.file, identifier)

    def symbols(self) -> list[str]:
        return [identifier for identifier, element in self.elements.items() if element.tag == "symbol"]


class Target(NamedTuple):
    """An element as seen in one colour."""

    sheet: Sheet
    identifier: str
    colour: str

    @property
    def unique_id(self) -> str:
        return f"{self.sheet.name}.{self.identifier}.{self.colour}"


@dataclass
class _Definition:
    element: Element
    uses: list[Target]


class Sheets:
    """Every sheet of the project; each is parsed when first needed."""

    def __init__(self, project: Project) -> None:
        self._palette = project.get(Palette)
        self.files: Names[Path] = Names("sheet")
        for file in project.files(".svg"):
            self.files.add(file.stem, file, Source(None, file))
        self._sheets: dict[Path, Sheet] = {}
        self._definitions: dict[Target, _Definition] = {}
        self._common = [self.sheet(name, project.root) for name, file in self.files.items()
                        if file.parent.name == _COMMON_FOLDER]

    def sheet(self, name: str, where: Source) -> Sheet:
        file = self.files.find(name, where)
        if file not in self._sheets:
            self._sheets[file] = Sheet(file)
        return self._sheets[file]

    def document(self, picture: Target) -> bytes:
        """An SVG that draws the picture about (0, 0) and still lacks a size."""
        root = Element("svg")
        definitions = ElementTree.SubElement(root, "defs")
        needed = [picture]
        for target in needed:
            definition = self._definition(target)
            definitions.append(definition.element)
            needed += [used for used in dict.fromkeys(definition.uses) if used not in needed]
        ElementTree.SubElement(root, "use", href=f"#{picture.unique_id}")
        return ElementTree.tostring(root)

    def _definition(self, target: Target) -> _Definition:
        if target not in self._definitions:
            uses: list[Target] = []
            original = target.sheet.elements.find(target.identifier, target.sheet.place(target.identifier))
            element = self._resolved(original, target, uses)
            if element.tag == "symbol":
                # As a group it keeps its pivot and is not clipped.
                inherited = {**target.sheet.root.attrib, **element.attrib}
                element.tag = "g"
                element.attrib = {_local(name): value for name, value in inherited.items()
                                  if name not in _FRAME_ATTRIBUTES}
            element.set("id", target.unique_id)
            element.tail = None
            self._definitions[target] = _Definition(element, uses)
        return self._definitions[target]

    def _resolved(self, original: Element, owner: Target, uses: list[Target]) -> Element:
        """A copy with colours filled in and references pointing at definitions, which are added to `uses`."""

        def link(reference: str) -> str:
            uses.append(self._target(reference, owner))
            return f"#{uses[-1].unique_id}"

        copy = Element(original.tag)
        copy.text, copy.tail = original.text, original.tail
        for qualified_name, value in original.attrib.items():
            name = _local(qualified_name)
            if name == "href":
                value = link(value)
            elif "(" in value:
                value = _URL.sub(lambda match: f"url({link(match[1])})", value)
                value = _VARIABLE.sub(lambda match: self._colour(match[1], match[2], owner), value)
            if name != "id":
                copy.set(name, value)
        copy.extend([self._resolved(child, owner, uses) for child in original if child.tag != "defs"])
        return copy

    def _target(self, reference: str, owner: Target) -> Target:
        where = owner.sheet.place(owner.identifier)
        file, _, fragment = reference.partition("#")
        identifier, _, colour = fragment.partition("@")
        colour = colour or owner.colour
        if identifier == "emblem" and not file:
            if not colour:
                raise NeedsColour(f"{where.place}: #emblem needs a colour")
            return self._target(f"#{self._palette.rows.find(colour, where)['emblem'].text()}@{colour}", owner)
        sheets = [self.sheet(Path(file).stem, where)] if file else [owner.sheet, *self._common]
        for sheet in sheets:
            if identifier in sheet.elements:
                return Target(sheet, identifier, colour)
        raise unknown("id", identifier, (known for sheet in sheets for known in sheet.elements), where)

    def _colour(self, variable: str, fallback: str | None, owner: Target) -> str:
        where = owner.sheet.place(owner.identifier)
        name, _, shade = variable.rpartition("-")
        if not (name or owner.colour):
            if fallback:
                return fallback
            raise NeedsColour(f"{where.place}: var(--{variable}) needs a colour")
        return f"#{bytes(self._palette.shade(name or owner.colour, shade, where)).hex()}"


def _local(name: str) -> str:
    return name.rpartition("}")[2]
