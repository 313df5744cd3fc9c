"""Reads animations and rigs. docs/skeletons.md describes the language."""

import itertools
from dataclasses import replace

from compiler.art.palette import WHITE, Palette
from compiler.art.pictures import Picture, Pictures
from compiler.motion.board import Board
from compiler.motion.burst import BURST_OPTIONS, burst_shards
from compiler.motion.keys import CHANNELS, KeyReader
from compiler.motion.library import Library
from compiler.motion.model import ROOT, Animation, Key, Part, Timeline
from compiler.names import unknown
from compiler.project import Project
from compiler.source import Source
from compiler.words import FLAG, NAME, ONE, ONE_OR_TWO, TWO, read_options, split_words

_ANIMATION_KEYS = ("parts", "keys", "length", "like", "with", "each", "board", "step", "sounds", "collision", "attack",
                   "data")
_PART_OPTIONS = {"on": NAME, "at": TWO, "rotate": ONE, "scale": ONE_OR_TWO, "alpha": ONE, "tint": NAME, "add": FLAG,
                 "from": ONE, "until": ONE, "z": ONE}
_MORE_OPTIONS = {"text": {"size": ONE, "fill": NAME, "outline": NAME},
                 "rig": {"delay": ONE, "speed": ONE, "loop": FLAG},
                 "burst": BURST_OPTIONS}
_ONLY_PART = "body"
_TEXT_SIZE = 34
_TEXT_OUTLINE = (0x5A, 0x2D, 0x0C)
_DEEPEST_NESTING = 16


class AnimationReader:
    def __init__(self, project: Project) -> None:
        self._library = project.get(Library)
        self._palette = project.get(Palette)
        self._pictures = project.get(Pictures)
        self._keys = project.get(KeyReader)

    def read(self, source: Source, depth: int = 0) -> Animation:
        """Reads a mapping, or the line of an only part. The result's `where` is always a mapping."""
        if not source.is_map():
            source = source.holding({"parts": {_ONLY_PART: source.value}} if source else {})
        source.only(*_ANIMATION_KEYS)
        for name, default in source["with"].items():
            if name not in source.variables:
                source = source.binding({name: default.text()})

        animation = Animation(source, {ROOT: Part(ROOT, None, source)})
        if like := source["like"]:
            base = self._use(split_words(like), like, depth)
            animation.parts, animation.length = base.parts, base.length
        parts, keyed = source["parts"].items(), source["keys"].items()
        if source["board"]:
            board = Board(source["board"], self._library.pieces, source["length"].positive())
            parts, keyed = [*board.parts.items(), *parts], [*board.keys.items(), *keyed]
        for name, line in parts:
            self._read_entry(animation, name, line, depth)
        _check_parents(animation)
        for target, keys in keyed:
            self._read_keys(animation, target, keys)
        ends = [line.end for part in animation.parts.values() for line in part.timelines]
        animation.length = source["length"].number(max([animation.length, *ends]))
        return animation

    def _use(self, words: list[str], where: Source, depth: int) -> Animation:
        """The rig that `NAME variable=value ...` stands for."""
        if not words or not all("=" in word for word in words[1:]):
            raise where.error("expected a rig's name, then only variable=value")
        if depth > _DEEPEST_NESTING:
            raise where.error(f"'{words[0]}' uses itself")
        rig = self._library.rig(words[0], where)
        own = rig["with"] if rig.is_map() else ()
        inherited = {name: value for name, value in where.variables.items() if name not in own}
        given = {name: value.strip('"') for name, value in (word.split("=", 1) for word in words[1:])}
        return self.read(rig.binding({**inherited, **rig.variables, **given}), depth + 1)

    def _read_entry(self, animation: Animation, key: str, line: Source, depth: int) -> None:
        name, has_copies, count = key.partition("*")
        if name == ROOT:
            raise line.error(f"'{ROOT}' is the whole animation; give the part another name")
        if not line:
            _remove(animation, name, line)
        elif has_copies:
            for number in range(line.holding(count).integer()):
                first, *rest = self._read_line(animation, f"{name}{number}", line.binding({"k": str(number)}), depth)
                _put(animation, [replace(first, copy=(name, number)), *rest])
        else:
            _put(animation, self._read_line(animation, name, line, depth))

    def _read_line(self, animation: Animation, name: str, line: Source, depth: int) -> list[Part]:
        """The part of one line, followed by those that it brings."""
        kind, *words = split_words(line)
        motions = words[words.index("play"):] if "play" in words else []
        words = words[:len(words) - len(motions)]
        grammar = {**_PART_OPTIONS, **_MORE_OPTIONS.get(kind, {})}
        subjects = []
        if kind in _MORE_OPTIONS:
            subjects = words[:1] + list(itertools.takewhile(lambda word: word not in grammar, words[1:]))
            if not subjects:
                raise line.error(f"'{kind}' needs something after it")
        options = read_options(words[len(subjects):], grammar, line)
        part = self._bone(name, options, motions[1:])
        match kind:
            case "bone":
                return [part]
            case "text":
                return [replace(part, picture=self._text(" ".join(subjects).strip('"'), options))]
            case "burst":
                return [part, *burst_shards(part, [self._pictures.find(word, line) for word in subjects], options)]
            case "rig":
                rig = _retimed(self._use(subjects, line, depth), options)
                animation.length = max(animation.length, rig.length)
                return [part, *(_carried(inner, part) for inner in rig.parts.values())]
        return [replace(part, picture=self._pictures.find(kind, line))]

    def _bone(self, name: str, options: Source, motions: list[str]) -> Part:
        tint = self._palette.colour(options["tint"], WHITE)
        return Part(name, options["on"].text(ROOT), options,
                    position=options["at"].numbers(2, (0, 0)),
                    rotation=options["rotate"].number(0),
                    scale=options["scale"].numbers(2, (1, 1)),
                    colour=(*(value / 255 for value in tint), options["alpha"].number(1)),
                    additive=options["add"].flag(),
                    z=options["z"].number(0),
                    played=(*_showing(options), *self._keys.play(motions, options)))

    def _text(self, text: str, options: Source) -> Picture:
        return self._pictures.text(text, options["size"].positive(_TEXT_SIZE),
                                   self._palette.colour(options["fill"], WHITE),
                                   self._palette.colour(options["outline"], _TEXT_OUTLINE), options)

    def _read_keys(self, animation: Animation, target: str, keys: Source) -> None:
        names, has_channel, channel = target.partition(".")
        if has_channel and channel not in CHANNELS:
            raise unknown("channel", channel, CHANNELS, keys)
        for part in [part for name in names.split() for part in _named(animation, name, keys)]:
            own = keys.binding({"k": str(part.copy[1])}) if part.copy else keys
            lines = [self._keys.timeline(channel, own)] if has_channel else self._keys.read(own)
            animation.parts[part.name] = replace(part, keyed=(*part.keyed, *lines))


