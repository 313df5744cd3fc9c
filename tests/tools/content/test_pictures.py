"""Sheets, atlases and fonts, judged by their pixels."""

import itertools
import random
import re
import unittest

from content_case import BLUE, CLEAR, GREEN, RED, ContentCase, sheet

from compiler.art.contact_sheet import draw_contact_sheet
from compiler.art.packing import PAGE_SIZE, pack
from compiler.jobs import Jobs
from compiler.project import Project


class Pictures(ContentCase):
    def test_a_picture_uses_other_sheets_in_its_own_colour_or_another(self) -> None:
        self.compile({
            "common/paints.svg": sheet("""
                <linearGradient id="paint"><stop stop-color="var(--dark)"/></linearGradient>
                <rect id="dot" width="8" height="4" fill="var(--green-body)"/>"""),
            "row.svg": sheet("""
                <symbol id="row" viewBox="0 0 50 4">
                  <use href="shapes.svg#tile"/> <use href="shapes.svg#tile@blue" x="10"/> <use href="#emblem" x="20"/>
                  <rect x="30" width="8" height="4" fill="url(#paint)"/> <use href="shapes.svg#square" x="48"/>
                </symbol>"""),
            "a.images.yaml": "row.png: row/row@red"})
        image = self.image("row.png")
        self.assertEqual([image.getpixel((x, 2)) for x in (4, 14, 24, 34, 42, 43)],
                         [RED, BLUE, GREEN, (128, 0, 0, 255), CLEAR, RED])

    def test_images_are_scaled_repeated_and_encoded_by_their_ending(self) -> None:
        self.compile({"a.images.yaml": """
            big.jpg: {picture: shapes/square, scale: 2}
            t$n.png: {picture: shapes/tile@$colour, each: {colour: [green, blue]}}
        """})
        self.assertEqual(self.image("big.jpg").size, (20, 20))
        self.assertTrue(self.assets()["big.jpg"].startswith(b"\xff\xd8"))
        self.assertEqual([self.image(name).getpixel((0, 0)) for name in ("t1.png", "t2.png")], [GREEN, BLUE])

    def test_a_contact_sheet_shows_what_its_patterns_match_at_its_zoom(self) -> None:
        with Jobs(self.cache, 1) as jobs:
            image = draw_contact_sheet(Project([self.source], jobs), ["shapes/sq*", "shapes/tile@blue"],
                                       background="000", zoom=2, width=400, guides=False)
        pixels = list(image.convert("RGBA").getdata())
        self.assertEqual([pixels.count(colour) for colour in (RED, BLUE, GREEN)], [20 * 20, 16 * 8, 0])


class Atlases(ContentCase):
    def test_pictures_are_trimmed_about_their_pivot_and_their_edges_repeated(self) -> None:
        self.compile({
            "more.svg": sheet("""<symbol id="fine" viewBox="-50 -50 100 100" data-density="2">
                                   <rect x="10" y="20" width="6" height="3" fill="lime"/></symbol>"""),
            "a.skeleton.yaml": "{output: a, animations: {a: more/fine, b: shapes/tile@blue, c: shapes/square}}"})
        atlas = self.json("a.atlas")
        self.assertEqual(atlas["regions"]["more/fine"][3:], [14, 8, 9.5, -23.5, 7, 4])
        page = self.image(atlas["pages"][0])
        for name, colour in (("shapes/tile@blue", BLUE), ("shapes/square", RED), ("more/fine", None)):
            _, x, y, width, height, *_ = atlas["regions"][name]
            padded = page.crop((x - 2, y - 2, x + width + 2, y + height + 2))
            self.assertEqual(set(padded.getdata()), {colour} if colour else {GREEN, CLEAR}, name)

    def test_an_actor_and_a_skeleton_that_name_one_atlas_share_its_page(self) -> None:
        self.compile({"a.skeleton.yaml": "{output: a, atlas: board, animations: {one: shapes/square}}",
                      "b.actor.yaml": "{atlas: board, actions: {one: shapes/tile@blue}}"})
        self.assertEqual([path for path in self.assets() if path.endswith(".png")], ["vfs/board-0.png"])
        self.assertLessEqual({RED, BLUE}, set(self.image("vfs/board-0.png").getdata()))


class Packing(unittest.TestCase):
    def test_rectangles_stay_on_their_pages_never_overlap_and_waste_little(self) -> None:
        chance = random.Random(1)
        sizes = [(chance.randint(1, 300), chance.randint(1, 300)) for _ in range(300)] + [(PAGE_SIZE, 5)]
        places, pages = pack(sizes)
        boxes = [(page, x, y, x + width, y + height) for (page, x, y), (width, height) in zip(places, sizes)]
        for page, _, _, right, bottom in boxes:
            self.assertTrue(right <= pages[page][0] <= PAGE_SIZE and bottom <= pages[page][1] <= PAGE_SIZE)
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[0] != b[0] or a[3] <= b[1] or b[3] <= a[1] or a[4] <= b[2] or b[4] <= a[2], (a, b))
        self.assertEqual(len(pages), 2)


class Fonts(ContentCase):
    def test_glyphs_are_filled_outlined_and_shadowed_and_stand_on_the_baseline(self) -> None:
        self.compile({"a.fonts.yaml": """
            fonts/a.fnt:
              size: 60
              characters: IO
              fill: red
              outline: {colour: green, width: 8}
              shadow: {colour: blue, y: 4}
        """})
        text = self.assets()["fonts/a.fnt"].decode()
        self.assertIn('file="a.png"', text)
        glyphs = {chr(int(fields["id"])): {key: int(value) for key, value in fields.items()}
                  for fields in (dict(re.findall(r"(\w+)=(\S+)", line)) for line in re.findall("^char .*", text, re.M))}
        self.assertEqual(set(glyphs), {" ", "I", "O"})
        self.assertGreater(glyphs[" "]["xadvance"], 0)
        base = int(re.search(r"base=(\d+)", text)[1])
        self.assertAlmostEqual(glyphs["I"]["yoffset"] + glyphs["I"]["height"], base + 8 + 4, delta=1)

        def middle_column(glyph: dict[str, int]) -> list[tuple]:
            page = self.image("fonts/a.png")
            return [page.getpixel((glyph["x"] + glyph["width"] // 2, glyph["y"] + y)) for y in range(glyph["height"])]

        pure = [colour for colour in middle_column(glyphs["I"]) if colour in (RED, GREEN, BLUE)]
        self.assertEqual([colour for colour, _ in itertools.groupby(pure)], [GREEN, RED, GREEN, BLUE])
        self.assertEqual({pixel[3] for pixel in middle_column(glyphs["O"])[2:-2]}, {255}, "a slit in the outline")
