"""Music and effects, as MP3 files."""

from __future__ import annotations

import zlib

from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.sound.layers import Noise, Tone, Track
from compiler.sound.mixing import Placed, Sound, make_mp3
from compiler.sound.notation import INSTRUMENTS, key_of, read_notes
from compiler.source import Source, is_number

ENDINGS = (".sounds.yaml",)

_PLACEMENT = ("at", "db", "pan")
_SWEEP = ("time", "attack", "flutter", *_PLACEMENT)


def build(project: Project) -> None:
    for document in project.documents(ENDINGS[0]):
        for path, source in repeated_items(document.only("shared", "sounds")["sounds"]):
            project.write(path, project.jobs.submit(make_mp3, read_sound(path, source)), source)


def read_sound(path: str, source: Source) -> Sound:
    source.only("layers", "step", "bar", "swing", "loop", "room", "db", "most", "each")
    if not source["layers"].elements():
        raise source.error("a sound needs layers")
    layers = tuple(_place(layer, _read_layer(layer, source, f"{path} {index}"))
                   for index, layer in enumerate(source["layers"].elements()))
    return Sound(layers, source["room"].number(.18), source["db"].number(0),
                 source["loop"].number(0) * _step(source), source["most"].positive(1.2))


def _step(sound: Source) -> float:
    return sound["step"].positive(.06)


def _place(source: Source, layer: Track | Tone | Noise) -> Placed:
    starts = tuple(source.holding(word).number() for word in source["at"].text("0").split())
    return Placed(layer, starts, source["db"].number(0), source["pan"].number(0))


def _read_layer(layer: Source, sound: Source, seed: str) -> Track | Tone | Noise:
    if "tone" in layer:
        return Tone(*_read_sweep(layer.only("tone", *_SWEEP), "tone"))
    if "noise" in layer:
        sweep = _read_sweep(layer.only("noise", "octaves", *_SWEEP), "noise")
        return Noise(*sweep, layer["octaves"].positive(1.2), zlib.crc32(seed.encode()))
    instrument = next((name for name in INSTRUMENTS if name in layer), None)
    if instrument is None:
        raise layer.error(f"a layer is a tone, a noise, or one of {', '.join(INSTRUMENTS)}")
    return _read_track(layer.only(instrument, *_PLACEMENT)[instrument], INSTRUMENTS[instrument], sound)


def _read_sweep(layer: Source, key: str) -> tuple:
    def hertz(word: str) -> float:
        return layer[key].holding(word).positive() if is_number(word) else 440 * 2 ** ((key_of(word, layer) - 69) / 12)

    seconds, attack = layer["time"].positive(), layer["attack"].positive(.004)
    if attack >= seconds:
        raise layer.error("the attack must be shorter than the time")
    return tuple(map(hertz, layer[key].text().split())), seconds, attack, layer["flutter"].numbers(2, (0, 0))


def _read_track(lines: Source, program: int | None, sound: Source) -> Track:
    notes, length = read_notes(lines, sound["bar"].integer(0))
    loop, step, swing = sound["loop"].number(0), _step(sound), sound["swing"].number(0)
    if not notes or (loop and loop % length):
        raise lines.error(f"has {len(notes)} notes in {length:g} steps" + (f", which do not fill {loop:g}" if loop else ""))

    def seconds(steps: float) -> float:
        return (steps + swing * (steps % 2 == 1)) * step

    # A track shorter than the loop repeats.
    return Track(program, tuple(
        note._replace(start=seconds(start), length=seconds(start + note.length) - seconds(start))
        for turn in range(int(loop // length) or 1) for note in notes for start in [turn * length + note.start]))
