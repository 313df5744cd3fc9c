"""Reads lines of notes, such as `c5 e5:2 [c4 g4]:4! - | kick`."""

from __future__ import annotations

import re
from typing import NamedTuple

from compiler.source import Source

# General MIDI programs and percussion keys.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 49, "muted-trumpet": 59,
    "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "bottle": 76, "ocarina": 79, "kalimba": 108,
    "steel-drum": 114, "wood-block": 115, "tom": 117, "drums": None,
}
_DRUMS = {"kick": 36, "rim": 37, "clap": 39, "tambourine": 54, "splash": 55, "bongo": 60, "low-bongo": 61, "conga": 63,
          "low-conga": 64, "cabasa": 69, "guiro": 73, "claves": 75, "block": 76, "low-block": 77, "triangle": 81,
          "shaker": 82, "sleigh": 83, "castanets": 85}
_SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_VELOCITIES = {"": 88, "!": 112, "?": 62}

_TOKEN = re.compile(r"\[[^]]*]\S*|\S+")
_EVENT = re.compile(r"(?:\[(?P<chord>[^]]+)]|(?P<name>[\w#-]+))(?::(?P<steps>\d*\.?\d+))?(?P<accent>[!?]?)")
_PITCH = re.compile(r"([a-g])([#b]?)(\d)")


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def key_of(name: str, where: Source) -> int:
    if name in _DRUMS:
        return _DRUMS[name]
    if not (match := _PITCH.fullmatch(name)):
        raise where.error(f"'{name}' is neither a pitch such as f#4 nor one of {', '.join(_DRUMS)}")
    return 12 * (int(match[3]) + 1) + _SEMITONES[match[1]] + {"": 0, "#": 1, "b": -1}[match[2]]


def read_notes(lines: Source, bar: int) -> tuple[list[Note], float]:
    """The notes and their total length, in steps. With a `bar`, every bar line must fall on a multiple of it."""
    notes, now = [], 0.0
    for line in lines.elements():
        if line.is_list():
            inner, length = read_notes(line, bar)
            notes += [note._replace(start=now + note.start) for note in inner]
            now += length
            continue
        for token in _TOKEN.findall(line.text()) + ["|"]:
            if token != "|":
                now += _read_event(token, now, notes, line)
            elif bar and now % bar:
                raise line.error(f"a bar ends after {now % bar:g} of its {bar} steps")
    return notes, now


def _read_event(token: str, now: float, notes: list[Note], where: Source) -> float:
    if not (event := _EVENT.fullmatch(token)):
        raise where.error(f"cannot read '{token}'")
    steps = float(event["steps"] or 1)
    if event["name"] != "-":
        notes += [Note(now, steps, key_of(name, where), _VELOCITIES[event["accent"]])
                  for name in (event["chord"] or event["name"]).split()]
    return steps
