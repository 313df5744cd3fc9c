"""An emitter's settings and time lines."""

from __future__ import annotations

from compiler.art.palette import Palette
from compiler.binary import ByteWriter
from compiler.kinds.particles.catalogue import Catalogue, Emitter
from compiler.kinds.particles.events import EVENT_KEYS, event_values
from compiler.source import Source

Line = list[tuple[float, float]]


def _with_variance(*names: str) -> list[str]:
    return [name + ending for name in names for ending in ("", "Var")]


def _colour_lines(name: str) -> list[str]:
    return [name + middle + channel for middle in ("", "Var") for channel in "RGBA"]


# A line's number is its place here.
_LINES = [
    "emitCount", *_with_variance("life", "angle"), "gravityX", "gravityY", *_with_variance("speed"),
    "motionScaleOverLife", "zoneWidth", "zoneHeight", *_with_variance("radialAccel", "tangentialAccel"),
    "radialAccelScale", "tangentialAccelScale",
    *_with_variance("startRadius", "endRadius", "rotatePerSecond", "startSize", "endSize"), "sizeScaleOverLife",
    *_with_variance("startSizeX", "endSizeX"), "sizeXScaleOverLife",
    *_with_variance("startSizeY", "endSizeY"), "sizeYScaleOverLife", *_with_variance("startSpin", "endSpin"),
    *_colour_lines("startColor"), *_colour_lines("endColor"), *_with_variance("rotationOffset"),
    "alphaOverLife", "fanSpread", "fanJitter", "turnOverLife", "burstInterval",
]
_PERCENT_LINES = [name for name in _LINES if "Scale" in name]
# In the game y goes up, and these angles turn anticlockwise.
_MIRRORED_LINES = ("angle", "gravityY", "tangentialAccel", "rotatePerSecond")

_BLENDS = {"normal": (1, 0x303), "add": (0x302, 1), "screen": (1, 0x301)}
_ZONES = {"rectangle": 0, "ellipse": 1}
_CUSTOM_ZONE = 2
_SPACES = {"world": 0, "parent": 1, "emitter": 2}
_COLOUR_CHANGES = {"all": 0, "none": 1, "alpha": 2, "rgb": 3}
_MOST_PARTICLES = 16384
_BURST_DURATION = .01  # Less than a frame, so there is one burst.
_KEYS = ("like", "each", "at", "z", "path", "carries", "picture", "flipbook", "blend", "burst", "stream", "capacity",
         "duration", "runs", "keep", "zone", "edge", "space", "face-travel", "startColor", "endColor", "colour-change",
         "same", "inherit", "on-death", "events", "particle-events", *_LINES)


def write_settings(out: ByteWriter, emitter: Emitter, catalogue: Catalogue) -> None:
    for source in emitter.sources:
        source.only(*_KEYS)
    out.where = emitter.sources[0]
    lines = _lines(emitter, catalogue)
    zone = emitter["zone"].text("rectangle")
    same, inherit = (_words(emitter[key], *words) for key, words in
                     (("same", ("colour", "size")), ("inherit", ("angle", "speed", "colour"))))
    is_burst, forever = bool(emitter["burst"]), emitter["runs"].text("1") == "forever"

    out.string(emitter.name, emitter.name_path, catalogue.name_in(catalogue.paths, emitter["path"]))
    out.string("" if emitter["flipbook"] else catalogue.texture(emitter["picture"]))
    out.string(catalogue.name_in(catalogue.effects, emitter["on-death"]))
    out.string("" if zone in _ZONES else catalogue.name_in(catalogue.zones, emitter["zone"]))
    out.uint8(emitter["face-travel"].flag(), forever, "startRadius" in lines, emitter["space"].choice(_SPACES, "emitter"))
    out.int32(_capacity(emitter, lines))
    out.decimal(emitter["duration"].positive(_BURST_DURATION if is_burst else 1))
    out.int32(1 if forever else emitter["runs"].integer(1))
    out.uint8(_ZONES.get(zone, _CUSTOM_ZONE), emitter["edge"].flag(), not emitter["keep"].flag(), "startSizeX" in lines)
    out.int16(*emitter["blend"].choice(_BLENDS, "normal"))
    out.uint8(not is_burst, emitter["colour-change"].choice(_COLOUR_CHANGES, "all" if "endColorR" in lines else "none"))
    out.uint8(*same, not lines.keys() & {"endSize", "endSizeX", "endSizeY"}, "fanSpread" in lines, *inherit)
    out.string(catalogue.name_in(catalogue.flipbooks, emitter["flipbook"]))
    _write_events(out, emitter["events"], catalogue)
    _write_events(out, emitter["particle-events"], catalogue)

    out.int16(len(lines))
    for name, points in lines.items():
        out.int16(_LINES.index(name)).decimal(0, 0).int32(len(points))
        for percent, value in points:
            out.decimal(percent, -value if name in _MIRRORED_LINES else value)


