"""The mistakes in particle effects. The game's own tests play the compiled file."""

from content_case import ContentCase


class Particles(ContentCase):
    def setUp(self) -> None:
        super().setUp()
        self.write({"shared.particles.yaml": """
            styles:
              blank: {picture: shapes/square}
              dot: {like: blank, burst: 1, life: 1, startSize: 10}
            """})

    def assert_source_refused(self, text: str, message: str) -> None:
        with self.subTest(text):
            self.assert_refused({"wrong.particles.yaml": text}, "wrong.particles.yaml:", message)

    def test_mistakes_in_an_emitter_are_refused(self) -> None:
        for keys, message in {
            "like: dott": "is 'dot' meant?",
            "like: dot, sped: 5": "puff.emitters.e.sped: unknown key",
            "like: dot, stream: 5": "either 'burst' or 'stream'",
            "like: blank, burst: 1, startSize: 5": "e.life: is missing",
            "like: blank, burst: 1, life: 1": "e.startSize: is missing",
            "like: dot, startSizeY: 5": "e.startSizeX: is missing",
            "like: dot, burst: 0": "holds 1 to 16384 particles, not 0",
            "like: dot, capacity: 20000": "holds 1 to 16384 particles, not 20000",
            "like: dot, duration: 0": "above 0",
            "like: dot, speed: [0 5]": "two or more points",
            "like: dot, speed: [50 5, 20 9]": "by rising percent",
            "like: dot, gravityY: 5 ~ 1": "has no variance",
            "like: dot, endColor: f00": "needs a startColor",
            "like: dot, inherit: [size]": "'size' is not one of",
            "like: dot, picture: shapes/absent": "absent",
            "like: dot, zone: star": "no emission zone 'star'",
            "like: dot, flipbook: snow": "no flipbook 'snow'",
            "like: dot, path: loop": "no particle path 'loop'",
            "like: dot, on-death: pufff": "is 'puff' meant?",
            "like: dot, events: [{at: 50}]": "either 'sound' or 'spawn'",
            "like: dot, particle-events: [{sound: absent.mp3}]": "no source makes the file 'absent.mp3'",
            "like: dot, carries: {tail: {like: dot, blend: burn}}": "e.carries.tail.blend: 'burn' is not one of",
        }.items():
            self.assert_source_refused("effects: {puff: {emitters: {e: {" + keys + "}}}}", message)

    def test_mistakes_in_what_emitters_share_are_refused(self) -> None:
        for text, message in {
            "styles: {dot: {life: 2}}": "'dot' is already defined",
            "styles: {a: {like: b}, b: {like: a}}\neffects: {puff: {emitters: {e: {like: a}}}}": "is like itself",
            "effects: {puff: {emiters: {}}}": "puff.emiters: unknown key",
            "flipbooks: {snow: {picture: shapes/square, grid: 2 2, cells: [4]}}": "cells of the 2 x 2 grid",
            "flipbooks: {snow: {picture: shapes/square, grid: 0 2}}": "cells of the 0 x 2 grid",
            "zones: {wide: [0 0, 40000 0]}": "does not fit",
            "paths: {hop: {points: [{time: 1, ease: sine}]}}": "'sine' is not one of",
            "paths: {hop: {points: [{time: 1, move: 5}]}}": "expected 2 numbers",
        }.items():
            self.assert_source_refused(text, message)
