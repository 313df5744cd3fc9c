"""The game's typeface, as installed on the building machine."""

import functools
import subprocess
from pathlib import Path

from PIL import ImageFont

from compiler.source import Source

FAMILY = "Dosis"
DEFAULT_FACE = "ExtraBold"


def face_file(face: Source) -> Path:
    """The font file of the weight that a source names, or of the default one."""
    name = face.text(DEFAULT_FACE)
    if not (file := _installed_faces().get(name)):
        raise face.error(f"the font {FAMILY} {name} is not installed")
    return file


@functools.cache
def load_font(file: Path, size: float) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(file), round(size), layout_engine=ImageFont.Layout.BASIC)


@functools.cache
def _installed_faces() -> dict[str, Path]:
    listing = subprocess.run(["fc-list", "--format=%{style[0]}:%{file}\n", FAMILY], capture_output=True, text=True,
                             check=True).stdout
    return {style: Path(file) for style, file in (line.split(":", 1) for line in sorted(listing.splitlines()))}
