"""Particle effects, "ParticleEx/particle.bin", and their textures."""

from compiler.binary import ByteWriter
from compiler.kinds.particles.catalogue import ENDING, Catalogue, Emitter
from compiler.kinds.particles.emitters import write_settings
from compiler.kinds.particles.paths import write_path
from compiler.project import Project
from compiler.source import Source

ENDINGS = (ENDING,)

_VERSION = 105
_PLAY_MODES = {"loop": 0, "once": 1, "hold": 2}


def build(project: Project) -> None:
    catalogue = project.get(Catalogue)
    out = ByteWriter(project.root).int16(_VERSION).string("Brimbalu")
    emitters: list[Emitter] = []

    out.int32(len(catalogue.effects))
    for name, effect in catalogue.effects.items():
        layers = catalogue.layers(effect)
        _write_place(out.string(name, ""), effect, catalogue).int32(len(layers))
        for layer_name, placement, members in layers:
            _write_place(out.string(layer_name, ""), placement, catalogue)
            _write_tree(out, f"{name}\\{layer_name}", members, catalogue, emitters)

    out.int32(len(emitters))
    for emitter in emitters:
        write_settings(out, emitter, catalogue)
    _write_zones(out, catalogue)
    _write_flipbooks(out, catalogue)
    out.int16(len(catalogue.paths))
    for name, path in catalogue.paths.items():
        write_path(out.string(name), path, catalogue)
    project.write("ParticleEx/particle.bin", out, project.root)


def _write_place(out: ByteWriter, source: Source, catalogue: Catalogue) -> ByteWriter:
    x, y = source["at"].numbers(2, (0, 0))
    return out.decimal(x, -y).int32(source["z"].integer(0)).string(catalogue.name_in(catalogue.paths, source["path"]))


def _write_tree(out: ByteWriter, parent: str, members: Source, catalogue: Catalogue, found: list[Emitter]) -> None:
    emitters = catalogue.emitters(parent, members)
    out.int32(len(emitters))
    for emitter in emitters:
        found.append(emitter)
        x, y = emitter["at"].numbers(2, (0, 0))
        out.string(emitter.name).decimal(x, -y).int32(emitter["z"].integer(0)).string("")
        _write_tree(out, emitter.name_path, emitter["carries"], catalogue, found)


def _write_zones(out: ByteWriter, catalogue: Catalogue) -> None:
    out.int16(len(catalogue.zones))
    for name, zone in catalogue.zones.items():
        out.where = zone
        points = [tuple(map(round, point.numbers(2))) for point in zone.elements()]
        left, top = (min((point[axis] for point in points), default=0) for axis in (0, 1))
        out.string(name).int16(-left, -top).int32(len(points))
        for x, y in points:
            out.little_int16(y - top, x - left)


def _write_flipbooks(out: ByteWriter, catalogue: Catalogue) -> None:
    """Each is a clip texture and a dynamic texture of the same name."""
    out.int16(len(catalogue.flipbooks))
    for name, book in catalogue.flipbooks.items():
        book.only("picture", "grid", "cells", "ticks", "play", "random-start", "each")
        out.string(name, catalogue.texture(book["picture"])).int32(*map(round, book["grid"].numbers(2)))
    out.int16(len(catalogue.flipbooks))
    for name, book in catalogue.flipbooks.items():
        columns, rows = map(round, book["grid"].numbers(2))
        cells = [cell.integer() for cell in book["cells"].elements()] or range(columns * rows)
        out.string(name, name).int8(book["play"].choice(_PLAY_MODES, "loop"), book["random-start"].flag())
        out.int32(len(cells))
        if not cells or not all(0 <= cell < columns * rows for cell in cells):
            raise book["cells"].error(f"expected cells of the {columns} x {rows} grid, counted from 0")
        for cell in cells:
            out.int16(cell, book["ticks"].integer(4))
