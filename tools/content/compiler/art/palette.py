"""Named colours."""

import re

from compiler.names import Names
from compiler.project import Project
from compiler.source import Source

Colour = tuple[int, int, int]
WHITE: Colour = (255, 255, 255)
ENDING = "palette.yaml"

_HEX = re.compile(r"#?([0-9a-fA-F]{3}|[0-9a-fA-F]{6})")


class Palette:
    """The rows of every palette file: shades of a colour, and perhaps its emblem."""

    def __init__(self, project: Project) -> None:
        self.rows: Names[Source] = Names("colour")
        for document in project.documents(ENDING):
            for name, row in document.items():
                self.rows.add(name, row, row)

    def colour(self, source: Source, default: Colour | None = None) -> Colour:
        """Reads `ff8420`, `fff`, `red` or `red.dark`."""
        if not source and default:
            return default
        text = source.text()
        if match := _HEX.fullmatch(text):
            digits = match[1] if len(match[1]) == 6 else "".join(digit * 2 for digit in match[1])
            return tuple(bytes.fromhex(digits))
        if text == "white" and text not in self.rows:
            return WHITE
        name, _, shade = text.partition(".")
        return self.shade(name, shade or "body", source)

    def shade(self, name: str, shade: str, where: Source) -> Colour:
        row = self.rows.find(name, where)
        if shade not in row:
            raise where.error(f"the colour '{name}' has no '{shade}'")
        return self.colour(row[shade])
