"""The bytes of an .actor file."""

import itertools
from typing import Hashable, Iterable, NamedTuple, TypeVar

from compiler.binary import ByteWriter
from compiler.motion.baking import Placed, Sequence, Transform
from compiler.source import Source

T = TypeVar("T", bound=Hashable)
Corners = tuple[int, ...]


class Action(NamedTuple):
    sequences: list[Sequence]
    collision: Corners
    attack: Corners


class _Frame(NamedTuple):
    modules: tuple[Placed, ...]
    collision: Corners
    attack: Corners


def write_actor(actions: list[Action], where: Source) -> ByteWriter:
    """Equal images, modules, frames, boxes and transforms are stored once."""
    shown = [(sequence, _Frame(sequence.frame, action.collision, action.attack))
             for action in actions for sequence in action.sequences]
    frames = _numbered(frame for _, frame in shown)
    placed = [module for frame in frames for module in frame.modules]
    modules = _numbered((module.region.page, module.region.pixels) for module in placed)
    pages = _numbered(page for page, _ in modules)
    transforms = _numbered(module.transform for module in placed if module.transform != Transform())
    collisions = _numbered(frame.collision for frame in frames)
    attacks = _numbered(frame.attack for frame in frames)

    out = ByteWriter(where).int8(0).uint8(len(pages))
    for page in pages:
        out.string(page.file).int8(len(page.suits)).string(*page.suits)
    out.uint16(len(modules))
    for page, pixels in modules:
        out.uint8(pages[page]).int16(*pixels)
    out.int16(0, 0, 0)  # An empty reserved block.

    out.uint16(len(frames))
    for frame in frames:
        out.uint8(collisions[frame.collision], attacks[frame.attack])
    counts = [len(frame.modules) for frame in frames]
    out.uint8(*counts).uint16(*itertools.accumulate(counts, initial=0))
    out.uint16(len(placed))
    for module in placed:
        out.uint8(0).uint16(modules[module.region.page, module.region.pixels])
        out.int16(module.x, module.y, 0, 0, transforms.get(module.transform, -1), 0)

    counts = [len(action.sequences) for action in actions]
    out.int16(len(actions)).raw(bytes(len(actions))).uint8(*counts).int16(*itertools.accumulate(counts, initial=0))
    out.int16(len(shown))
    for sequence, frame in shown:
        _write_sequence(out, sequence, frames[frame])

    out.int16(len(collisions), len(attacks), *itertools.chain(*collisions, *attacks))
    out.int16(0)  # Another empty reserved block.
    out.int16(len(transforms))
    for transform in transforms:
        out.int16(transform.rotation).int32(transform.scale_x, transform.scale_y).uint32(transform.argb)
    return out


def _write_sequence(out: ByteWriter, sequence: Sequence, frame: int) -> None:
    data = (sequence.data or out.where.holding(None)).only("base", "values", "zones")
    out.int16(*map(round, data["base"].numbers(4, (0, 0, 0, 0))))
    out.uint8(sequence.ticks).int16(frame, sequence.sound, 0, 0)
    out.int16(len(data["values"].entries()))
    for key, value in data["values"].entries():
        out.int16(key.integer(), value.integer())
    out.int16(len(data["zones"].entries()))
    for key, zone in data["zones"].entries():
        out.int16(key.integer(), *map(round, zone.numbers(4)))


def _numbered(things: Iterable[T]) -> dict[T, int]:
    return {thing: index for index, thing in enumerate(dict.fromkeys(things))}
