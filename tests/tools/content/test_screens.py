"""Screens: layout, parts and mistakes. The game's own tests read the compiled files."""

from content_case import ContentCase

from compiler.jobs import Jobs
from compiler.kinds.screens.records import Block, Record, Records
from compiler.project import Project


class Screens(ContentCase):
    def records(self, text: str) -> dict[str, Record]:
        """The elements of the screen `s`."""
        self.compile({"a.screen.yaml": text})
        with Jobs(self.cache, 1) as jobs:
            return {record.element.name: record for record in Project([self.source], jobs).get(Records).forms["s"]}

    def test_rectangles_are_measured_from_the_father(self) -> None:
        records = self.records("""
            screens:
              s:
                frame:
                  size: 200 100
                  at: 10 -40
                  has:
                    corner: {size: 21 10, right: 5, top: -5}
                    strip: {size: $(width-20) 30, bottom: 0}
                    drawn: {picture: shapes/square, scale: 2 3, left: 0, at: 0 7}
            """)
        self.assertEqual({name: record.blocks[Block.RECT:Block.RECT + 4] for name, record in records.items()},
                         {"frame": [270, 550, 200, 100], "corner": [443, 545, 22, 10], "strip": [280, 620, 180, 30],
                          "drawn": [270, 592, 20, 30]})
        self.assertEqual([record.blocks[Block.Z] for record in records.values()], [1, 1, 2, 3])

    def test_parts_are_overridden_and_their_children_merged(self) -> None:
        records = self.records("""
            parts:
              note: {is: vector-label, text: $name says $word, with: {word: hello}, colour: red .2}
              card: {with: {word: hi}, has: {.top: {is: note, with: {word: $word}}, .low: note}}
            screens:
              s:
                one: card
                two: {is: card, with: {word: bye}, has: {.low: {text: own}, extra: note}}
            """)
        notes = {name: record.values[3] for name, record in records.items() if record.element.father}
        self.assertEqual(notes, {"one.top": "one.top says hi", "one.low": "one.low says hello",
                                 "two.top": "two.top says bye", "two.low": "own", "extra": "extra says hello"})
        self.assertEqual(records["extra"].values[6], 0x33FF0000)

    def test_mistakes_are_refused(self) -> None:
        parts = "parts: {loop: {is: loop}, nest: {has: {.inner: nest}}}\n"
        for elements, message in {
            "a: buton": "is 'button' meant?",
            "a: {text: hi}": "a.text: unknown key",
            "a: {is: button}": "needs a size",
            "a: {has: {a: box}}": "already defined",
            "s: box": "named after its screen",
            "a: loop": "made from itself",
            "a: nest": "contains itself",
            "a: {left: 1, right: 1}": "opposite edge",
            "a: {pin: left right}": "one word for each direction",
            "a: {pin: up}": "'up' is not one of",
            "a: {has: {b: {pin: top}}}": "only an element at the top",
            "a: {anchor: left}": "put it in a box",
            "a: {enter: absent}": "'absent'",
            "a: {picture: actor absent 3}": "no actor 'absent'",
            "a: {is: label, font: absent}": "no source makes the file 'fonts/absent.fnt'",
            "a: {is: tabs, pin: none, pages: [absent]}": "no screen 'absent'",
            "a: {is: radio-group, members: [absent]}": "no child 'absent'",
            "a: {at: 40000 0}": "does not fit",
        }.items():
            with self.subTest(elements):
                self.assert_refused({"a.screen.yaml": f"{parts}screens: {{s: {{{elements}}}}}"}, "a.screen.yaml", message)
