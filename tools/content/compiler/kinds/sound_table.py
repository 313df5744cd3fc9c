"""Scene/music.bin: the sounds that animations play by number."""

from compiler.binary import ByteWriter
from compiler.project import Project
from compiler.source import Source

_FOLDER = "sounds/"


class SoundTable:
    """Numbers sounds in the order in which they are first asked for, while kinds build."""

    def __init__(self, _: Project) -> None:
        self.uses: dict[str, Source] = {}

    def number(self, name: Source) -> int:
        self.uses.setdefault(name.text(), name)
        return list(self.uses).index(name.text())

    def cues(self, animation: Source) -> list[tuple[float, int]]:
        """The (time, number) of each of an animation's `sounds`, in order."""
        return sorted((time.number(), self.number(name)) for time, name in animation["sounds"].entries())


def finish(project: Project) -> None:
    uses = project.get(SoundTable).uses
    for name, where in uses.items():
        project.expect(_FOLDER + name, where)
    project.write("Scene/music.bin", ByteWriter(project.root).int16(len(uses)).string(*uses), project.root)
