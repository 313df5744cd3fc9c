"""The scripted boards of the demonstrations, seen in the skeleton files that they give."""

from content_case import ContentCase

_SOURCE = """
output: a
sheet: shapes
pieces:
  r: {colour: red, shows: still picture=tile@red}
  g: {colour: green, shows: still picture=tile@green}
  b: {colour: blue, shows: still picture=tile@blue}
  X: {fixed: true, shows: still picture=square}
  web: {layer: true, fixed: true, shows: nothing}
rigs:
  still: $picture
  nothing: bone
  tapping-hand: bone
animations:
  a:
    length: 3
    parts: {board: bone}
    board: {refills: g r, rows: [ROWS], script: {1: "SCRIPT", 2: fall}}
"""
_LETTERS = {"shapes/tile@red": "r", "shapes/tile@green": "g", "shapes/tile@blue": "b", "shapes/square": "X"}


def source(rows: str, script: str) -> dict[str, str]:
    return {"a.skeleton.yaml": _SOURCE.replace("ROWS", rows).replace("SCRIPT", script)}


def last_picture(animation: dict) -> str:
    """The pieces that are left at the end on a board of three by three."""
    rows = [["."] * 3 for _ in range(3)]
    for slot in animation["slots"]:
        x, y, alpha, bone = 0, 0, 1, slot["bone"]
        while animation["bones"][bone]["name"] != "board":
            x, y = x + animation["bones"][bone].get("x", 0), y + animation["bones"][bone].get("y", 0)
            for line in animation["timelines"]:
                if line.get("bone") == bone and line["type"] == "translate":
                    x, y = x + line["keys"][-1][2], y + line["keys"][-1][3]
                elif line.get("bone") == bone and line["type"] == "color":
                    alpha *= line["keys"][-1][5]
            bone = animation["bones"][bone]["parent"]
        if alpha:
            rows[1 - round(y / 76)][1 + round(x / 76)] = _LETTERS[slot["image"]]
    return ", ".join(" ".join(row) for row in rows)


class Boards(ContentCase):
    def test_a_group_leaves_and_what_is_free_to_fall_takes_its_place(self) -> None:
        cases = [
            ("b b r, r r b, b r b", "tap a2", "g g r, b r b, b b b"),
            ("b g b, X g+web r, r r r", "tap a3", "b g g, X g r, . . b"),
            ("b b g, b r b, r r b", "tap b3 X; clear c1", "g r g, b b b, b X b"),
        ]
        for rows, script, expected in cases:
            with self.subTest(rows):
                self.compile(source(rows, script))
                self.assertEqual(last_picture(self.json("a.json")["animations"]["a"]), expected)

    def test_a_script_that_cannot_be_played_is_refused(self) -> None:
        cases = [("tap a1", "no neighbour"), ("tap d1", "no cell"), ("clear a1; send a1 b1", "empty"),
                 ("put a1", "too few"), ("put a1 q", "no piece 'q'")]
        for script, message in cases:
            with self.subTest(script):
                self.assert_refused(source("r g, g b", script), "script.1", message)
