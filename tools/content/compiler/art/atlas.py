"""Pictures gathered on shared pages."""

from __future__ import annotations

import functools
from concurrent.futures import Future
from dataclasses import dataclass

from compiler.art.packing import PAGE_SIZE, pack
from compiler.art.pictures import Picture, Pictures
from compiler.art.raster import Box, Raster, compose_page, draw_svg
from compiler.project import Project, result_of
from compiler.source import Source

FOLDER = "vfs/"  # Where actors look for their images; skeletons can use any.
MARGIN = 2


@dataclass(frozen=True)
class Page:
    """An image's name without folder and ending, and those of the same page in each suit."""

    name: str
    suits: tuple[str, ...]

    @property
    def file(self) -> str:
        return f"{self.name}.png"


@dataclass(frozen=True)
class Region:
    """Where a picture is: `pixels` on its page, and the same rectangle in `units` from its pivot."""

    page: Page
    pixels: Box
    units: Box


class Atlas:
    """Add pictures while kinds build; ask for regions when they finish."""

    def __init__(self, project: Project, name: str, suits: tuple[str, ...], where: Source) -> None:
        self._project = project
        self._name = name
        self._suits = suits
        self._where = where
        self._rasters: dict[Picture, list[Future]] = {}  # The picture itself, then one for each suit.

    def add(self, picture: Picture) -> None:
        if picture not in self._rasters:
            pictures = self._project.get(Pictures)
            looks = [picture] + [pictures.recoloured(picture, suit, self._where) for suit in self._suits]
            pixels = picture.pixel_box()
            units = Box(*(value / picture.density for value in pixels))
            self._rasters[picture] = [self._project.jobs.submit(draw_svg, look.document, units, pixels[2:])
                                      for look in looks]

    @functools.cached_property
    def regions(self) -> dict[Picture, Region]:
        """Packs the atlas and writes its pages."""
        pictures = sorted(self._rasters, key=lambda picture: picture.name)
        rasters = [[result_of(job, picture.where) for job in self._rasters[picture]] for picture in pictures]
        crops = [_crop(picture, looks) for picture, looks in zip(pictures, rasters)]
        places, sizes = pack([(right - left + 2 * MARGIN, bottom - top + 2 * MARGIN)
                              for left, top, right, bottom in crops])
        pages = [Page(f"{self._name}-{index}", tuple(f"{self._name}-{index}-{suit}" for suit in self._suits))
                 for index in range(len(sizes))]
        regions = {picture: _region(picture, crop, pages[place.page], place.x + MARGIN, place.y + MARGIN)
                   for picture, crop, place in zip(pictures, crops, places)}
        for page, size in zip(pages, sizes):
            for look, name in enumerate((page.name, *page.suits)):
                cells = [(looks[look].png, crop, regions[picture].pixels[:2])
                         for picture, looks, crop in zip(pictures, rasters, crops) if regions[picture].page is page]
                image = self._project.jobs.submit(compose_page, size, cells, MARGIN)
                self._project.write(f"{FOLDER}{name}.png", image, self._where)
        return regions


class Atlases:
    """The project's atlases by name."""

    def __init__(self, project: Project) -> None:
        self._project = project
        self._atlases: dict[str, Atlas] = {}

    def named(self, name: str, where: Source, suits: tuple[str, ...] = ()) -> Atlas:
        name = "-".join((name, *suits))
        if name not in self._atlases:
            self._atlases[name] = Atlas(self._project, name, suits, where)
        return self._atlases[name]


def _crop(picture: Picture, looks: list[Raster]) -> tuple[int, int, int, int]:
    """The ink and one clear pixel around it, which keeps the edge smooth when the picture turns."""
    if not (inks := [look.ink for look in looks if look.ink]):
        return 0, 0, 1, 1
    lefts, tops, rights, bottoms = zip(*inks)
    width, height = looks[0].size
    left, top = max(0, min(lefts) - 1), max(0, min(tops) - 1)
    right, bottom = min(width, max(rights) + 1), min(height, max(bottoms) + 1)
    if max(right - left, bottom - top) + 2 * MARGIN > PAGE_SIZE:
        raise picture.where.error(f"is too large for an atlas page of {PAGE_SIZE} pixels; lower its data-density")
    return left, top, right, bottom


def _region(picture: Picture, crop: tuple[int, int, int, int], page: Page, x: int, y: int) -> Region:
    left, top, right, bottom = crop
    origin = picture.pixel_box()
    from_pivot = (origin.x + left, origin.y + top, right - left, bottom - top)
    return Region(page, Box(x, y, *from_pivot[2:]), Box(*(value / picture.density for value in from_pivot)))
