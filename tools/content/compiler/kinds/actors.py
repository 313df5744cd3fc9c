"""Frame animations, and the table of everything that AniPlayer can play."""

from collections import defaultdict
from typing import NamedTuple

from compiler.art.atlas import Atlas, Atlases, Region
from compiler.art.pictures import Picture
from compiler.binary import ByteWriter
from compiler.kinds.skeletons import all_skeletons, shared_setting
from compiler.kinds.sound_table import SoundTable
from compiler.motion.actor_file import Action, write_actor
from compiler.motion.baking import Sequence, bake
from compiler.motion.library import ACTOR_ENDING, actor_name, split_action_key
from compiler.motion.model import Animation
from compiler.motion.reader import AnimationReader
from compiler.names import Names
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source

ENDINGS = (ACTOR_ENDING,)

_NO_BOX = (0, 0, 0, 0)


class ActionId(NamedTuple):
    """How the game's data refers to an action."""

    actor: str
    class_index: int
    action: int


class Actor:
    """One .actor file in the making."""

    def __init__(self, project: Project, atlas: str, suits: tuple[str, ...], where: Source) -> None:
        self.where = where
        self.numbers: Names[int] = Names("action")
        self._sounds = project.get(SoundTable)
        self._actions: dict[int, tuple[Animation, list[tuple[float, int]]]] = {}
        # An actor blends a whole image one way, so what is additive has pages of its own.
        self._atlases: dict[bool, Atlas] = {False: project.get(Atlases).named(atlas, where, suits),
                                            True: project.get(Atlases).named(f"{atlas}-additive", where, suits)}

    def add(self, name: str, animation: Animation, number: int | None = None) -> None:
        number = max(self._actions, default=-1) + 1 if number is None else number
        if number in self._actions:
            raise animation.where.error(f"action {number} is already defined at {self._actions[number][0].where.place}")
        self.numbers.add(name, number, animation.where)
        self._actions[number] = (animation, self._sounds.cues(animation.where))
        for slot in animation.slots():
            for picture in slot.pictures():
                self._atlases[slot.additive].add(picture)

    def additive_images(self) -> set[str]:
        return {region.page.file for region in self._atlases[True].regions.values()} | {
            f"{suit}.png" for region in self._atlases[True].regions.values() for suit in region.page.suits}

    def write(self) -> ByteWriter:
        return write_actor([self._bake(number) for number in range(max(self._actions, default=0) + 1)], self.where)

    def _bake(self, number: int) -> Action:
        if number not in self._actions:
            return Action([Sequence((), 1)], _NO_BOX, _NO_BOX)
        animation, cues = self._actions[number]
        boxes = (tuple(map(round, animation.where[box].numbers(4, _NO_BOX))) for box in ("collision", "attack"))
        return Action(bake(animation, cues, self._region), *boxes)

    def _region(self, picture: Picture, additive: bool) -> Region:
        return self._atlases[additive].regions[picture]


class Actors:
    """The actor classes. While they build, other kinds look actions up here, or have one made for a picture."""

    def __init__(self, project: Project) -> None:
        self._project = project
        self._reader = project.get(AnimationReader)
        self.classes: Names[Names[int]] = Names("actor")  # Each class's action numbers.
        self.framed: dict[str, Actor] = {}
        documents = defaultdict(list)
        for document in project.documents(ACTOR_ENDING):
            document.only("actor", "sheet", "atlas", "suits", "motions", "rigs", "actions")
            documents[actor_name(document)].append(document)
        for name, files in documents.items():
            self._read(name, files)
        for skeleton in project.get(all_skeletons):
            if skeleton.actor:
                numbers = self.classes.add(skeleton.actor.text(), Names("action"), skeleton.actor)
                for number, (name, animation) in enumerate(skeleton.animations.items()):
                    numbers.add(name, number, animation.where)

    def action(self, actor: str, action: str, where: Source) -> ActionId:
        """An action by its name."""
        return ActionId(actor, self.classes.index(actor, where), self.classes.find(actor, where).find(action, where))

    def generated(self, source: Source) -> ActionId:
        """An action made from a picture's name, a part's line or a whole animation, the pivot at its origin.

        It goes into an actor named after its first picture's sheet, so a screen loads only the sheets that it uses.
        """
        animation = self._reader.read(source)
        pictures = animation.pictures()
        name = f"sheet-{pictures[0].name.partition('/')[0] if pictures else 'none'}"
        actor = self.framed.get(name) or self._add(name, name, (), source)
        key = repr((source.value, sorted(source.variables.items()), [picture.name for picture in pictures]))
        if key not in actor.numbers:
            actor.add(key, animation)
        return self.action(name, key, source)

    def _read(self, name: str, documents: list[Source]) -> None:
        suits = tuple(suit.text() for suit in shared_setting(documents, "suits").elements())
        actor = self._add(name, shared_setting(documents, "atlas").text(name), suits, documents[0])
        entries = [(*split_action_key(key), source)
                   for document in documents for key, source in repeated_items(document["actions"])]
        for number, action, source in sorted(entries, key=lambda entry: entry[0] is None):
            actor.add(action, self._reader.read(source), number)

    def _add(self, name: str, atlas: str, suits: tuple[str, ...], where: Source) -> Actor:
        self.framed[name] = Actor(self._project, atlas, suits, where)
        self.classes.add(name, self.framed[name].numbers, where)
        return self.framed[name]


def build(project: Project) -> None:
    project.get(Actors)


def finish(project: Project) -> None:
    for name, actor in project.get(Actors).framed.items():
        project.write(f"ANIMATION/{name}.actor", actor.write(), actor.where)