def _capacity(emitter: Emitter, lines: dict[str, Line]) -> int:
    capacity = emitter["capacity"].integer(round(max(count for _, count in lines["emitCount"])))
    if not 1 <= capacity <= _MOST_PARTICLES:
        raise emitter["capacity"].error(f"an emitter holds 1 to {_MOST_PARTICLES} particles, not {capacity}")
    return capacity


def _words(source: Source, *allowed: str) -> list[bool]:
    """For each allowed word, whether the list has it."""
    given = {word.choice({name: name for name in allowed}) for word in source.elements()}
    return [word in given for word in allowed]


def _write_events(out: ByteWriter, events: Source, catalogue: Catalogue) -> None:
    out.int32(len(events.elements()))
    for event in sorted(events.elements(), key=lambda event: event["at"].number(0)):
        kind, effect, sound = event_values(event.only("at", *EVENT_KEYS), catalogue)
        out.int32(kind).decimal(event["at"].number(0)).string(effect).int32(0).decimal(0).string(sound)


def _constant(value: float) -> Line:
    return [(0, value), (100, value)]


def _lines(emitter: Emitter, catalogue: Catalogue) -> dict[str, Line]:
    lines = {name: _constant(100) for name in _PERCENT_LINES}
    for name in ("startColor", "endColor"):
        if emitter[name]:
            lines.update(_read_colour(name, emitter[name], catalogue))
    for name in _LINES:
        if emitter[name]:
            lines.update(_read_line(name, emitter[name]))
    if bool(emitter["burst"]) == bool(emitter["stream"]):
        raise emitter.sources[0].error("an emitter has either 'burst' or 'stream'")
    lines.update(_read_line("emitCount", emitter["burst"] or emitter["stream"]))
    if "endColorR" in lines and "startColorR" not in lines:
        raise emitter["endColor"].error("needs a startColor")
    sizes = ("startSizeX", "startSizeY") if "startSizeX" in lines or "startSizeY" in lines else ("startSize",)
    for name in ("life", *sizes):
        if name not in lines:
            raise emitter[name].error("is missing, so nothing would show")
    return lines


def _read_colour(name: str, source: Source, catalogue: Catalogue) -> dict[str, Line]:
    """`gold.light .5`: a colour, and perhaps its opacity."""
    colour, _, opacity = source.text().partition(" ")
    channels = [*catalogue.project.get(Palette).colour(source.holding(colour)), 255 * source.holding(opacity or 1).number()]
    return {name + letter: _constant(value) for letter, value in zip("RGBA", channels)}


def _read_line(name: str, source: Source) -> dict[str, Line]:
    """`5`, `5 ~ 2` with its variance, or points of percent and value: `[0 5, 100 8]`."""
    if source.is_list():
        points = [point.numbers(2) for point in source.elements()]
        if len(points) < 2 or any(a[0] > b[0] for a, b in zip(points, points[1:])):
            raise source.error("expected two or more points, by rising percent")
        return {name: points}
    value, has_variance, variance = source.text().partition("~")
    lines = {name: _constant(source.holding(value.strip()).number())}
    if has_variance:
        if name + "Var" not in _LINES:
            raise source.error("this line has no variance")
        lines[name + "Var"] = _constant(source.holding(variance.strip()).number())
    return lines
