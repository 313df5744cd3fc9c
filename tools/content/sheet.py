#!/usr/bin/python3
"""Draws pictures side by side, labelled, into a PNG."""

import argparse
import os
import sys
from pathlib import Path

from compiler.art.contact_sheet import draw_contact_sheet
from compiler.jobs import Jobs, default_cache
from compiler.project import Project
from compiler.source import SourceError


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pictures", nargs="+", help="sheet, sheet/id or 'sheet/id*', then perhaps @red or @all")
    parser.add_argument("-o", "--out", type=Path, default=Path("sheet.png"))
    parser.add_argument("--source", type=Path, action="append", help="default: the project's content")
    parser.add_argument("--background", default="34407e", help="a colour (default: the board's navy)")
    parser.add_argument("--zoom", type=float, default=1.0)
    parser.add_argument("--width", type=int, default=1600, help="of the sheet, in pixels")
    parser.add_argument("--guides", action="store_true", help="mark each picture's extent and pivot")
    arguments = parser.parse_args()

    sources = arguments.source or [Path(__file__).resolve().parents[2] / "content"]
    try:
        with Jobs(default_cache(), os.cpu_count()) as jobs:
            sheet = draw_contact_sheet(Project(sources, jobs), arguments.pictures, background=arguments.background,
                                       zoom=arguments.zoom, width=arguments.width, guides=arguments.guides)
    except SourceError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    sheet.save(arguments.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
