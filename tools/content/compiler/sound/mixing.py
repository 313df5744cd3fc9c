"""Mixes layers, gives them a little room, levels the result and encodes it."""

from __future__ import annotations

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from compiler.sound.layers import RATE, Sweep, Track

_LOUDNESS_WINDOW = round(.1 * RATE)
_LOUDNESS_DB = -15  # Of the loudest tenth of a second.
_PEAK_DB = -2  # Leaves the encoder room to overshoot.
_SILENCE_DB = -54
_ROOM_SECONDS = .9
_EDGE = round(.002 * RATE)


@dataclass(frozen=True)
class Placed:
    """A layer, when it starts, and how loud it is against the others. `pan` is -1 for left and 1 for right."""

    layer: Track | Sweep
    starts: tuple[float, ...]
    decibels: float
    pan: float


@dataclass(frozen=True)
class Sound:
    layers: tuple[Placed, ...]
    room: float
    decibels: float
    loop_seconds: float  # 0 for a sound that plays once.
    most_seconds: float


def _gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def loudness(samples: np.ndarray) -> float:
    power = np.square(samples).reshape(len(samples), -1).mean(axis=1)
    energy = np.cumsum(np.pad(power, _LOUDNESS_WINDOW))
    return float(np.sqrt(np.max(energy[_LOUDNESS_WINDOW:] - energy[:-_LOUDNESS_WINDOW]) / _LOUDNESS_WINDOW))


def _mix(layers: tuple[Placed, ...]) -> np.ndarray:
    """Layers are equally loud before their own gain, whatever the instrument."""
    mix = np.zeros((0, 2))
    for placed in layers:
        samples = placed.layer.render()
        if (level := loudness(samples)) < 1e-5:
            raise ValueError("a layer is silent; is a note beyond its instrument's range?")
        angle = (placed.pan + 1) * np.pi / 4
        stereo = np.outer(samples * _gain(placed.decibels) / level, [np.cos(angle), np.sin(angle)])
        for first in (round(start * RATE) for start in placed.starts):
            mix = np.pad(mix, ((0, max(0, first + len(stereo) - len(mix))), (0, 0)))
            mix[first:first + len(stereo)] += stereo
    return mix


def _in_room(mix: np.ndarray, amount: float) -> np.ndarray:
    times = np.arange(round(_ROOM_SECONDS * RATE)) / RATE
    echoes = np.random.RandomState(0).standard_normal((len(times), 2)) * ((times > .015) * np.exp(-8 * times))[:, None]
    length = len(mix) + len(times)
    size = 1 << length.bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)[:, None]
    mellow = hertz / (hertz + 250) / (1 + (hertz / 4000) ** 2)
    response = 1 + amount * mellow * np.fft.rfft(echoes / np.linalg.norm(echoes, axis=0), size, axis=0)
    return np.fft.irfft(np.fft.rfft(mix, size, axis=0) * response, axis=0)[:length]


def _looped(mix: np.ndarray, length: int) -> np.ndarray:
    """What rings on beyond the end sounds at the start, so the seam cannot be heard."""
    return np.pad(mix, ((0, -len(mix) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _trimmed(mix: np.ndarray, most: int) -> np.ndarray:
    """Cut where it falls silent, or at `most`, and faded at both ends so that it cannot click."""
    level = np.abs(mix).max(axis=1)
    audible = np.flatnonzero(level > level.max() * _gain(_SILENCE_DB))
    mix = mix[audible[0]:audible[-1]][:most]
    left = np.arange(len(mix))[::-1]
    return mix * (np.minimum(left[::-1] / _EDGE, 1) * np.minimum(left / (len(mix) / 4), 1) ** 2)[:, None]


def render(sound: Sound) -> np.ndarray:
    mix = _in_room(_mix(sound.layers), sound.room)
    if sound.loop_seconds:
        mix = _looped(mix, round(sound.loop_seconds * RATE))
    else:
        mix = _trimmed(mix, round(sound.most_seconds * RATE))
    return mix * min(_gain(_LOUDNESS_DB + sound.decibels) / loudness(mix), _gain(_PEAK_DB) / np.abs(mix).max())


def make_mp3(sound: Sound) -> bytes:
    samples = np.round(render(sound) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        # Only into a file can LAME write the header that tells a decoder the exact length, which a loop needs.
        target = Path(folder, "sound.mp3")
        subprocess.run(["lame", "--quiet", "-r", f"-s{RATE / 1000}", "--little-endian", "-V4", "-", target],
                       input=samples.tobytes(), check=True, capture_output=True)
        return target.read_bytes()
