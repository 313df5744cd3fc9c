"""Works through levels side by side, with a progress bar."""

import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from typing import Callable, Sequence, TypeVar

T = TypeVar("T")

BAR_WIDTH = 40


def for_each_level(title: str, work: Callable[[int], T], numbers: Sequence[int], jobs: int) -> dict[int, T]:
    """The results in the order of the numbers. The first failure stops the rest."""
    pool, start = ThreadPoolExecutor(jobs), time.monotonic()
    try:
        futures = {number: pool.submit(work, number) for number in numbers}
        for done, future in enumerate(as_completed(futures.values()), 1):
            future.result()
            _show(title, done, len(futures), time.monotonic() - start)
        return {number: future.result() for number, future in futures.items()}
    finally:
        pool.shutdown(cancel_futures=True)
        print(file=sys.stderr)


def _show(title: str, done: int, total: int, seconds: float) -> None:
    minutes_left, seconds_left = divmod(round(seconds / done * (total - done)), 60)
    bar = ("#" * (BAR_WIDTH * done // total)).ljust(BAR_WIDTH, ".")
    line = f"{title} [{bar}] {done}/{total}, {minutes_left}:{seconds_left:02} left "
    print(f"\r{line}", end="", file=sys.stderr, flush=True)
