"""The names of the control actions. Apart from their compiler, because screens and actions name each other."""

from compiler.names import Names
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source

ENDING = ".actions.yaml"


class ControlActions:
    """Every control action, numbered in the order of the files."""

    def __init__(self, project: Project) -> None:
        self.sources: Names[Source] = Names("control action")
        for document in project.documents(ENDING):
            for name, source in repeated_items(document):
                self.sources.add(name, source, source)

    def number(self, source: Source) -> int:
        """The number of the action that `source` names."""
        return self.sources.index(source.text(), source)
