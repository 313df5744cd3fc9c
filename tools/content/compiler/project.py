"""What a kind of source is given to work with."""

from __future__ import annotations

import subprocess
from concurrent.futures import Future
from pathlib import Path, PurePosixPath
from typing import Callable, Sequence, TypeVar

from compiler.binary import ByteWriter
from compiler.jobs import Jobs
from compiler.names import Names
from compiler.source import Source, SourceError, load_yaml

T = TypeVar("T")


def source_files(folders: Sequence[Path]) -> list[Path]:
    """Every file of the folders but hidden ones, in an order that depends only on their names."""
    return [file for folder in folders for file in sorted(folder.rglob("[!.]*")) if file.is_file()]


class Project:
    """The sources of one build, the catalogues made from them, and the outputs so far."""

    def __init__(self, folders: Sequence[Path], jobs: Jobs) -> None:
        self.jobs = jobs
        self.root = Source(None, folders[0])  # To blame for an output that no single source stands behind.
        self._files = source_files(folders)
        self._documents: dict[Path, Source] = {}
        self._catalogues: dict[Callable, object] = {}
        self._outputs: Names[tuple[bytes | Future, Source]] = Names("output")
        self._expected: list[tuple[str, Source]] = []

    def files(self, ending: str) -> list[Path]:
        return [file for file in self._files if file.name.endswith(ending)]

    def documents(self, ending: str) -> list[Source]:
        """The YAML files whose names end so, such as ".actor.yaml"."""
        return [self.document(file) for file in self.files(ending)]

    def document(self, file: Path) -> Source:
        if file not in self._documents:
            self._documents[file] = load_yaml(file)
        return self._documents[file]

    def get(self, catalogue: Callable[[Project], T]) -> T:
        """The one `catalogue(project)` of this build. Kinds reach each other's names so: `project.get(Actors)`."""
        if catalogue not in self._catalogues:
            self._catalogues[catalogue] = catalogue(self)
        return self._catalogues[catalogue]

    def write(self, path: str, data: bytes | str | ByteWriter | Future, where: Source) -> None:
        """Adds an asset. `data` may be a job that gives bytes, or raises ValueError for a mistake at `where`."""
        parts = PurePosixPath(path).parts
        if not parts or parts[0] == "/" or ".." in parts:
            raise where.error(f"'{path}' is not a path inside the assets")
        if not isinstance(data, Future):
            data = data.encode() if isinstance(data, str) else bytes(data)
        self._outputs.add("/".join(parts), (data, where), where)

    def has_output(self, path: str) -> bool:
        """Whether an asset has been written so far."""
        return path in self._outputs

    def expect(self, path: str, where: Source) -> str:
        """A path that the game will load, so that some source must make it before the build ends. Empty is none."""
        if path:
            self._expected.append((path, where))
        return path

    def outputs(self) -> dict[str, bytes]:
        for path, where in self._expected:
            if not self.has_output(path):
                raise where.error(f"no source makes the file '{path}'")
        return {path: result_of(data, where) if isinstance(data, Future) else data
                for path, (data, where) in self._outputs.items()}


def result_of(job: Future, where: Source):
    """Waits for a job, blaming `where` if it raised ValueError or a program that it runs is missing or failed."""
    try:
        return job.result()
    except ValueError as problem:
        raise SourceError(f"{where.place}: {problem}") from None
    except FileNotFoundError as problem:
        raise where.error(f"needs {problem.filename}, which is not installed") from None
    except subprocess.CalledProcessError as problem:
        raise where.error(f"{problem.cmd[0]} failed: {problem.stderr.decode().strip()}") from None
