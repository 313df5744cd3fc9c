"""Runs every kind of source and brings the assets folder up to date."""

import hashlib
import importlib
import json
import pkgutil
from dataclasses import dataclass, field
from pathlib import Path
from types import ModuleType
from typing import Sequence

from compiler import kinds
from compiler.jobs import Jobs, replace_file
from compiler.project import Project, source_files
from compiler.source import SourceError

MANIFEST = ".manifest.json"


@dataclass
class Report:
    written: list[str] = field(default_factory=list)
    removed: list[str] = field(default_factory=list)
    errors: list[str] = field(default_factory=list)


def build(folders: Sequence[Path], out: Path, cache: Path, workers: int) -> Report:
    """Compiles the folders into `out`, which is left as it was if a source has a mistake."""
    if missing := [folder for folder in folders if not folder.is_dir()]:
        return Report(errors=[f"{folder}: there is no such folder" for folder in missing])
    inputs = _stamp(source_files(folders) + sorted(Path(__file__).parent.rglob("*.py")))
    manifest = _read_manifest(out)
    previous = manifest.get("outputs", [])
    if manifest.get("stamps") == [inputs, _stamp([out / path for path in previous])]:
        return Report()

    with Jobs(cache, workers) as jobs:
        outputs, errors = _compile(Project(folders, jobs))
    if errors:
        return Report(errors=errors)
    report = _install(outputs, previous, out)
    paths = sorted(outputs)
    manifest = {"stamps": [inputs, _stamp([out / path for path in paths])], "outputs": paths}
    replace_file(out / MANIFEST, json.dumps(manifest).encode())
    return report


def _compile(project: Project) -> tuple[dict[str, bytes], list[str]]:
    modules = [importlib.import_module(f"{kinds.__name__}.{module.name}")
               for module in pkgutil.iter_modules(kinds.__path__)]
    errors = _unread_files(project, modules) + _run_stage("build", project, modules)
    errors = errors or _run_stage("finish", project, modules)
    if errors:
        return {}, list(dict.fromkeys(errors))
    try:
        return project.outputs(), []
    except SourceError as error:
        return {}, [str(error)]


def _run_stage(stage: str, project: Project, modules: list[ModuleType]) -> list[str]:
    errors = []
    for module in modules:
        if hasattr(module, stage):
            try:
                getattr(module, stage)(project)
            except SourceError as error:
                errors.append(str(error))
    return errors


def _unread_files(project: Project, modules: list[ModuleType]) -> list[str]:
    endings = tuple(ending for module in modules for ending in getattr(module, "ENDINGS", ()))
    return [f"{file}: no kind of source reads this; the endings are {', '.join(endings)}"
            for file in project.files(".yaml") if not file.name.endswith(endings)]


def _install(outputs: dict[str, bytes], previous: list[str], out: Path) -> Report:
    report = Report(removed=[path for path in previous if path not in outputs])
    for path in report.removed:
        (out / path).unlink(missing_ok=True)
    for path, data in outputs.items():
        if not (out / path).is_file() or (out / path).read_bytes() != data:
            replace_file(out / path, data)
            report.written.append(path)
    return report


def _read_manifest(out: Path) -> dict:
    try:
        return json.loads((out / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {}


def _stamp(files: list[Path]) -> str:
    """Changes whenever one of the files does."""
    states = [(file.absolute(), file.stat()) for file in files if file.exists()]
    summary = [(file, state.st_mtime_ns, state.st_size) for file, state in states]
    return hashlib.sha256(repr(summary).encode()).hexdigest()
