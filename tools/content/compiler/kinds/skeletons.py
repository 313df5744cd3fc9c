"""Skeletons: a JSON file of animations, an atlas, and for one that plays as an actor, an .sp file."""

import json
from collections import defaultdict
from pathlib import PurePosixPath

from compiler.art.atlas import FOLDER, Atlas, Atlases
from compiler.binary import ByteWriter
from compiler.kinds.sound_table import SoundTable
from compiler.motion.library import SKELETON_ENDING
from compiler.motion.model import IMAGE, Animation, Key, Part, Timeline
from compiler.motion.reader import AnimationReader
from compiler.names import Names
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source

ENDINGS = (SKELETON_ENDING,)

_DECIMALS = 4


class Skeleton:
    """The animations of every file that names one output."""

    def __init__(self, project: Project, output: str, documents: list[Source]) -> None:
        self.output = output
        self.where = documents[0]["output"]
        self.actor = shared_setting(documents, "actor")
        if self.actor and output != f"EFFECT/{self.actor.text()}":
            raise self.actor.error(f"the output of this actor must be EFFECT/{self.actor.text()}")
        atlas_name = shared_setting(documents, "atlas").text("-".join(PurePosixPath(output).parts))
        self.atlas: Atlas = project.get(Atlases).named(atlas_name, self.where)
        self.animations: Names[Animation] = Names("animation")
        for document in documents:
            for name, source in repeated_items(document["animations"]):
                for picture in self.animations.add(name, project.get(AnimationReader).read(source), source).pictures():
                    self.atlas.add(picture)


def shared_setting(documents: list[Source], key: str) -> Source:
    """A key that any of one output's files may give, as long as they agree."""
    given = [document[key] for document in documents if document[key]] or [documents[0][key]]
    for other in given[1:]:
        if other.value != given[0].value:
            raise other.error(f"differs from {given[0].place}")
    return given[0]


def all_skeletons(project: Project) -> list[Skeleton]:
    documents = defaultdict(list)
    for document in project.documents(SKELETON_ENDING):
        document.only("output", "sheet", "atlas", "actor", "motions", "rigs", "pieces", "animations")
        if document["output"] or document["animations"]:
            documents[document["output"].text()].append(document)
    return [Skeleton(project, output, files) for output, files in documents.items()]


def build(project: Project) -> None:
    for skeleton in project.get(all_skeletons):
        animations = {name: _describe(animation) for name, animation in skeleton.animations.items()}
        project.write(f"{skeleton.output}.json", _json({"animations": animations}), skeleton.where)
        if skeleton.actor:
            companion = _companion(skeleton, project.get(SoundTable))
            project.write(f"ANIMATION/{skeleton.actor.text()}.sp", companion, skeleton.actor)


def finish(project: Project) -> None:
    for skeleton in project.get(all_skeletons):
        regions = {picture.name: skeleton.atlas.regions[picture]
                   for animation in skeleton.animations.values() for picture in animation.pictures()}
        pages = sorted({region.page.file for region in regions.values()})
        described = {}
        for name, region in sorted(regions.items()):
            x, y, width, height = region.units
            described[name] = [pages.index(region.page.file), *region.pixels, *_short(x, -y - height, width, height)]
        atlas = {"pages": [FOLDER + page for page in pages], "regions": described}
        project.write(f"{skeleton.output}.atlas", _json(atlas), skeleton.where)


def _describe(animation: Animation) -> dict:
    bones, slots, timelines = [], [], []
    indices: dict[str, int] = {}
    for slot in animation.slots():
        parent = None
        for part in animation.lineage(slot):
            if part.name not in indices and (part.pictures() or not part.changes_nothing()):
                indices[part.name] = len(bones)
                timelines += [{"bone": len(bones), **_describe_timeline(line)}
                              for line in part.timelines if line.type != IMAGE]
                bones.append(_describe_bone(part, parent))
            parent = indices.get(part.name, parent)
        timelines += [{"slot": len(slots), **_describe_timeline(line)} for line in slot.timelines if line.type == IMAGE]
        slots.append(_without({"bone": parent, "image": slot.picture and slot.picture.name, "additive": slot.additive},
                              image=None, additive=False))
    return {"duration": _short(animation.length)[0], "bones": bones, "slots": slots, "timelines": timelines}


def _describe_bone(part: Part, parent: int | None) -> dict:
    pose = _short(part.position[0], -part.position[1], part.rotation, *part.scale)
    bone = {"name": part.name, "parent": parent, **dict(zip(("x", "y", "rotation", "scaleX", "scaleY"), pose)),
            "color": _short(*part.colour)}
    return _without(bone, parent=None, x=0, y=0, rotation=0, scaleX=1, scaleY=1, color=[1, 1, 1, 1])


def _describe_timeline(line: Timeline) -> dict:
    def describe(key: Key) -> list:
        if line.type == IMAGE:
            return [*_short(key.time), key.values[0].name if key.values[0] else ""]
        values = (key.values[0], -key.values[1]) if line.type == "translate" else key.values
        return [*_short(key.time), key.ease, *_short(*values)]

    start, period = _short(line.start, line.period)
    return _without({"type": line.type, "start": start, "period": period, "keys": list(map(describe, line.keys))},
                    start=0, period=0)


def _companion(skeleton: Skeleton, sounds: SoundTable) -> ByteWriter:
    cues = {name: sounds.cues(animation.where) for name, animation in skeleton.animations.items()
            if animation.where["sounds"]}
    out = ByteWriter(skeleton.actor).int16(len(cues))
    for name, timed_sounds in cues.items():
        out.string(name).int16(len(timed_sounds))
        for time, sound in timed_sounds:
            out.string(f"{time:g}").int16(sound)
    out.int16(len(skeleton.animations))
    for name, animation in skeleton.animations.items():
        out.string(name)
        for box in ("attack", "collision"):
            out.int16(*map(round, animation.where[box].numbers(4, (0, 0, 0, 0))))
    return out


def _short(*numbers: float) -> list[float]:
    rounded = (round(number, _DECIMALS) for number in numbers)
    return [int(number) if number == int(number) else number for number in rounded]


def _without(fields: dict, **defaults: object) -> dict:
    return {name: value for name, value in fields.items() if name not in defaults or value != defaults[name]}


def _json(value: dict) -> str:
    return json.dumps(value, separators=(",", ":"))
