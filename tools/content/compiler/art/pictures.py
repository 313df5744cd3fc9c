"""Pictures by name."""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from xml.etree import ElementTree

from compiler.art.palette import Colour, Palette
from compiler.art.raster import Box
from compiler.art.svg import NeedsColour, Sheets, Target
from compiler.art.typeface import FAMILY, face_file, load_font
from compiler.names import unknown
from compiler.project import Project
from compiler.source import Source

_TEXT_DENSITY = 1.5
_TEXT_OUTLINE = 0.12  # Shares of the text's size, like the next two.
_TEXT_SPACING = 0.05
_TEXT_BASELINE = 0.35


@dataclass(frozen=True)
class Picture:
    """A drawing whose pivot is (0, 0). `box` is its extent in units, `density` its pixels per unit in an atlas."""

    name: str
    box: Box = field(compare=False)
    density: float = field(compare=False)
    document: bytes = field(compare=False, repr=False)
    where: Source = field(compare=False, repr=False)

    def size(self, scale: float) -> tuple[int, int]:
        return max(1, round(self.box.width * scale)), max(1, round(self.box.height * scale))

    def pixel_box(self) -> Box:
        """The extent in an atlas: grown to whole pixels counted from the pivot."""
        x, y, width, height = (round(value * self.density, 6) for value in self.box)
        left, top = math.floor(x), math.floor(y)
        return Box(left, top, math.ceil(x + width) - left, math.ceil(y + height) - top)


class Pictures:
    """Finds `sheet/id` and `sheet/id@colour`."""

    def __init__(self, project: Project) -> None:
        self._project = project
        self._sheets = project.get(Sheets)
        self._palette = project.get(Palette)
        self._pictures: dict[str, Picture] = {}

    def find(self, name: str, where: Source) -> Picture:
        """A name without a sheet is looked for in the `sheet` of the file that `where` is in."""
        if "/" not in name:
            sheet = self._project.document(where.file)["sheet"] if where.file.suffix == ".yaml" else None
            if not sheet:
                raise where.error(f"'{name}' names no sheet, and this file has no `sheet`")
            name = f"{sheet.text()}/{name}"
        if name not in self._pictures:
            self._pictures[name] = self._load(name, where)
        return self._pictures[name]

    def recoloured(self, picture: Picture, colour: str, where: Source) -> Picture:
        """The picture in another colour, if it has one."""
        name, has_colour, _ = picture.name.partition("@")
        return self.find(f"{name}@{colour}", where) if has_colour and picture.where.file.suffix == ".svg" else picture

    def text(self, line: str, size: float, fill: Colour, outline: Colour, where: Source) -> Picture:
        """One line of outlined text, centred on the pivot."""
        style = {"font-family": FAMILY, "font-weight": "800", "font-size": str(size), "text-anchor": "middle",
                 "y": str(size * _TEXT_BASELINE), "letter-spacing": str(size * _TEXT_SPACING), "stroke-linejoin": "round"}
        stroke = {"stroke": f"#{bytes(outline).hex()}", "stroke-width": str(2 * size * _TEXT_OUTLINE)}
        root = ElementTree.Element("svg")
        for paint in (stroke, {"fill": f"#{bytes(fill).hex()}"}):
            ElementTree.SubElement(root, "text", {**style, **paint}).text = line
        width = load_font(face_file(where.holding(None)), size).getlength(line) + (4 + len(line) * _TEXT_SPACING) * size
        name = f"text/{line} {size:g} {bytes(fill).hex()} {bytes(outline).hex()}"
        return Picture(name, Box(-width / 2, -size, width, 2 * size), _TEXT_DENSITY, ElementTree.tostring(root), where)

    def _load(self, name: str, where: Source) -> Picture:
        path, _, colour = name.partition("@")
        sheet_name, _, identifier = path.partition("/")
        sheet = self._sheets.sheet(sheet_name, where)
        if identifier not in sheet.elements:
            raise unknown("picture", path, (f"{sheet_name}/{symbol}" for symbol in sheet.symbols()), where)
        if colour:
            self._palette.rows.find(colour, where)
        attributes = sheet.place(identifier).holding(sheet.elements.find(identifier, where).attrib)
        view_box = attributes["viewBox"]
        box = Box(*view_box.holding(view_box.text().replace(",", " ")).numbers(4))
        if min(box.width, box.height) <= 0:
            raise view_box.error("is empty")
        try:
            document = self._sheets.document(Target(sheet, identifier, colour))
        except NeedsColour as problem:
            raise NeedsColour(f"{where.place}: write '{name}@red' or the like ({problem})") from None
        return Picture(name, box, attributes["data-density"].positive(1), document, sheet.place(identifier))
