"""The job that draws a bitmap font."""

import io
import math
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

from compiler.art.packing import pack
from compiler.art.palette import Colour
from compiler.art.raster import encode

_OVERSAMPLING = 4
_PADDING = 2
_STROKE_SHARES = (0.5, 0.75, 1)


@dataclass(frozen=True)
class FontStyle:
    size: int
    characters: str
    fill: tuple[Colour, ...]
    outline_colour: Colour
    outline_width: float
    shadow_colour: tuple[int, int, int, int]
    shadow_offset: tuple[float, float]
    spacing: float


@dataclass(frozen=True)
class _Glyph:
    character: str
    image: Image.Image
    left: int  # From the pen on the baseline, like `top`.
    top: int
    advance: int


def draw_font(face: bytes, style: FontStyle, page_file: str) -> tuple[str, bytes]:
    """The font's description in the BMFont text format, and its page."""
    font = ImageFont.truetype(io.BytesIO(face), style.size * _OVERSAMPLING, layout_engine=ImageFont.Layout.BASIC)
    glyphs = [_draw_glyph(font, character, style) for character in style.characters]
    places, sizes = pack([(glyph.image.width + _PADDING, glyph.image.height + _PADDING) for glyph in glyphs])
    if len(sizes) > 1:
        raise ValueError("the characters do not fit on one page")
    page = Image.new("RGBA", (sizes[0][0] + _PADDING, sizes[0][1] + _PADDING))
    ascent, descent = (round(metric / _OVERSAMPLING) for metric in font.getmetrics())
    lines = [f'info face="{font.getname()[0]}" size={style.size} unicode=1 padding=0,0,0,0 spacing=0,0',
             f"common lineHeight={ascent + descent} base={ascent} scaleW={page.width} scaleH={page.height} pages=1",
             f'page id=0 file="{page_file}"',
             f"chars count={len(glyphs)}"]
    for glyph, place in zip(glyphs, places):
        x, y = place.x + _PADDING, place.y + _PADDING
        page.paste(glyph.image, (x, y))
        lines.append(f"char id={ord(glyph.character)} x={x} y={y} width={glyph.image.width} "
                     f"height={glyph.image.height} xoffset={glyph.left} yoffset={ascent + glyph.top} "
                     f"xadvance={glyph.advance} page=0 chnl=15")
    return "\n".join(lines) + "\n", encode(page)


def _draw_glyph(font: ImageFont.FreeTypeFont, character: str, style: FontStyle) -> _Glyph:
    room = math.ceil(style.outline_width + max(map(abs, style.shadow_offset))) + style.size
    size = (3 * room * _OVERSAMPLING,) * 2
    pen_x, pen_y = room, 2 * room

    def mask(stroke: float, offset: tuple[float, float] = (0, 0)) -> Image.Image:
        image = Image.new("L", size)
        position = (round((pen_x + offset[0]) * _OVERSAMPLING), round((pen_y + offset[1]) * _OVERSAMPLING))
        # A stroke leaves slits where it meets itself inside an O; narrower strokes fill them.
        for width in sorted({round(stroke * share * _OVERSAMPLING) for share in _STROKE_SHARES}):
            ImageDraw.Draw(image).text(position, character, 255, font, "ls", stroke_width=width)
        return image.reduce(_OVERSAMPLING)

    body = mask(0)
    capital_height = round(-font.getbbox("H", anchor="ls")[1] / _OVERSAMPLING)
    image = Image.new("RGBA", body.size)
    shadow = mask(style.outline_width, style.shadow_offset).point(lambda value: value * style.shadow_colour[3] // 255)
    _lay(image, Image.new("RGB", body.size, style.shadow_colour[:3]), shadow)
    if style.outline_width:
        _lay(image, Image.new("RGB", body.size, style.outline_colour), mask(style.outline_width))
    _lay(image, _gradient(body.size, style.fill, pen_y - capital_height, pen_y), body)

    ink = image.getchannel("A").getbbox() or (pen_x, pen_y, pen_x, pen_y)
    # Neighbours' outlines merge, but none should cover the letter before it.
    advance = font.getlength(character) / _OVERSAMPLING + style.outline_width / 2 + style.spacing
    return _Glyph(character, image.crop(ink), ink[0] - pen_x, ink[1] - pen_y, round(advance))


def _lay(image: Image.Image, paint: Image.Image, mask: Image.Image) -> None:
    paint.putalpha(mask)
    image.alpha_composite(paint)


def _gradient(size: tuple[int, int], colours: tuple[Colour, ...], top: int, bottom: int) -> Image.Image:
    column = Image.new("RGB", (1, size[1]))
    for y in range(size[1]):
        position = min(1, max(0, (y - top) / (bottom - top))) * (len(colours) - 1)
        upper, lower, share = colours[math.floor(position)], colours[math.ceil(position)], position % 1
        column.putpixel((0, y), tuple(round(a + (b - a) * share) for a, b in zip(upper, lower)))
    return column.resize(size, Image.NEAREST)
