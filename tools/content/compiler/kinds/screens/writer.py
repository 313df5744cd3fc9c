"""The bytes of the two screen files. See docs/formats/screens.md."""

from compiler.binary import ByteWriter
from compiler.kinds.actors import Actors
from compiler.kinds.screens.controls import CONTROLS
from compiler.kinds.screens.layout import DESIGN_AREA
from compiler.kinds.screens.properties import Storage
from compiler.kinds.screens.records import Block, Records, block_values
from compiler.project import Project

_WRITERS = {
    Storage.TEXT: ByteWriter.string,
    Storage.INT: ByteWriter.int32,
    Storage.SHORT: ByteWriter.int16,
    Storage.UNSIGNED: ByteWriter.uint32,
    Storage.HUNDREDTHS: lambda out, value: out.int32(round(100 * value)),
}


def write_forms(project: Project, records: Records) -> ByteWriter:
    actors = project.get(Actors).classes
    out = ByteWriter(project.root).int16(len(actors)).string(*actors)
    out.int16(0)  # No groups.
    out.int16(len(records.forms))
    for name, form in records.forms.items():
        out.int16(1 + len(form)).string(name)
        out.string(name, "").int16(*block_values({Block.RECT: DESIGN_AREA}))
        for element, blocks, _ in form:
            out.where = element.where
            out.string(element.name, element.father.name if element.father else "").int16(*blocks)
    return out


def write_controls(project: Project, records: Records) -> ByteWriter:
    out = ByteWriter(project.root).int16(len(CONTROLS))
    for name, control in CONTROLS.items():
        out.string(name).int16(len(control.properties), *(item.storage for item in control.properties))
    out.int16(len(records.forms))
    for name, form in records.forms.items():
        out.string(name).int16(len(form))
        for element, _, values in form:
            out.string(element.name).int16(list(CONTROLS).index(element.control.name), len(values))
            for item, value in zip(element.control.properties, values):
                out.where = element[item.key]
                _WRITERS[item.storage](out, value)
    return out
