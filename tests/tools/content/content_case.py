"""The base of the content compiler's tests."""

import json
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))

from compiler.builder import MANIFEST, Report, build  # noqa: E402

RED, GREEN, BLUE, CLEAR = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)

_PALETTE = """
    red: {body: f00, dark: 800000, emblem: dot}
    green: {body: "#00ff00", dark: 008000, emblem: dot}
    blue: {body: 0000ff, dark: 000080, emblem: dot}
"""
_SHAPES = """
    <symbol id="square" viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="10" height="10" fill="red"/></symbol>
    <symbol id="tile" viewBox="0 0 8 4"><rect width="8" height="4" fill="var(--body)"/></symbol>
"""


def sheet(content: str) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>'


class ContentCase(unittest.TestCase):
    """A source folder with a palette and the pictures shapes/square and shapes/tile."""

    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out, self.cache = self.root / "source", self.root / "out", self.root / "cache"
        self.write({"common/palette.yaml": _PALETTE, "shapes.svg": sheet(_SHAPES)})

    def write(self, files: dict[str, str]) -> None:
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(textwrap.dedent(text).lstrip("\n"))

    def compile(self, files: dict[str, str] | None = None) -> Report:
        """Writes the files and builds, which must succeed."""
        self.write(files or {})
        report = build([self.source], self.out, self.cache, workers=2)
        self.assertEqual(report.errors, [])
        return report

    def assert_refused(self, files: dict[str, str], *fragments: str) -> None:
        """With these files for a moment, the build fails with one error that has all the fragments."""
        self.write(files)
        errors = build([self.source], self.out, self.cache, workers=2).errors
        for name in files:
            (self.source / name).unlink()
        self.assertEqual(len(errors), 1, errors)
        for fragment in fragments:
            self.assertIn(fragment, errors[0])

    def assets(self) -> dict[str, bytes]:
        return {str(file.relative_to(self.out)): file.read_bytes()
                for file in self.out.rglob("*") if file.is_file() and file.name != MANIFEST}

    def assert_bytes(self, path: str, *expected: str | bytes) -> None:
        """Texts are hexadecimal."""
        data = b"".join(bytes.fromhex(piece) if isinstance(piece, str) else piece for piece in expected)
        self.assertEqual((self.out / path).read_bytes().hex(" "), data.hex(" "))

    def json(self, path: str) -> dict:
        return json.loads((self.out / path).read_text())

    def image(self, path: str) -> Image.Image:
        with Image.open(self.out / path) as image:
            return image.convert("RGBA")
