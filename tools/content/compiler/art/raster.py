"""Jobs that turn drawings into pixels."""

import io
import subprocess
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image


class Box(NamedTuple):
    """A rectangle, y down."""

    x: float
    y: float
    width: float
    height: float


class Raster(NamedTuple):
    """A PNG, its size, and the (left, top, right, bottom) of what is not transparent in it."""

    png: bytes
    size: tuple[int, int]
    ink: tuple[int, int, int, int] | None


def decode(png: bytes) -> Image.Image:
    return Image.open(io.BytesIO(png)).convert("RGBA")


def encode(image: Image.Image, image_format: str = "PNG", **options: object) -> bytes:
    stream = io.BytesIO()
    image.save(stream, image_format, **options)
    return stream.getvalue()


def raster_of(png: bytes) -> Raster:
    image = decode(png)
    return Raster(png, image.size, image.getchannel("A").getbbox())


def draw_svg(document: bytes, box: Box, size: tuple[int, int]) -> Raster:
    """Draws the part `box` of a document into so many pixels."""
    root = ElementTree.fromstring(document)
    root.attrib.update(xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(str, box)),
                       width=str(size[0]), height=str(size[1]), preserveAspectRatio="none")
    result = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(root), capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"cannot be drawn: {result.stderr.decode().strip()}")
    return raster_of(result.stdout)


def draw_jpeg(document: bytes, box: Box, size: tuple[int, int], quality: int) -> bytes:
    image = decode(draw_svg(document, box, size).png).convert("RGB")
    return encode(image, "JPEG", quality=quality, subsampling=0, optimize=True)


def draw_png(document: bytes, box: Box, size: tuple[int, int]) -> bytes:
    return draw_svg(document, box, size).png


def compose_page(size: tuple[int, int], cells: list[tuple[bytes, tuple, tuple[int, int]]], margin: int) -> bytes:
    """An atlas page from (PNG, crop, position) cells, each with its edge pixels repeated `margin` times."""
    page = Image.new("RGBA", size)
    for png, crop, (x, y) in cells:
        image = decode(png).crop(crop)
        right, bottom = x + image.width, y + image.height
        page.paste(image, (x, y))
        for step in range(1, margin + 1):
            page.paste(page.crop((x, y, x + 1, bottom)), (x - step, y))
            page.paste(page.crop((right - 1, y, right, bottom)), (right - 1 + step, y))
        for step in range(1, margin + 1):
            page.paste(page.crop((x - margin, y, right + margin, y + 1)), (x - margin, y - step))
            page.paste(page.crop((x - margin, bottom - 1, right + margin, bottom)), (x - margin, bottom - 1 + step))
    return encode(page)
