"""The named things of all particle sources."""

from __future__ import annotations

from dataclasses import dataclass

from compiler.kinds.images import write_image
from compiler.names import Names
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source

ENDING = ".particles.yaml"

_PLACEMENT = ("at", "z", "path")


@dataclass
class Emitter:
    """An emitter's keys: its own, and behind them those of the styles that it is like."""

    name: str
    name_path: str
    sources: list[Source]

    def __getitem__(self, key: str) -> Source:
        return next((source[key] for source in self.sources if key in source), self.sources[0][key])


class Catalogue:
    def __init__(self, project: Project) -> None:
        self.project = project
        self.effects = self._section("effects", "particle effect")
        self.styles = self._section("styles", "emitter style")
        self.paths = self._section("paths", "particle path")
        self.zones = self._section("zones", "emission zone")
        self.flipbooks = self._section("flipbooks", "flipbook")

    def _section(self, key: str, noun: str) -> Names[Source]:
        names: Names[Source] = Names(noun)
        for document in self.project.documents(ENDING):
            for name, entry in repeated_items(document.only("effects", "styles", "paths", "zones", "flipbooks")[key]):
                names.add(name, entry, entry)
        return names

    @staticmethod
    def name_in(names: Names[Source], source: Source) -> str:
        """The name written, which must be known; empty when none is."""
        if source:
            names.find(source.text(), source)
        return source.text("")

    def texture(self, picture: Source) -> str:
        """The path of a picture's image, which is written the first time."""
        path = f"ParticleEx/{picture.text().replace('/', '-').replace('@', '-')}.png"
        if not self.project.has_output(path):
            write_image(self.project, path, picture)
        return path

    @staticmethod
    def layers(effect: Source) -> list[tuple[str, Source, Source]]:
        """Each layer's name, placement and emitters. Emitters written straight into the effect make one layer."""
        effect.only("emitters", "layers", "each", *_PLACEMENT)
        plain = [("main", effect.holding(None), effect["emitters"])] if effect["emitters"] else []
        return plain + [(name, layer.only("emitters", "each", *_PLACEMENT), layer["emitters"])
                        for name, layer in repeated_items(effect["layers"])]

    def emitters(self, parent_path: str, members: Source) -> list[Emitter]:
        return [Emitter(name, f"{parent_path}\\{name}", self._with_styles(source, ()))
                for name, source in repeated_items(members)]

    def _with_styles(self, source: Source, seen: tuple[str, ...]) -> list[Source]:
        sources = [source]
        for like in source["like"].elements():
            if like.text() in seen:
                raise like.error(f"the style '{like.text()}' is like itself")
            style = self.styles.find(like.text(), like).binding(source.variables)
            sources += self._with_styles(style, (*seen, like.text()))
        return sources
