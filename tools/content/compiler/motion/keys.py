"""Reads time lines and motions."""

import itertools

from compiler.art.palette import Palette
from compiler.art.pictures import Pictures
from compiler.motion.eases import EASES
from compiler.motion.library import Library
from compiler.motion.model import IMAGE, Key, Timeline
from compiler.project import Project
from compiler.source import Source
from compiler.words import FLAG, ONE, read_options, split_words

CHANNELS = {"move": "translate", "x": "translate", "y": "translate", "rotate": "rotate", "scale": "scale",
            "alpha": "color", "tint": "color", "picture": IMAGE}

_TIMING = {"delay": ONE, "over": ONE, "speed": ONE, "amount": ONE, "times": ONE, "loop": FLAG}


class KeyReader:
    def __init__(self, project: Project) -> None:
        self._library = project.get(Library)
        self._palette = project.get(Palette)
        self._pictures = project.get(Pictures)
        self._reading: list[str] = []

    def read(self, source: Source) -> list[Timeline]:
        """A map of channels, a line of motions, or a list of both."""
        if source.is_list():
            return [line for element in source.elements() for line in self.read(element)]
        if not source.is_map():
            return self.play(split_words(source), source)
        source.only(*CHANNELS, "timing")
        lines = [self.timeline(channel, keys) for channel, keys in source.items() if channel != "timing"]
        return _timed(lines, split_words(source["timing"]), source["timing"]) if source["timing"] else lines

    def play(self, words: list[str], where: Source) -> list[Timeline]:
        """Motions joined by `+`, each a name and its timing."""
        result = []
        for is_plus, group in itertools.groupby(words, lambda word: word == "+"):
            if not is_plus:
                name, *timing = group
                result += _timed(self._motion(name, where), timing, where)
        return result

    def timeline(self, channel: str, source: Source) -> Timeline:
        keys = [self._key(channel, text.split(), source) for text in source.text().split("|")]
        if any(later.time < earlier.time for earlier, later in itertools.pairwise(keys)):
            raise source.error("keys must be in order of time")
        return Timeline(CHANNELS[channel], tuple(keys))

    def _motion(self, name: str, where: Source) -> list[Timeline]:
        motion = self._library.motion(name, where)
        if motion.place in self._reading:
            raise where.error(f"the motion '{name}' plays itself")
        self._reading.append(motion.place)
        try:
            return self.read(motion.binding(where.variables))
        finally:
            self._reading.pop()

    def _key(self, channel: str, words: list[str], where: Source) -> Key:
        ease = words.pop() if len(words) > 2 and words[-1] in EASES else "smooth"
        if not (values := self._values(channel, [where.holding(word) for word in words[1:]])):
            raise where.error(f"'{' '.join(words)}' is not a time, a value for {channel} and perhaps an ease "
                              f"({', '.join(EASES)})")
        return Key(where.holding(words[0]).number(), ease, values)

    def _values(self, channel: str, words: list[Source]) -> tuple | None:
        match channel, words:
            case "move" | "scale", [x, y]:
                return x.number(), y.number()
            case "scale", [both]:
                return both.number(), both.number()
            case "x", [x]:
                return x.number(), 0
            case "y", [y]:
                return 0, y.number()
            case "rotate", [angle]:
                return (angle.number(),)
            case "alpha", [alpha]:
                return 1, 1, 1, alpha.number()
            case "tint", [colour]:
                return *(value / 255 for value in self._palette.colour(colour)), 1
            case "picture", [name]:
                return (None if name.text() == "none" else self._pictures.find(name.text(), name),)
        return None


def _timed(lines: list[Timeline], words: list[str], where: Source) -> list[Timeline]:
    timing = read_options(words, _TIMING, where)
    length = max((line.end for line in lines), default=0)
    if length <= 0 and (timing["over"] or timing["loop"]):
        raise where.error("a motion that takes no time cannot be stretched or looped")
    stretch = (timing["over"].positive() / length if timing["over"] else 1) / timing["speed"].positive(1)
    times = round(timing["times"].positive(1))
    lines = [line.amplified(timing["amount"].number(1)).repeated(max(1, times), length) for line in lines]
    if timing["loop"]:
        lines = [line.looped(length * times) for line in lines]
    return [line.retimed(stretch, timing["delay"].number(0)) for line in lines]
