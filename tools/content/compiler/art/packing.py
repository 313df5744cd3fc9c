"""Packs rectangles onto pages."""

import math
from typing import NamedTuple, Sequence

PAGE_SIZE = 2048  # Every OpenGL ES 2 device that matters takes this.
_SLACK = 1.15

Size = tuple[int, int]


class Place(NamedTuple):
    page: int
    x: int
    y: int


def pack(sizes: Sequence[Size]) -> tuple[list[Place], list[Size]]:
    """Where each rectangle goes, and how large each page is. None may be larger than a page."""
    area = sum(width * height for width, height in sizes)
    page_width = min(PAGE_SIZE, max([math.ceil(math.sqrt(area * _SLACK))] + [width for width, _ in sizes]))
    pages: list[_Skyline] = []
    places: dict[int, Place] = {}
    for index in sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0])):
        page = 0
        while index not in places:
            if page == len(pages):
                pages.append(_Skyline(page_width))
            if position := pages[page].insert(*sizes[index]):
                places[index] = Place(page, *position)
            page += 1
    return [places[index] for index in range(len(sizes))], [page.used for page in pages]


class _Skyline:
    """A page that fills from the top, known by the steps of its filled part's lower edge."""

    def __init__(self, width: int) -> None:
        self.used: Size = (0, 0)
        self._width = width
        self._steps = [(0, 0)]  # Each is (x, y), and reaches to the next one's x.

    def insert(self, width: int, height: int) -> tuple[int, int] | None:
        y, x = min((self._depth(index, width), x) for index, (x, _) in enumerate(self._steps)
                   if x + width <= self._width)
        right, bottom = x + width, y + height
        if bottom > PAGE_SIZE:
            return None
        depth_after = [step_y for step_x, step_y in self._steps if step_x <= right][-1]
        self._steps = ([step for step in self._steps if step[0] < x] + [(x, bottom), (right, depth_after)]
                       + [step for step in self._steps if step[0] > right])
        self.used = (max(self.used[0], right), max(self.used[1], bottom))
        return x, y

    def _depth(self, first: int, width: int) -> int:
        right = self._steps[first][0] + width
        return max(y for x, y in self._steps[first:] if x < right)
