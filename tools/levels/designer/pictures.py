"""The plot of the difficulty curve, and contact sheets of boards."""

import math
from pathlib import Path
from statistics import mean
from typing import Mapping, Sequence

from PIL import Image, ImageDraw, ImageFont

from compiler.art.typeface import face_file
from compiler.source import Source
from designer.curve import hard_levels
from designer.level_files import LEVEL_COUNT, LEVELS_PER_FILE
from designer.measurement import Measurement

INK, RULE, GREEDY, GREEDY_DOT, HARD, RANDOM = "#3a3346", "#e4e0ea", "#1f6fd0", "#9cc2ee", "#e0394f", "#e08a12"

# The plot is drawn at twice its size, to smooth its lines.
PLOT_SIZE = (2400, 1000)
LEFT, TOP, RIGHT, BOTTOM = 110, 100, 2350, 920
MEAN_REACH = 12

# The goals and the board, in a screenshot of 720 x 1280.
BOARD_BOX = (0, 0, 720, 1010)
THUMBNAIL_SIZE = (288, 404)
SHEET_COLUMNS = 7


def draw_curve(measurements: Sequence[Measurement], file: Path) -> None:
    image = Image.new("RGB", PLOT_SIZE, "white")
    draw, font = ImageDraw.Draw(image), _font(32)
    for percent in range(0, 101, 20):
        draw.line([_point(0, percent / 100), _point(LEVEL_COUNT, percent / 100)], RULE, 2)
        draw.text((LEFT - 16, _point(0, percent / 100)[1]), f"{percent} %", INK, font, "rm")
    for level in range(0, LEVEL_COUNT + 1, LEVELS_PER_FILE):
        draw.text((_point(level, 0)[0], BOTTOM + 20), str(level or "level"), INK, font, "mt")
    for each in measurements:
        x, y = _point(each.level, each.greedy_rate)
        draw.ellipse((x - 5, y - 5, x + 5, y + 5), HARD if each.level in hard_levels() else GREEDY_DOT)
    draw.line(_running_mean([each.greedy_rate for each in measurements]), GREEDY, 6, "curve")
    draw.line(_running_mean([each.random_rate for each in measurements]), RANDOM, 6, "curve")

    x = LEFT
    for text, colour in (("Games won:", INK), ("greedy, each level", GREEDY_DOT), ("hard levels", HARD),
                         (f"greedy, mean of {2 * MEAN_REACH + 1} levels", GREEDY), ("random, the same mean", RANDOM)):
        draw.text((x, TOP / 2), text, colour, font, "lm")
        x += draw.textlength(text, font) + 60
    image.reduce(2).save(file, optimize=True)


def draw_sheet(screenshots: Mapping[int, Path], file: Path) -> None:
    width, height = THUMBNAIL_SIZE
    sheet = Image.new("RGB", (width * SHEET_COLUMNS, height * math.ceil(len(screenshots) / SHEET_COLUMNS)), INK)
    draw, font = ImageDraw.Draw(sheet), _font(22)
    for index, (number, screenshot) in enumerate(screenshots.items()):
        x, y = index % SHEET_COLUMNS * width, index // SHEET_COLUMNS * height
        with Image.open(screenshot) as image:
            sheet.paste(image.resize(THUMBNAIL_SIZE, Image.LANCZOS, BOARD_BOX), (x, y))
        draw.text((x + 6, y + height - 4), str(number), "white", font, "lb", stroke_width=3, stroke_fill=INK)
    sheet.save(file)


def _point(level: float, rate: float) -> tuple[float, float]:
    return LEFT + (RIGHT - LEFT) * level / LEVEL_COUNT, BOTTOM - (BOTTOM - TOP) * rate


def _running_mean(rates: list[float]) -> list[tuple[float, float]]:
    return [_point(index + 1, mean(rates[max(0, index - MEAN_REACH):index + MEAN_REACH + 1]))
            for index in range(len(rates))]


def _font(size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(face_file(Source("Bold", Path(__file__)))), size)
