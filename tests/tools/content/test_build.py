"""The frame: what is written when, and how mistakes are told."""

import os
import shutil
import unittest
from pathlib import Path
from unittest import mock

from content_case import BLUE, ContentCase, build, sheet

from compiler.binary import ByteWriter
from compiler.source import Source, SourceError

_IMAGES = {"a.images.yaml": "a.png: shapes/square\nb.png: shapes/tile@red"}


class Building(ContentCase):
    def test_only_what_changed_is_written_and_what_is_stale_goes(self) -> None:
        self.compile(_IMAGES)
        (self.out / "foreign.txt").write_text("not ours")
        self.assertEqual(self.compile().written, [])

        report = self.compile({"a.images.yaml": "b.png: shapes/tile@blue"})
        self.assertEqual((report.written, report.removed), (["b.png"], ["a.png"]))
        self.assertEqual(self.image("b.png").getpixel((0, 0)), BLUE)
        self.assertNotIn("a.png", self.assets())
        self.assertIn("foreign.txt", self.assets())

    def test_an_asset_that_was_deleted_or_altered_comes_back(self) -> None:
        self.compile(_IMAGES)
        whole = self.assets()
        (self.out / "a.png").unlink()
        (self.out / "b.png").write_text("scribble")
        self.compile()
        self.assertEqual(self.assets(), whole)

    def test_a_second_tree_draws_nothing_that_the_cache_has(self) -> None:
        self.compile(_IMAGES)
        whole = self.assets()
        self.out = self.root / "second"
        with mock.patch.dict(os.environ, PATH=""):
            self.compile()
        self.assertEqual(self.assets(), whole)

    def test_a_program_that_is_missing_or_fails_is_named(self) -> None:
        with mock.patch.dict(os.environ, PATH=str(self.root)):
            self.assert_refused(_IMAGES, "a.images.yaml:1", "rsvg-convert, which is not installed")
            (self.root / "lame").write_text("#!/bin/sh\necho out of tape >&2; exit 1")
            (self.root / "lame").chmod(0o755)
            self.assert_refused({"a.sounds.yaml": "sounds: {a.mp3: {layers: [{tone: a4, time: .1}]}}"},
                                "a.sounds.yaml:1", "lame failed: out of tape")

    def test_the_same_sources_give_the_same_bytes_anywhere_even_from_a_damaged_cache(self) -> None:
        self.compile({"a.skeleton.yaml": """
            output: a
            animations:
              boom: burst shapes/square shapes/tile@red at $(rand(0, 50)) 0
        """})
        whole = self.assets()
        for entry in self.cache.iterdir():
            entry.write_bytes(entry.read_bytes()[:20])
        self.source, self.out = shutil.move(self.source, self.root / "moved"), self.root / "second"
        self.compile()
        self.assertEqual(self.assets(), whole)

    def test_a_failed_build_keeps_the_assets_and_fails_again(self) -> None:
        self.compile(_IMAGES)
        whole = self.assets()
        self.write({"a.images.yaml": "a.png: shapes/nothing"})
        for _ in range(2):
            self.assertTrue(build([self.source], self.out, self.cache, 1).errors)
        self.assertEqual(self.assets(), whole)

    def test_source_folders_see_each_other(self) -> None:
        extra = self.root / "extra"
        extra.mkdir()
        (extra / "x.images.yaml").write_text("x.png: shapes/tile@blue")
        self.assertEqual(build([self.source, extra], self.out, self.cache, 1).errors, [])
        self.assertEqual(self.image("x.png").getpixel((0, 0)), BLUE)

    def test_files_are_copied_as_they_are(self) -> None:
        self.compile({"maps/m.files.yaml": "Map/: '*.tmx'\nfirst.xml: a.tmx\nf.ttf: {face: Bold}",
                      "maps/a.tmx": "<a/>", "maps/b.tmx": "<b/>"})
        assets = self.assets()
        self.assertEqual([assets[path] for path in ("Map/a.tmx", "Map/b.tmx", "first.xml")],
                         [b"<a/>", b"<b/>", b"<a/>"])
        self.assertIn(b"Dosis", assets["f.ttf"])

    def test_a_mistake_names_its_file_and_key(self) -> None:
        cases = [
            ({"x.images.yaml": "\n#\nx.png: shapes/sqare"}, "x.images.yaml:2: x.png", "is 'shapes/square' meant"),
            ({"x.images.yaml": "x.png: shapes/tile"}, "x.png", "shapes/tile@red"),
            ({"x.images.yaml": "x.png: shapes/tile@mauve"}, "x.png", "no colour 'mauve'"),
            ({"x.images.yaml": "x.png: {picture: shapes/square, scael: 2}"}, "x.png.scael", "unknown key"),
            ({"x.images.yaml": "x.png: {picture: shapes/square, scale: big}"}, "x.png.scale", "expected a number"),
            ({"x.images.yaml": "x.png: shapes/square\nx.png: shapes/square"}, "x.images.yaml:2", "twice"),
            ({"x.images.yaml": "x.png: [unclosed"}, "x.images.yaml:"),
            ({"x.images.yaml": "../x.png: shapes/square"}, "../x.png", "not a path inside"),
            ({"x.images.yaml": "x.png: shapes/square", "y.images.yaml": "x.png: shapes/square"},
             "y.images.yaml:1", "already defined at", "x.images.yaml:1"),
            ({"x.image.yaml": "x.png: shapes/square"}, "x.image.yaml", "no kind of source"),
            ({"x.files.yaml": "data/: '*.json'"}, "x.files.yaml:1: data/", "no file matches"),
            ({"x.images.yaml": "x.png: bad/a", "bad.svg": "<svg"}, "bad.svg"),
            ({"x.images.yaml": "x.png: bad/a", "bad.svg": sheet('<symbol id="a" viewBox="0 0 1 1" fill="url(#b)"/>')},
             "bad.svg: a", "no id 'b'"),
            ({"x.tables.yaml": "variates: {a: 300}"}, "variates.a", "300 does not fit"),
        ]
        for files, *fragments in cases:
            with self.subTest(files):
                self.assert_refused(files, *fragments)


class Bytes(unittest.TestCase):
    def setUp(self) -> None:
        self.out = ByteWriter(Source(None, Path("a.yaml"), "key"))

    def test_values_are_laid_out_as_the_game_reads_them(self) -> None:
        self.out.int16(-2).uint32(1).little_int32(1).string("aé").decimal(1.5, -1, 1.234, 1 / 3, 30000.123456)
        self.assertEqual(bytes(self.out), bytes.fromhex(
            "fffe 00000001 01000000 000361c3a9 010000000f 00ffffffff 03000004d2 0600051615 0411e1a7d3"))

    def test_a_string_too_long_for_its_length_is_refused(self) -> None:
        with self.assertRaisesRegex(SourceError, "a.yaml: key"):
            self.out.string("x" * 32768)
