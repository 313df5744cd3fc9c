"""Reads the one-line phrases of sources, such as `lid on box at 0 -30 add`."""

import re
from typing import Mapping

from compiler.source import Source, is_number

_WORD = re.compile(r'"[^"]*"|\S+')

FLAG, NAME = "flag", "name"
ONE, TWO, ONE_OR_TWO = (1, 1), (2, 2), (1, 2)
Grammar = Mapping[str, str | tuple[int, int]]


def split_words(line: Source) -> list[str]:
    """The words of a line; a text in double quotes is one word."""
    if not (words := _WORD.findall(line.text())):
        raise line.error("is empty")
    return words


def read_options(words: list[str], grammar: Grammar, where: Source) -> Source:
    """Turns words into a mapping. The grammar says what follows each option: nothing, a name, or so many numbers."""
    options: dict[str, object] = {}
    rest = list(words)
    while rest:
        option = rest.pop(0)
        if option not in grammar:
            raise where.error(f"unexpected '{option}'; expected one of {', '.join(grammar)}")
        if option in options:
            raise where.error(f"'{option}' is given twice")
        options[option] = _take_value(option, grammar[option], rest, where)
    return where.holding(options)


def _take_value(option: str, shape: str | tuple[int, int], rest: list[str], where: Source) -> object:
    if shape == FLAG:
        return True
    if shape == NAME:
        if not rest:
            raise where.error(f"'{option}' needs a name after it")
        return rest.pop(0)
    least, most = shape
    numbers = []
    while rest and len(numbers) < most and is_number(rest[0]):
        numbers.append(rest.pop(0))
    if len(numbers) < least:
        raise where.error(f"'{option}' needs {'a number' if least == 1 else f'{least} numbers'} after it")
    return numbers[0] if most == 1 else numbers * (most // len(numbers))
