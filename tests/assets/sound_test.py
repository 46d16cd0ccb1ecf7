"""Measures the built clips as the game decodes them: sound_test.py BUILD_FOLDER"""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

import sound
from synth.score import ScoreError, read_score
from synth.waves import RATE, amplitude, loudness, samples

BUILT = Path(sys.argv.pop(1)) / "assets" / "audio"
LOOPS = ("music", "enviroment_classroom")
LONGEST_UNSTREAMED_SECONDS = 20


def decode(path):
    frames = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path])
    return np.frombuffer(frames, "<i2").reshape(-1, 2).T / 2 ** 15


class BuiltClipsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.clips = {path.stem: decode(path) for path in BUILT.iterdir()}
        cls.scores = {path.stem: read_score(path.read_text(encoding="utf-8"))
                      for path in (ROOT / "audio").rglob("*.score")}

    def test_the_clips_are_those_the_game_names(self):
        header = (ROOT / "src/foundation/sound/sound_controller.h").read_text()
        enumerators = re.findall(r"\w+", " ".join(re.findall(r"SFXType \{(.*?)\}", header, re.S)))
        self.assertCountEqual(self.clips, ["music", *enumerators])
        self.assertGreater(self.clips["music"].shape[1] / RATE, 60)
        for name in enumerators:
            self.assertLess(self.clips[name].shape[1] / RATE, LONGEST_UNSTREAMED_SECONDS, name)

    def test_levels_are_matched_and_leave_room_for_the_mix(self):
        for name, clip in self.clips.items():
            with self.subTest(name):
                measured = loudness(clip)
                self.assertAlmostEqual(measured, self.scores[name].loudness, delta=1)
                self.assertTrue(-36 < measured < -15, measured)
                self.assertLess(np.abs(clip).max(), amplitude(-6))

    def test_single_sounds_start_promptly_and_without_a_click_at_either_end(self):
        for name in self.clips.keys() - LOOPS:
            with self.subTest(name):
                level = np.abs(self.clips[name]).max(axis=0)
                self.assertLess(max(level[0], level[-1]), amplitude(-42))
                self.assertGreater(level[:samples(0.1)].max(), level.max() * amplitude(-24))

    def test_loops_keep_time_and_have_no_click_or_gap(self):
        for name in LOOPS:
            with self.subTest(name):
                clip, reach = self.clips[name], samples(0.05)
                self.assertEqual(clip.shape[1], samples(self.scores[name].seconds))
                before, after = clip[:, -reach:], clip[:, :reach]
                usual_step = np.diff(before).std()
                self.assertLess(np.abs(after[:, 0] - before[:, -1]).max(), 4 * usual_step)
                for side in (before, after):
                    self.assertGreater(side.std(), clip.std() * amplitude(-20))


class SynthesiserTest(unittest.TestCase):
    def test_the_meter_reads_a_reference_tone(self):
        tone = amplitude(-23) * np.sin(2 * np.pi * 997 * np.arange(RATE) / RATE)
        self.assertAlmostEqual(loudness(np.array([tone, tone])), -23, delta=0.3)

    def test_mistakes_in_a_score_are_named_by_line(self):
        for line, complaint in (("p C4 D4 E4 |", "bar 1"), ("p H4", "H4"), ("q C4", "q"),
                                ("p $tune", "tune"), ("chords Am", "Am")):
            with self.subTest(line), self.assertRaisesRegex(ScoreError, f"line 2: .*{complaint}"):
                read_score(f"part p pipe 0 0 0\n{line}")

    def test_a_build_is_in_tune_repeats_exactly_and_follows_edits(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "instruments").mkdir()

        def build(note, ratio, cache):
            (root / "instruments/all.ini").write_text(f"[pipe]\npartials = {ratio} 1 inf")
            (root / "tone.score").write_text(f"part p pipe 0 0 0.2\np {note}")
            (root / cache).mkdir(exist_ok=True)
            sound.build(root, root / "out", root / cache)
            return root / "out/tone.ogg"

        for note, ratio, hertz in (("A4", 1, 440), ("Bb3", 1, 233), ("Bb3", 2, 466)):
            clip = build(note, ratio, "cache")
            self.assertEqual(np.abs(np.fft.rfft(decode(clip)[0], RATE)).argmax(), hertz)
        self.assertEqual(clip.read_bytes(), build("Bb3", 2, "other-cache").read_bytes())


if __name__ == "__main__":
    unittest.main()
