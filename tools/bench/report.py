#!/usr/bin/python3
"""Measures everything that has a budget, and rewrites the results in docs/performance.md."""

import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build" / "release"
DOCUMENT = ROOT / "docs" / "performance.md"

Results = dict[str, dict[str, float]]


class Row(NamedTuple):
    """A figure that should be at most `aim`, or at least that if `is_floor`."""

    what: str
    value: float
    unit: str
    aim: float | None
    note: str = ""
    is_floor: bool = False

    def line(self) -> str:
        aim = "" if self.aim is None else f"{self.aim:g} {self.unit}"
        is_missed = self.aim is not None and (self.value < self.aim if self.is_floor else self.value > self.aim)
        value = f"{self.value:.3g} {self.unit}" if self.value < 100 else f"{self.value:.0f} {self.unit}"
        cells = (self.what, aim, f"**{value.strip()}, missed**" if is_missed else value, self.note)
        return "| " + " | ".join(cell.strip() for cell in cells) + " |"


def time_command(what: str, aim: float, *command: str | Path) -> Row:
    before = os.times()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    after = os.times()
    work = after.children_user + after.children_system - before.children_user - before.children_system
    return Row(what, after.elapsed - before.elapsed, "s", aim, f"all processes {work:.1f} s")


def run_benchmarks(names: str, repetitions: int) -> Results:
    """Each benchmark's figures under its plain name. Of several repetitions, the medians."""
    with tempfile.NamedTemporaryFile() as out:
        subprocess.run(
            ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1080x1440x24", BUILD / "bin" / "bench",
             f"--benchmark_filter={names}", f"--benchmark_repetitions={repetitions}", f"--benchmark_out={out.name}"],
            check=True, env=os.environ | {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"})
        runs = json.load(out)["benchmarks"]
    for run in runs:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run['error_message']}")
    return {"/".join(run["run_name"].split("/")[:2]): run
            for run in runs if repetitions == 1 or run.get("aggregate_name") == "median"}


def frame_rows(results: Results) -> list[Row]:
    rows = []
    for name, aim in (("Frame/BoardAtRest", 0.15), ("Frame/MapScrolling", 0.15), ("Frame/BoardBusiest", 1)):
        run = results[name]
        note = (f"work {run['cpu_time']:.3f} ms; {run['quads']:.0f} quads in {run['draw_calls']:.0f} draw calls; "
                f"{run['allocations']:.3g} allocations")
        rows.append(Row(f"`{name}`", run["real_time"], "ms", aim, note))
    return [*rows, Row("allocations in a frame at rest", results["Frame/BoardAtRest"]["allocations"], "", 0)]


def draw_rows(results: Results) -> list[Row]:
    layer = results["Draw/OneLayer"]
    rows = [Row("`Draw/OneLayer`", layer["real_time"], "ms", None, f"all threads {layer['all_threads_ms']:.1f} ms")]
    for name, aim in (("Draw/BoardAtRest", 4), ("Draw/MapScrolling", 4), ("Draw/BoardBusiest", 10)):
        run = results[name]
        note = (f"{run['real_time']:.1f} ms; all threads {run['all_threads_ms']:.1f} ms, "
                f"or {run['all_threads_ms'] / layer['all_threads_ms']:.1f} layers")
        rows.append(Row(f"`{name}`", run["real_time"] / layer["real_time"], "layers", aim, note))
    return rows


def particle_rows(results: Results) -> list[Row]:
    runs = {count: results[f"Particles/{count}"] for count in (1000, 10000)}
    costs = {count: run["per_particle"] * 1e9 for count, run in runs.items()}
    rows = [Row(f"`Particles/{count}`: one update with its quads, a particle", costs[count], "ns", 50,
                f"{run['allocations']:.3g} allocations") for count, run in runs.items()]
    spread = (max(costs.values()) / min(costs.values()) - 1) * 100
    return [*rows, Row("the cost of a particle at 10000 against 1000", spread, "%", 25, "apart")]


def waiting_rows(results: Results) -> list[Row]:
    waits = (("Load/FirstFrame", "launch to first frame, off screen", 300),
             ("Window/FirstFrame", "the same with window and sound", 300),
             ("Load/SlowestPreloadFrame", "slowest frame of the start screen", 120),
             ("Load/Map", "building and drawing the map", 50),
             ("Load/Level", "building and drawing a full board", 50),
             ("Tour/Drawn", "slowest frame within any scene", None))
    return [Row(f"`{name}`: {what}", results[name]["real_time"], "ms", aim, f"work {results[name]['work_ms']:.0f} ms")
            for name, what, aim in waits]


def whole_game_rows(results: Results) -> list[Row]:
    drawn, boards, window = (results[name] for name in ("Tour/Drawn", "Tour/EveryBoard", "Window/Chain"))
    resident = max(results["Tour/Headless"]["resident_MB"], boards["resident_MB"])
    return [
        Row("`Tour/Drawn`: hitches", drawn["hitches"], "", 0),
        Row("`Window/Chain`: frames shown", round(window["fps"]), "a second", 60,
            f"the longest stayed {window['real_time']:.0f} ms; all threads {window['all_threads_ms']:.0f} ms a frame",
            is_floor=True),
        Row("`Tour/EveryBoard`: most draw calls at rest", boards["draw_calls"], "", 50, f"level {boards['at_level']:.0f}"),
        Row("`Tour/Drawn`: textures at their peak", drawn["textures_MB"], "MB", 96),
        Row("`Tour/Headless`, `Tour/EveryBoard`: peak resident memory", resident, "MB", 150),
    ]


def build_rows() -> list[Row]:
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "assets"
        cold = time_command("compiling all content from nothing", 90, sys.executable, ROOT / "tools/content/build.py",
                            f"--source={ROOT / 'content'}", f"--out={out}", f"--cache={folder}/cache")
        size = sum(file.stat().st_size for file in out.rglob("*") if file.is_file())
    idle = time_command("`./run.sh --build` with nothing changed", 3, ROOT / "run.sh", "--build")
    return [idle, cold, Row("the assets", size / 1e6, "MB", 25)]


def describe_machine() -> str:
    model = re.search(r"model name\s*: (.*)", Path("/proc/cpuinfo").read_text())
    cores, load = len(os.sched_getaffinity(0)), os.getloadavg()[0]
    text = (f"Measured on {cores} of {os.cpu_count()} cores ({model[1] if model else 'of an unknown model'}), "
            f"with a load average of {load:.1f} beforehand.")
    warning = "\nThe machine was busy with other work, which lengthens every time on the clock and lowers the frame rate."
    return text + (warning if load > cores / 2 else "")


def main() -> None:
    machine = describe_machine()
    subprocess.run([ROOT / "run.sh", "--build"], check=True)
    results = (run_benchmarks("^(Load/|Window/FirstFrame|Particles/)", 5)
               | run_benchmarks("^(Frame/|Draw/|Tour/|Window/Chain)", 1))
    rows = (frame_rows(results) + draw_rows(results) + particle_rows(results) + waiting_rows(results)
            + whole_game_rows(results) + build_rows())
    table = "\n".join([machine, "", "| figure | aim | measured | |", "|---|---|---|---|", *map(Row.line, rows)])
    text = re.sub(r"(?s)(<!-- results -->\n).*(\n<!-- end -->)", lambda found: found[1] + table + found[2],
                  DOCUMENT.read_text())
    DOCUMENT.write_text(text)
    print(table)


if __name__ == "__main__":
    main()