def _showing(options: Source) -> list[Timeline]:
    """The time lines of `from` and `until`."""
    clear, solid = (1, 1, 1, 0), (1, 1, 1, 1)
    switches = [(options["from"], clear, solid), (options["until"], solid, clear)]
    return [Timeline("color", (Key(time.number(), "step", before), Key(time.number(), "step", after)))
            for time, before, after in switches if time]


def _retimed(rig: Animation, options: Source) -> Animation:
    stretch, delay = 1 / options["speed"].positive(1), options["delay"].number(0)
    loops = options["loop"] and rig.length > 0

    def retimed(lines: tuple[Timeline, ...]) -> tuple[Timeline, ...]:
        return tuple((line.looped(rig.length) if loops else line).retimed(stretch, delay) for line in lines)

    parts = {name: replace(part, played=retimed(part.played), keyed=retimed(part.keyed))
             for name, part in rig.parts.items()}
    return Animation(rig.where, parts, rig.length * stretch + (0 if loops else delay))


def _carried(inner: Part, carrier: Part) -> Part:
    """A part of a rig, as it is named and hung inside the part that uses the rig."""
    prefix = f"{carrier.name}/"
    return replace(inner, name=prefix + inner.name, parent=prefix + inner.parent if inner.parent else carrier.name,
                   copy=inner.copy and (prefix + inner.copy[0], inner.copy[1]),
                   additive=inner.additive or carrier.additive, z=inner.z + carrier.z)


def _put(animation: Animation, parts: list[Part]) -> None:
    """Adds a line's parts on top, or where the part of that name and all that it brought stood."""
    name = parts[0].name
    if name not in animation.parts:
        animation.parts.update({part.name: part for part in parts})
        return
    parts[0] = replace(parts[0], keyed=animation.parts[name].keyed)
    kept = [part for part in animation.parts.values() if not part.name.startswith(f"{name}/")]
    animation.parts = {new.name: new for old in kept for new in (parts if old.name == name else [old])}


def _remove(animation: Animation, name: str, where: Source) -> None:
    _check_parents(animation)
    gone = {part.name for part in _named(animation, name, where)}
    animation.parts = {part.name: part for part in animation.parts.values()
                       if gone.isdisjoint(carrier.name for carrier in animation.lineage(part))}


def _named(animation: Animation, name: str, where: Source) -> list[Part]:
    parts = [part for part in animation.parts.values() if part.name == name or (part.copy and part.copy[0] == name)]
    if not parts:
        raise unknown("part", name, animation.parts, where)
    return parts


def _check_parents(animation: Animation) -> None:
    for part in animation.parts.values():
        if part.parent is not None and part.parent not in animation.parts:
            raise unknown("part", part.parent, animation.parts, part.where)
