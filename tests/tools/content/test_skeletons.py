"""The animation language, seen in the skeleton files that it gives."""

import textwrap

from content_case import ContentCase

_HEAD = """
output: a
sheet: shapes
motions:
  hop: {y: 0 0 | .5 -10 out | 1 0}
  grow: {scale: 0 1 | 1 3 linear}
rigs:
  pet:
    with: {colour: red}
    parts: {body: tile@$colour, head: square on body at 0 -8, hat: square on head}
    keys: {head: hop}
animations:
"""


def skeleton(animations: str) -> dict[str, str]:
    return {"a.skeleton.yaml": _HEAD + textwrap.indent(textwrap.dedent(animations), "  ")}


def drawn(animation: dict) -> list[tuple[str, str]]:
    return [(animation["bones"][slot["bone"]]["name"], slot["image"]) for slot in animation["slots"]]


class Skeletons(ContentCase):
    def animations(self, text: str) -> dict:
        self.compile(skeleton(text))
        return self.json("a.json")["animations"]

    def test_parts_become_bones_and_slots_with_y_turned_upwards(self) -> None:
        animation = self.animations("""
            001:
              parts:
                top: square on arm at 1 2 rotate 30 scale 2 -1 alpha .5 tint blue add z 1
                idle: bone
                arm: bone on idle at 0 5
                unused: bone at 9 9
                under: tile@red
              keys:
                arm.move: 0 0 0 | .4 3 4 back
                under.picture: .1 square | .2 none
        """)["001"]
        self.assertEqual(animation, {
            "duration": 0.4,
            "bones": [{"name": "under"}, {"name": "arm", "y": -5},
                      {"name": "top", "parent": 1, "x": 1, "y": -2, "rotation": 30, "scaleX": 2, "scaleY": -1,
                       "color": [0, 0, 1, 0.5]}],
            "slots": [{"bone": 0, "image": "shapes/tile@red"}, {"bone": 2, "image": "shapes/square", "additive": True}],
            "timelines": [{"slot": 0, "type": "image", "keys": [[0.1, "shapes/square"], [0.2, ""]]},
                          {"bone": 1, "type": "translate", "keys": [[0, "smooth", 0, 0], [0.4, "back", 3, -4]]}]})

    def test_timing_words_reshape_a_motion(self) -> None:
        cases = {  # The duration, the time line's start and period, and its keys' times and scales.
            "grow": (1, 0, 0, [(0, 1), (1, 3)]),
            "grow delay .5 over .2": (0.7, 0.5, 0, [(0, 1), (0.2, 3)]),
            "grow speed 4 amount -.25": (0.25, 0, 0, [(0, 1), (0.25, 0.5)]),
            "grow times 2": (2, 0, 0, [(0, 1), (1, 3), (1, 1), (2, 3)]),
            "grow loop delay .3 over 2": (2, 0.3, 2, [(0, 1), (2, 3)]),
        }
        animations = self.animations("".join(f"{words}: square play {words}\n" for words in cases))
        for words, expected in cases.items():
            (line,) = animations[words]["timelines"]
            keys = [(key[0], key[2]) for key in line["keys"]]
            self.assertEqual((animations[words]["duration"], line.get("start", 0), line.get("period", 0), keys),
                             expected, words)

    def test_like_replaces_parts_in_place_and_keeps_their_keys(self) -> None:
        animations = self.animations("""
            changed: {like: pet colour=blue, parts: {extra: square, head: tile@green on body}, keys: {head: grow}}
            headless: {like: pet, parts: {head: ~}}
        """)
        self.assertEqual(drawn(animations["changed"]), [("body", "shapes/tile@blue"), ("head", "shapes/tile@green"),
                                                        ("hat", "shapes/square"), ("extra", "shapes/square")])
        self.assertEqual([line["type"] for line in animations["changed"]["timelines"]], ["translate", "scale"])
        self.assertEqual(drawn(animations["headless"]), [("body", "shapes/tile@red")])

    def test_a_rig_part_brings_its_parts_and_keys_shifted_in_time(self) -> None:
        self.compile({**skeleton("walk: {like: pet}"), "other/b.skeleton.yaml": """
            output: b
            animations:
              scene:
                parts: {dog: "rig a:walk colour=green at 7 0 delay 1 speed 2"}
                keys: {dog/hat.rotate: 0 0 | .1 5}
        """})
        scene = self.json("b.json")["animations"]["scene"]
        self.assertEqual([(bone["name"], bone.get("parent")) for bone in scene["bones"]],
                         [("dog", None), ("dog/body", 0), ("dog/head", 1), ("dog/hat", 2)])
        self.assertEqual([(line["bone"], line.get("start", 0), line["keys"][-1][0]) for line in scene["timelines"]],
                         [(2, 1, 0.5), (3, 0, 0.1)])
        self.assertEqual(scene["duration"], 1.5)

    def test_the_nearest_motion_of_a_name_wins_and_files_add_to_one_output(self) -> None:
        self.compile({**skeleton("first: square play hop"), "other/b.skeleton.yaml": """
            output: a
            motions: {hop: {x: 0 0 | 7 1}}
            animations: {second: shapes/square play hop, third: shapes/square play grow}
        """})
        self.assertEqual({name: each["duration"] for name, each in self.json("a.json")["animations"].items()},
                         {"first": 1, "second": 7, "third": 1})

    def test_each_and_copies_bind_their_variables(self) -> None:
        animations = self.animations("""
            $pinyin$n_: {each: colours, length: $i}
            fan:
              parts: {leaf*3: square rotate $(10 + k * 45)}
              keys: {leaf.x: 0 0 | 1 $(k * cos(60))}
        """)
        self.assertEqual({name: each["duration"] for name, each in animations.items()},
                         {"hong1_": 0, "huang2_": 1, "lv3_": 2, "lan4_": 3, "zi5_": 4, "ju6_": 5, "fan": 1})
        self.assertEqual([bone["rotation"] for bone in animations["fan"]["bones"]], [10, 55, 100])
        self.assertEqual([line["keys"][-1][2] for line in animations["fan"]["timelines"]], [0, 0.5, 1])

    def test_a_burst_throws_its_shards_into_its_arc_and_ends_clear(self) -> None:
        burst = self.animations("a: burst square tile@red count 5 arc 0 90 radius 100 fall 0 life .4 delay .2")["a"]
        self.assertEqual((len(burst["slots"]), len({slot["image"] for slot in burst["slots"]})), (5, 2))
        self.assertEqual(burst["duration"], 0.6)
        for line in burst["timelines"]:
            first, last = line["keys"][0][2:], line["keys"][-1][2:]
            if line["type"] == "translate":
                self.assertTrue(min(last) > 0 and 50 < abs(complex(*last)) <= 100, last)
            elif line["type"] == "color":
                self.assertEqual((first[3], last[3]), (0, 0))

    def test_text_is_centred_on_its_bone_and_not_cut(self) -> None:
        self.animations('say: text "Tap & play <on> at" size 40')
        ((*_, left, bottom, width, height),) = self.json("a.atlas")["regions"].values()
        self.assertAlmostEqual(left + width / 2, 0, delta=3)
        self.assertTrue(250 < width < 380 and bottom < -15 and bottom + height > 15)

    def test_mistakes_are_told_at_their_key(self) -> None:
        cases = [
            ("x: square at 1", "animations.x", "'at' needs 2 numbers"),
            ("x: square spin 3", "animations.x", "unexpected 'spin'"),
            ("x: square play hpo", "animations.x", "no motion 'hpo'"),
            ("x: {parts: {a: square on b}}", "animations.x.parts.a", "no part 'b'"),
            ("x: {parts: {a: square on b, b: square on a}}", "animations.x.parts.a", "circle"),
            ("x: {like: pet, keys: {hed: hop}}", "animations.x.keys.hed", "is 'head' meant"),
            ("x: {like: pet, keys: {head.x: 1 0 | 0 1}}", "keys.head.x", "order of time"),
            ("x: {like: pet, keys: {head.x: 0 0 | 1 1 bouncy}}", "keys.head.x", "1 1 bouncy"),
            ("x: rig x", "animations.x", "uses itself"),
            ("x: square rotate $turn", "animations.x", "no variable $turn"),
            ("x: square rotate $(1 / 0)", "animations.x", "cannot work out"),
            ("x: square rotate $(__import__('os'))", "animations.x", "cannot work out"),
            ("x: {each: 2}", "animations.x", "already defined"),
        ]
        for text, *fragments in cases:
            with self.subTest(text):
                self.assert_refused(skeleton(text), "a.skeleton.yaml:", *fragments)
