"""The motion paths of effects, layers and emitters."""

from compiler.binary import ByteWriter
from compiler.kinds.particles.catalogue import Catalogue
from compiler.kinds.particles.events import EVENT_KEYS, event_values
from compiler.source import Source

_FAMILIES = ("back", "bounce", "circle", "cubic", "elastic", "exponential", "quad", "quart", "quint", "sine")
_EASE_NAMES = ["none", *(f"{family}-{way}" for family in _FAMILIES for way in ("in", "in-out", "out"))]
_EASES = {name: number for number, name in enumerate(_EASE_NAMES)}
_CHANGES = [f"{change}-{way}" for change in ("rotate", "scale", "skew") for way in ("to", "by")]


def _varying(source: Source, count: int) -> tuple[tuple[float, ...], ...]:
    """`count` numbers, and after `~` as many variances."""
    halves = source.text("").partition("~")[::2]
    return tuple(source.holding(half.strip() or None).numbers(count, [0] * count) for half in halves)


def _write_offset(out: ByteWriter, source: Source) -> None:
    (x, y), variance = _varying(source, 2)
    out.decimal(x, -y, 0, *variance, 0)


def write_path(out: ByteWriter, path: Source, catalogue: Catalogue) -> None:
    out.where = path.only("start", "runs", "ease", "vary-each-run", "points", "each")
    forever = path["runs"].text("1") == "forever"
    _write_offset(out, path["start"])
    out.uint8(forever).int32(1 if forever else path["runs"].integer(1))
    out.uint8(path["ease"].choice(_EASES, "none"), path["vary-each-run"].flag())
    out.int32(len(path["points"].elements()))
    for point in path["points"].elements():
        _write_point(out, point, catalogue)


def _write_point(out: ByteWriter, point: Source, catalogue: Catalogue) -> None:
    point.only("time", "ease", "move", "control1", "control2", "events", *_CHANGES)
    ease = point["ease"].choice(_EASES, "none")
    (time,), (variance,) = _varying(point["time"], 1)
    out.uint8(bool(point["control1"] or point["control2"])).decimal(time, variance).uint8(ease)
    for key in ("move", "control1", "control2"):
        _write_offset(out, point[key])

    def begin_change(name: str, count: int) -> tuple[tuple[float, ...], ...]:
        amount = point[f"{name}-by"] or point[f"{name}-to"]
        out.uint8(bool(point[f"{name}-by"]), bool(amount), ease)
        return _varying(amount, count)

    for angle in begin_change("rotate", 1):
        out.decimal(0, 0, *angle)
    for factors in begin_change("scale", 2):
        out.decimal(*factors, 0)
    for angles in begin_change("skew", 2):
        out.decimal(*angles)

    out.int16(len(point["events"].elements()))
    for event in point["events"].elements():
        kind, effect, sound = event_values(event.only(*EVENT_KEYS), catalogue)
        out.int32(kind).string(effect).little_int32(0).decimal(0).string(sound)
