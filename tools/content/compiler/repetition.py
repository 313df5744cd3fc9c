"""`each`: one entry of a source that stands for several."""

import itertools

from compiler.source import Source

CANDY_COLOURS = {"red": "hong", "yellow": "huang", "green": "lv", "blue": "lan", "purple": "zi", "orange": "ju"}
_COLOUR_ROWS = [{"colour": colour, "pinyin": pinyin} for colour, pinyin in CANDY_COLOURS.items()]


def repeated_items(mapping: Source) -> list[tuple[str, Source]]:
    """Like `Source.items`, but a value with an `each` key comes once for every row, its variables bound."""
    result = []
    for key, value in mapping.entries():
        if not (value.is_map() and "each" in value):
            result.append((key.text(), value))
            continue
        for index, row in enumerate(_rows(value["each"])):
            variables = {"i": str(index), "n": str(index + 1), **row}
            result.append((key.binding(variables).text(), value.binding(variables)))
    return result


def _rows(each: Source) -> list[dict[str, str]]:
    if each.is_list():
        return [{name: value.text() for name, value in row.items()} for row in each.elements()]
    if each.is_map():
        columns = [[{name: value.text()} for value in values.elements()] for name, values in each.items()]
        return [{name: value for cell in row for name, value in cell.items()} for row in itertools.product(*columns)]
    return _COLOUR_ROWS if each.text() == "colours" else [{}] * each.integer()
