"""Slow work, done in parallel and remembered between builds."""

from __future__ import annotations

import ast
import contextlib
import functools
import hashlib
import io
import os
import pickle
import sys
import time
from concurrent.futures import Future, ProcessPoolExecutor
from pathlib import Path
from typing import Any, Callable

_PACKAGE = __name__.partition(".")[0]
_KEEP_UNUSED_SECONDS = 14 * 24 * 3600


def default_cache() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brimbalu-content"


class Jobs:
    """Runs pure functions in worker processes.

    A result is cached under the function's arguments and code, the compiler's modules that it imports included.
    So pass a job the contents of a file, not its path.
    """

    def __init__(self, cache: Path, workers: int) -> None:
        self._cache = cache
        self._pool = ProcessPoolExecutor(max(1, workers))
        self._futures: dict[str, Future] = {}

    def __enter__(self) -> Jobs:
        return self

    def __exit__(self, *_: object) -> None:
        self._pool.shutdown(cancel_futures=True)
        self._forget_unused()

    def submit(self, function: Callable, *arguments: Any) -> Future:
        """Starts `function(*arguments)`. The function is a module's own; arguments and result can be pickled."""
        key = _key(function, arguments)
        if key not in self._futures:
            entry = self._cache / key
            self._futures[key] = _recall(entry) or self._pool.submit(_run, entry, function, arguments)
        return self._futures[key]

    def _forget_unused(self) -> None:
        oldest = time.time() - _KEEP_UNUSED_SECONDS
        with contextlib.suppress(OSError):
            for entry in self._cache.glob("*.job"):
                if entry.stat().st_mtime < oldest:
                    entry.unlink()


def replace_file(path: Path, data: bytes) -> None:
    """Writes a file so that no reader ever sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.part")
    draft.write_bytes(data)
    draft.replace(path)


def _recall(entry: Path) -> Future | None:
    future: Future = Future()
    try:
        future.set_result(pickle.loads(entry.read_bytes()))
        os.utime(entry)
    except (OSError, EOFError, pickle.UnpicklingError):
        return None
    return future


def _run(entry: Path, function: Callable, arguments: tuple) -> Any:
    result = function(*arguments)
    with contextlib.suppress(OSError):  # Without a cache the build is only slower.
        replace_file(entry, pickle.dumps(result))
    return result


def _key(function: Callable, arguments: tuple) -> str:
    stream = io.BytesIO()
    pickler = pickle.Pickler(stream)
    pickler.fast = True  # No back references, so equal arguments give equal bytes.
    pickler.dump((_code_digest(function.__module__), function.__qualname__, arguments))
    return f"{hashlib.sha256(stream.getvalue()).hexdigest()}.job"


@functools.cache
def _code_digest(module: str) -> bytes:
    modules = [module]
    for name in modules:
        modules += [imported for imported in _imports(name) if imported not in modules]
    return hashlib.sha256(b"".join(map(_code, modules))).digest()


def _code(module: str) -> bytes:
    return Path(sys.modules[module].__file__).read_bytes()


@functools.cache
def _imports(module: str) -> list[str]:
    names = set()
    for node in ast.parse(_code(module)).body:
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            names.update([node.module or ""], (f"{node.module}.{alias.name}" for alias in node.names))
    return sorted(name for name in names if name.startswith(f"{_PACKAGE}.") and name in sys.modules)
