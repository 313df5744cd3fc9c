"""Actors and tables, against bytes laid out by hand."""

from content_case import BLUE, GREEN, ContentCase

from compiler.jobs import Jobs
from compiler.kinds.actors import Actors
from compiler.project import Project

_SOUND = {"s.files.yaml": "sounds/: pop.mp3", "pop.mp3": "sound"}


class ActorFiles(ContentCase):
    def test_an_actor_is_baked_into_shared_frames(self) -> None:
        self.compile({**_SOUND, "a.actor.yaml": """
            actions:
              1 turn:
                length: .1
                parts: {body: shapes/square at 20 30}
                keys: {body: {rotate: 0 0 | .05 90 step, scale: 0 1 | .05 1.5 .5 step, alpha: 0 1 | .05 .5 step}}
                step: 3
                collision: [1, 2, 3, 4]
                sounds: {.05: pop.mp3}
                data: {0: {base: [7, 0, 0, 0], values: {5: 6}, zones: {8: [1, 2, 3, 4]}}}
        """})
        self.assert_bytes(
            "ANIMATION/a.actor",
            "00 01 0007", b"a-0.png", "00",  # header, images
            "0001 00 0002 0002 000a 000a",  # modules
            "0000 0000 0000",  # reserved
            "0003 0000 0100 0100  00 01 01  0000 0000 0001 0002",  # frames: boxes, counts, firsts
            "0002 00 0000 000f 0019 0000 0000 ffff 0000  00 0000 000f 0019 0000 0000 0000 0000",  # frame modules
            "0002 00 00  01 02  0000 0001 0003",  # actions, of which 0 fills the gap
            "0003 0000 0000 0000 0000 01 0000 ffff 0000 0000 0000 0000",  # sequences
            "0007 0000 0000 0000 03 0001 ffff 0000 0000 0001 0005 0006 0001 0008 0001 0002 0003 0004",
            "0000 0000 0000 0000 03 0002 0000 0000 0000 0000 0000",
            "0002 0001 0000 0000 0000 0000  0001 0002 0003 0004  0000 0000 0000 0000",  # boxes
            "0000",  # reserved
            "0001 005a 00000096 00000032 80ffffff")  # transforms
        self.assert_bytes("Scene/music.bin", "0001 0007", b"pop.mp3")

    def test_a_skeleton_plays_as_an_actor_and_the_class_table_lists_both_kinds(self) -> None:
        self.compile({**_SOUND, "a.actor.yaml": "actions: {glow: shapes/square add}", "b.skeleton.yaml": """
            output: EFFECT/b
            actor: b
            animations:
              rest: shapes/square
              hit: {length: 1, sounds: {.5: pop.mp3}, attack: [1, 2, 3, 4], collision: [5, 6, 7, 8]}
        """})
        self.assert_bytes("ANIMATION/b.sp", "0001 0003", b"hit", "0001 0003", b"0.5", "0000",
                          "0002 0004", b"rest", bytes(16), "0003", b"hit", "0001 0002 0003 0004 0005 0006 0007 0008")
        self.assert_bytes("Scene/scene.config", bytes(8), "0002 00000000 0001", b"a", "00000000 0001", b"b",
                          "0000 0001 0010", b"a-additive-0.png", "01")

    def test_suits_are_the_same_page_in_other_colours(self) -> None:
        self.compile({"a.actor.yaml": "{suits: [blue, green], actions: {one: shapes/tile@red}}"})
        actor = self.assets()["ANIMATION/a.actor"]
        self.assertIn(b"\x02\x00\x13a-blue-green-0-blue\x00\x14a-blue-green-0-green", actor)
        for suit, colour in (("blue", BLUE), ("green", GREEN)):
            self.assertEqual(set(self.image(f"vfs/a-blue-green-0-{suit}.png").getdata()), {colour})

    def test_other_kinds_find_actions_by_name_and_have_them_made_once(self) -> None:
        self.write({"a.actor.yaml": "actions: {free: shapes/square, 88 ball: shapes/square}"})
        with Jobs(self.cache, 1) as jobs:
            project = Project([self.source], jobs)
            actors, where = project.get(Actors), project.root
            found = [actors.action("a", name, where) for name in ("ball", "free")]
            self.assertEqual(found, [("a", 0, 88), ("a", 0, 89)])
            lines = ("shapes/square", "shapes/tile@red", "shapes/square")
            made = [actors.generated(where.holding(line)) for line in lines]
            self.assertEqual([action[1:] for action in made], [(1, 0), (1, 1), (1, 0)])

    def test_what_an_actor_cannot_hold_is_refused(self) -> None:
        cases = [
            ("{3 a: shapes/square, 3 b: shapes/square}", "actions.3 b", "action 3 is already defined"),
            ("{a: {parts: {b: shapes/square}, keys: {b.x: 0 0 | 9 900 linear}}}", "actions.a", "raise its `step`"),
            ("{a: {sounds: {0: gone.mp3}}}", "actions.a.sounds.0", "no source makes the file 'sounds/gone.mp3'"),
        ]
        for actions, *fragments in cases:
            with self.subTest(actions):
                self.assert_refused({"a.actor.yaml": f"actions: {actions}"}, *fragments)


class Tables(ContentCase):
    def test_tables_without_a_source_are_empty_but_whole(self) -> None:
        self.compile()
        sizes = {"gamedata.bin": 4, "Scene/questvar.bin": 2, "AIData.bin": 6, "Scene/flyer.bin": 4,
                 "Scene/scene.config": 14, "Scene/music.bin": 2}
        for path, size in sizes.items():
            self.assert_bytes(path, bytes(size))

    def test_tables_are_written_from_their_source(self) -> None:
        self.compile({"a.tables.yaml": """
            variates: {first: 0, second: 3}
            data:
              F: {fields: [text, int, point, short], records: [[k, 7, [1, 2], 3]]}
            conditions: {near: [int, pair]}
            actions: {wait: [short], say: [text, list]}
            behaviours:
              G: {I: [{if: {near: [5, [6, 7]]}, then: {say: [h, [8, 9]]}, else: {wait: [2]}}]}
            flyers:
              sparks: {S: 9 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2}
        """})
        self.assert_bytes("Scene/questvar.bin", "0002 00 00 01 03")
        self.assert_bytes("gamedata.bin", "0001 0001", b"F", "0004 0000 0000 0001 0000 0002 0000 0004 0000  0000",
                          "0001 0000 0004 0001", b"k", "00000007 0001 0002 0003")
        self.assert_bytes("AIData.bin", "0001 0000 0002 0000 0005  0002 0000 0001 0002 0001 0002 0001 0006",
                          "0001 0001", b"G", "0001 0001", b"I", "0001  0001 0001 0001",
                          "00 0000 00000005 00000006 00000007",
                          "0001 0001", b"h", "00000002 00000008 00000009  0000 0002")
        self.assert_bytes("Scene/flyer.bin", "0000 0001 0001 0009 0001", b"S", "0001", bytes(28), "0002")
