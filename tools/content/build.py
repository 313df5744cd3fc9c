#!/usr/bin/python3
"""Compiles the sources of content into the game's assets. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

from compiler.builder import build
from compiler.jobs import default_cache


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, action="append", required=True, help="a folder of sources; repeatable")
    parser.add_argument("--out", type=Path, required=True, help="the assets folder")
    parser.add_argument("--cache", type=Path, default=default_cache(), help="may be shared (default: %(default)s)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="worker processes")
    arguments = parser.parse_args()

    report = build(arguments.source, arguments.out, arguments.cache, arguments.jobs)
    for error in report.errors:
        print(f"error: {error}", file=sys.stderr)
    if report.written or report.removed:
        print(f"content: {len(report.written)} written, {len(report.removed)} removed")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
