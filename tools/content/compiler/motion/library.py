"""Where motions, rigs and animations are written."""

from collections import defaultdict
from pathlib import Path, PurePosixPath

from compiler.names import Names, unknown
from compiler.project import Project
from compiler.repetition import repeated_items
from compiler.source import Source, is_number

SKELETON_ENDING = ".skeleton.yaml"
ACTOR_ENDING = ".actor.yaml"


def split_action_key(key: str) -> tuple[int | None, str]:
    """An action's fixed number, if it has one, and its name: `88 ball`, `ball`, or `88` for both."""
    first, _, rest = key.partition(" ")
    return (int(first), rest.strip() or first) if is_number(first) and first.isdigit() else (None, key)


def actor_name(document: Source) -> str:
    return document["actor"].text(document.file.name.removesuffix(ACTOR_ENDING))


class Library:
    """Finds definitions for the file that asks: its own first, then its folder's, the common ones, anyone's."""

    def __init__(self, project: Project) -> None:
        self._motions: dict[str, list[Source]] = defaultdict(list)
        self._rigs: dict[str, list[Source]] = defaultdict(list)
        self._animations: dict[str, list[Source]] = defaultdict(list)  # By "owner:name".
        self.pieces: Names[Source] = Names("piece")
        self._owners: dict[Path, str] = {}
        for document in project.documents(SKELETON_ENDING):
            owner = PurePosixPath(document["output"].text("")).name
            self._add(document, owner, repeated_items(document["animations"]))
        for document in project.documents(ACTOR_ENDING):
            actions = [(split_action_key(key)[1], action) for key, action in repeated_items(document["actions"])]
            self._add(document, actor_name(document), actions)

    def motion(self, name: str, where: Source) -> Source:
        if name not in self._motions:
            raise unknown("motion", name, self._motions, where)
        return _nearest(name, self._motions[name], where)

    def rig(self, name: str, where: Source) -> Source:
        """A rig, or else an animation of the asking file's skeleton or actor, or `owner:animation`."""
        qualified = name if ":" in name else f"{self._owners.get(where.file)}:{name}"
        if not (candidates := self._rigs.get(name) or self._animations.get(qualified)):
            raise unknown("rig or animation", name, [*self._rigs, *self._animations], where)
        return _nearest(name, candidates, where)

    def _add(self, document: Source, owner: str, animations: list[tuple[str, Source]]) -> None:
        self._owners[document.file] = owner
        for name, motion in document["motions"].items():
            self._motions[name].append(motion)
        for name, rig in repeated_items(document["rigs"]):
            self._rigs[name].append(rig)
        for name, piece in repeated_items(document["pieces"]):
            self.pieces.add(name, piece, piece)
        for name, animation in animations:
            self._animations[f"{owner}:{name}"].append(animation)


def _nearest(name: str, candidates: list[Source], where: Source) -> Source:
    def distance(candidate: Source) -> int:
        folder = candidate.file.parent
        return [candidate.file == where.file, folder == where.file.parent, folder.name == "common", True].index(True)

    first, *others = sorted(candidates, key=distance)
    if others and distance(others[0]) == distance(first):
        raise where.error(f"'{name}' could be {first.place} or {others[0].place}")
    return first
