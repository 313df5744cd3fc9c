"""Screens: the two files that UIManager reads. See docs/screens.md."""

from compiler.kinds.screens.records import Records
from compiler.kinds.screens.tree import ENDING
from compiler.kinds.screens.writer import write_controls, write_forms
from compiler.project import Project

ENDINGS = (ENDING,)


def build(project: Project) -> None:
    project.get(Records)


def finish(project: Project) -> None:
    records = project.get(Records)
    project.write("UI/uiform.bin", write_forms(project, records), project.root)
    project.write("UI/uicontrol.bin", write_controls(project, records), project.root)
