"""The three things a sound is mixed from. Each renders itself to mono samples."""

from __future__ import annotations

import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from compiler.sound.notation import Note

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

_RING_OUT = 2.0
_DRUM_CHANNEL = 9


@dataclass(frozen=True)
class Track:
    """Notes, timed in seconds, on one General MIDI program or, without one, on the drums."""

    program: int | None
    notes: tuple[Note, ...]

    def render(self) -> np.ndarray:
        with tempfile.TemporaryDirectory() as folder:
            score, samples = Path(folder, "score.mid"), Path(folder, "samples.raw")
            score.write_bytes(self._midi())
            subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-o", "synth.dynamic-sample-loading=1", f"-r{RATE}",
                            "-Traw", "-Ofloat", "-F", samples, SOUND_FONT, score], check=True, capture_output=True)
            return np.fromfile(samples, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)

    def _midi(self) -> bytes:
        channel = _DRUM_CHANNEL if self.program is None else 0
        events = [(0.0, 0, bytes([0xC0 | channel, self.program or 0]))]
        for start, length, key, velocity in self.notes:
            events += [(start, 2, bytes([0x90 | channel, key, velocity])), (start + length, 1, bytes([0x80 | channel, key, 0]))]
        events.append((max(events)[0] + _RING_OUT, 3, b"\xff\x2f\x00"))

        # At the default tempo, 500 ticks to the beat make a tick a millisecond.
        track, now = b"", 0
        for tick, _, message in sorted((round(1000 * time), order, message) for time, order, message in events):
            track += _variable_length(tick - now) + message
            now = tick
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def _variable_length(number: int) -> bytes:
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


@dataclass(frozen=True)
class Sweep:
    """A pitch that glides through `hertz` while the level rises for `attack` and dies away."""

    hertz: tuple[float, ...]
    seconds: float
    attack: float
    flutter: tuple[float, ...]  # How often a second, and how deeply, the level wavers.

    def _times(self) -> np.ndarray:
        return np.arange(round(self.seconds * RATE)) / RATE

    def _pitch_at(self, times: np.ndarray) -> np.ndarray:
        return np.exp(np.interp(times, np.linspace(0, self.seconds, len(self.hertz)), np.log(self.hertz)))

    def _shaped(self, samples: np.ndarray) -> np.ndarray:
        times = self._times()
        rise = np.sin(np.minimum(times / self.attack, 1) * np.pi / 2) ** 2
        fall = (1 - np.maximum(times - self.attack, 0) / (self.seconds - self.attack)) ** 2.5
        rate, depth = self.flutter
        return samples * rise * fall * (1 - depth * np.sin(np.pi * rate * times) ** 2)


@dataclass(frozen=True)
class Tone(Sweep):
    """A round voice with two soft overtones: pops, drips, chirps and thumps."""

    def render(self) -> np.ndarray:
        phase = 2 * np.pi * np.cumsum(self._pitch_at(self._times())) / RATE
        return self._shaped(np.sin(phase) + .22 * np.sin(2 * phase) + .07 * np.sin(3 * phase))


@dataclass(frozen=True)
class Noise(Sweep):
    """A band of noise about the pitch: whooshes, crunches and blasts."""

    octaves: float
    seed: int

    def render(self) -> np.ndarray:
        size, count = 1024, len(self._times())
        white = np.random.RandomState(self.seed).standard_normal(count + 2 * size)
        band, window = np.zeros_like(white), np.hanning(size)
        bins = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1))
        for start in range(0, count + size, size // 4):
            centre = np.log2(self._pitch_at(np.array((start - size / 2) / RATE)))
            weights = np.exp(-2 * ((bins - centre) / self.octaves) ** 2)
            spectrum = np.fft.rfft(white[start:start + size] * window) * weights / np.linalg.norm(weights)
            band[start:start + size] += np.fft.irfft(spectrum) * window
        return self._shaped(band[size:size + count])
