"""The five editor tables that the game reads at start-up. Those that no source fills are written empty."""

from compiler.binary import ByteWriter
from compiler.kinds.actors import Actors
from compiler.names import Names
from compiler.project import Project
from compiler.source import Source

ENDINGS = ("tables.yaml",)

_DATA_TYPES = {"text": 0, "int": 1, "point": 2, "short": 4}
_BEHAVIOUR_TYPES = {"int": 0, "text": 1, "short": 2, "pair": 5, "list": 6}
_FLYER_NUMBERS = 17


class Tables:
    """The sections of every tables file, merged."""

    def __init__(self, project: Project) -> None:
        self.variates = _section(project, "variates", "variate")
        self.data = _section(project, "data", "data type")
        self.conditions = _section(project, "conditions", "condition")
        self.actions = _section(project, "actions", "behaviour action")
        self.behaviours = _section(project, "behaviours", "behaviour")
        self.flyers = _section(project, "flyers", "flyer group")


def _section(project: Project, key: str, noun: str) -> Names[Source]:
    names: Names[Source] = Names(noun)
    for document in project.documents(ENDINGS[0]):
        document.only("variates", "data", "conditions", "actions", "behaviours", "flyers")
        for name, entry in document[key].items():
            names.add(name, entry, entry)
    return names


def build(project: Project) -> None:
    tables = project.get(Tables)
    writers = {"gamedata.bin": _write_game_data, "Scene/questvar.bin": _write_variates,
               "AIData.bin": _write_behaviours, "Scene/flyer.bin": _write_flyers}
    for path, write in writers.items():
        out = ByteWriter(project.root)
        write(out, tables)
        project.write(path, out, project.root)


def finish(project: Project) -> None:
    actors = project.get(Actors)
    out = ByteWriter(project.root).int16(0, 0, 0, 0, len(actors.classes))
    for name in actors.classes:
        out.int8(0, 0, 0, 0).string(name)
    out.int16(0)  # No file lists.
    images = sorted({image for actor in actors.framed.values() for image in actor.additive_images()})
    out.int16(len(images))
    for image in images:
        out.string(image).uint8(True)
    project.write("Scene/scene.config", out, project.root)


def _write_variates(out: ByteWriter, tables: Tables) -> None:
    out.int16(len(tables.variates))
    for index, kind in enumerate(tables.variates.values()):
        out.where = kind
        out.int8(index, kind.integer(0))


def _write_game_data(out: ByteWriter, tables: Tables) -> None:
    out.int16(len(tables.data))
    for name, table in tables.data.items():
        fields = table.only("fields", "records")["fields"].elements()
        out.string(name).int16(len(fields))
        for field in fields:
            out.int16(field.choice(_DATA_TYPES), 0)
    out.int16(0)
    for table in tables.data.values():
        out.int16(len(table["records"].elements()))
        for record in table["records"].elements():
            out.int16(0, len(table["fields"].elements()))  # No links.
            _write_values(out, table["fields"], record)


def _write_behaviours(out: ByteWriter, tables: Tables) -> None:
    for types in (tables.conditions, tables.actions):
        out.int16(len(types))
        for index, fields in enumerate(types.values()):
            out.int16(index, len(fields.elements()), *(field.choice(_BEHAVIOUR_TYPES) for field in fields.elements()))
    out.int16(len(tables.behaviours))
    for name, states in tables.behaviours.items():
        out.string(name).int16(len(states.items()))
        for state, blocks in states.items():
            out.string(state).int16(len(blocks.elements()))
            for block in blocks.elements():
                _write_block(out, block.only("if", "then", "else"), tables)


def _write_block(out: ByteWriter, block: Source, tables: Tables) -> None:
    conditions, actions, others = (block[key].items() for key in ("if", "then", "else"))
    out.int16(len(conditions), len(actions), len(others))
    for name, values in conditions:
        out.int8(0).int16(tables.conditions.index(name, values))
        _write_values(out, tables.conditions.find(name, values), values)
    for name, values in actions + others:
        out.int16(tables.actions.index(name, values))
        _write_values(out, tables.actions.find(name, values), values)


def _write_values(out: ByteWriter, fields: Source, values: Source) -> None:
    if len(values.elements()) != len(fields.elements()):
        raise values.error(f"expected {len(fields.elements())} values")
    for field, value in zip(fields.elements(), values.elements()):
        out.where = value
        match field.text():
            case "text":
                out.string(value.text())
            case "int":
                out.int32(value.integer())
            case "short":
                out.int16(value.integer())
            case "point":
                out.int16(*map(round, value.numbers(2)))
            case "pair":
                out.int32(*map(round, value.numbers(2)))
            case "list":
                out.int32(len(value.elements()), *(element.integer() for element in value.elements()))


def _write_flyers(out: ByteWriter, tables: Tables) -> None:
    out.int16(0, len(tables.flyers))
    for group in tables.flyers.values():
        out.int16(len(group.items()))
        for name, unit in group.items():
            out.where = unit
            first, *rest = map(round, unit.numbers(_FLYER_NUMBERS))
            out.int16(first).string(name).int16(*rest)
