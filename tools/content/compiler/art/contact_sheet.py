"""Pictures side by side, for looking at."""

import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

from compiler.art.palette import Palette
from compiler.art.pictures import Picture, Pictures
from compiler.art.raster import decode, draw_svg
from compiler.art.svg import NeedsColour, Sheets
from compiler.art.typeface import face_file, load_font
from compiler.project import Project, result_of
from compiler.repetition import CANDY_COLOURS
from compiler.source import Source

_GAP = 14
_LABEL_SIZE = 15
_LABEL_HEIGHT = 20
_GUIDE_COLOUR = (255, 0, 255)
_PIVOT_ARM = 4
_LIGHT_BACKGROUND = 450  # The sum of the channels above which labels are dark.


def draw_contact_sheet(project: Project, patterns: list[str], *, background: str, zoom: float, width: int,
                       guides: bool) -> Image.Image:
    where = Source(None, Path("command line"))
    colour = project.get(Palette).colour(where.holding(background))
    font = load_font(face_file(where), _LABEL_SIZE)
    pictures = [picture for pattern in patterns for picture in _matches(project, pattern, where)]
    jobs = [project.jobs.submit(draw_svg, picture.document, picture.box, picture.size(zoom)) for picture in pictures]
    labels = [picture.name.partition("/")[2] for picture in pictures]
    cells = [(max(picture.size(zoom)[0], round(font.getlength(label))), picture.size(zoom)[1] + _LABEL_HEIGHT)
             for picture, label in zip(pictures, labels)]
    corners, size = _flow(cells, width)

    sheet = Image.new("RGB", size, colour)
    pen = ImageDraw.Draw(sheet)
    for picture, job, label, (x, y), (cell_width, _) in zip(pictures, jobs, labels, corners, cells):
        image = decode(result_of(job, picture.where).png)
        corner = (x + (cell_width - image.width) // 2, y + _LABEL_HEIGHT)
        sheet.paste(image, corner, image)
        pen.text((x + cell_width / 2, y), label, "black" if sum(colour) > _LIGHT_BACKGROUND else "white", font, "ma")
        if guides:
            _draw_guides(pen, picture, corner, zoom)
    return sheet


def _matches(project: Project, pattern: str, where: Source) -> list[Picture]:
    path, _, colour = pattern.partition("@")
    sheet_name, _, identifiers = path.partition("/")
    symbols = fnmatch.filter(project.get(Sheets).sheet(Path(sheet_name).stem, where).symbols(), identifiers or "*")
    if not symbols:
        raise where.error(f"no picture matches '{pattern}'")
    colours = list(CANDY_COLOURS) if colour == "all" else [colour or "red"]
    pictures, result = project.get(Pictures), []
    for name in (f"{Path(sheet_name).stem}/{symbol}" for symbol in symbols):
        try:
            result.append(pictures.find(name if colour in ("", "all") else f"{name}@{colour}", where))
        except NeedsColour:
            result += [pictures.find(f"{name}@{each}", where) for each in colours]
    return result


def _flow(cells: list[tuple[int, int]], width: int) -> tuple[list[tuple[int, int]], tuple[int, int]]:
    """The cells' corners when laid out in rows, and the size of it all."""
    corners, x, y, right, bottom = [], _GAP, _GAP, 0, 0
    for cell_width, cell_height in cells:
        if x > _GAP and x + cell_width + _GAP > width:
            x, y = _GAP, bottom
        corners.append((x, y))
        x += cell_width + _GAP
        right, bottom = max(right, x), max(bottom, y + cell_height + _GAP)
    return corners, (right, bottom)


def _draw_guides(pen: ImageDraw.ImageDraw, picture: Picture, corner: tuple[int, int], zoom: float) -> None:
    left, top = corner
    width, height = picture.size(zoom)
    x, y = left - picture.box.x * zoom, top - picture.box.y * zoom
    pen.rectangle((left - 1, top - 1, left + width, top + height), outline=_GUIDE_COLOUR)
    pen.line((x - _PIVOT_ARM, y, x + _PIVOT_ARM, y), _GUIDE_COLOUR)
    pen.line((x, y - _PIVOT_ARM, x, y + _PIVOT_ARM), _GUIDE_COLOUR)
