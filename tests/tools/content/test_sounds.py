import subprocess
import unittest

import numpy as np
from content_case import ContentCase

RATE = 44100


class SoundTest(ContentCase):
    def decode(self, path: str) -> np.ndarray:
        raw = subprocess.run(["lame", "--quiet", "--decode", "-t", self.out / path, "-"], capture_output=True, check=True)
        return np.frombuffer(raw.stdout, "<i2").reshape(-1, 2).mean(axis=1) / 32768

    def test_sounds_are_in_tune_and_levelled_alike(self) -> None:
        self.compile({"a.sounds.yaml": """
            sounds:
              played.mp3: {layers: [{ocarina: "a4:8", db: 20}]}
              made.mp3: {layers: [{tone: a4, time: .5, db: -20}]}
        """})
        for path in ("played.mp3", "made.mp3"):
            samples = self.decode(path)
            self.assertAlmostEqual(np.abs(np.fft.rfft(samples, RATE)).argmax(), 440, delta=5, msg=path)
            loudest = np.sqrt(np.convolve(samples ** 2, np.full(RATE // 10, 10 / RATE)).max())
            self.assertAlmostEqual(20 * np.log10(loudest), -15, delta=1, msg=path)
            self.assertLess(max(abs(samples[0]), abs(samples[-1])), .01, path)

    def test_a_loop_has_its_exact_length_and_rings_across_its_seam(self) -> None:
        self.compile({"a.sounds.yaml": "sounds: {loop.mp3: {step: .25, loop: 4, layers: [{tone: 110, time: 1, at: .9}]}}"})
        samples = self.decode("loop.mp3")
        self.assertEqual(len(samples), RATE)
        self.assertGreater(np.abs(samples[:400]).max(), .1)
        self.assertLess(abs(samples[0] - samples[-1]), .02)

    def test_mistakes_in_a_score_are_reported(self) -> None:
        for sound, fragment in (("{bar: 4, layers: [{harp: c4 d4 e4 | f4}]}", "3 of its 4 steps"),
                                ("{loop: 4, layers: [{harp: c4 d4 e4}]}", "do not fill 4"),
                                ("{layers: [{harp: h4}]}", "'h4'")):
            self.assert_refused({"a.sounds.yaml": f"sounds: {{a.mp3: {sound}}}"}, "a.sounds.yaml", fragment)


if __name__ == "__main__":
    unittest.main()
