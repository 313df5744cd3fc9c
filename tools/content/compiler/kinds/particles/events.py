"""What an emitter, a particle or a path's point may set off."""

from compiler.kinds.particles.catalogue import Catalogue
from compiler.source import Source

EVENT_KEYS = ("sound", "spawn")


def event_values(event: Source, catalogue: Catalogue) -> tuple[int, str, str]:
    """The event's type and its two texts."""
    if bool(event["sound"]) == bool(event["spawn"]):
        raise event.error("an event has either 'sound' or 'spawn'")
    sound = catalogue.project.expect(event["sound"].text(""), event["sound"])
    return int(bool(event["spawn"])), catalogue.name_in(catalogue.effects, event["spawn"]), sound
