"""An instrument is a few sine partials and a band of noise under one envelope."""

import configparser
from dataclasses import dataclass

import numpy as np

from .score import CONCERT_A, ScoreError
from .waves import RATE, band_response, noise, ramp, timeline

HIGHEST_PARTIAL_HERTZ = 12000
VIBRATO_ONSET_SECONDS = 0.5


@dataclass(frozen=True)
class Instrument:
    """The fields are the keys of an instrument's definition, explained in audio/README.md."""

    partials: tuple = ()
    harmonics: tuple = ()
    noise: tuple = ()
    formants: tuple = ()
    attack: float = 0.002
    release: float = 0.05
    ring: float = 0
    chorus: float = 0
    glide: tuple = ()
    vibrato: tuple = ()
    flutter: tuple = ()

    def play(self, pitch, seconds, random):
        held = self.ring or seconds
        time = timeline(held + self.release)
        wave = np.zeros_like(time)
        hertz = 440 * 2 ** ((pitch - CONCERT_A) / 12)
        for cents in (-self.chorus, 0, self.chorus) if self.chorus else (0,):
            wave += self._tone(hertz * 2 ** (cents / 1200), time, random)
        for low, high, level, decay in self.noise:
            wave += level * np.exp(-time / decay) * noise(random, len(time), low, high)
        for rate, depth in self.flutter:
            wave *= 1 - depth * np.sin(np.pi * rate * time) ** 2
        return wave * ramp(time / self.attack) * ramp((held + self.release - time) / self.release)

    def _tone(self, hertz, time, random):
        bend = np.zeros_like(time)
        for semitones, seconds in self.glide:
            bend += semitones * np.exp(-time / seconds)
        for rate, semitones in self.vibrato:
            sway = np.sin(2 * np.pi * (rate * time + random.random()))
            bend += semitones * sway * ramp(time / VIBRATO_ONSET_SECONDS)
        phase = 2 * np.pi * hertz / RATE * np.cumsum(2 ** (bend / 12))
        if self.chorus:
            phase += 2 * np.pi * random.random()
        return sum(level * self._resonance(ratio * hertz) * np.exp(-time / decay)
                   * np.sin(ratio * phase)
                   for ratio, level, decay in self._all_partials()
                   if ratio * hertz < HIGHEST_PARTIAL_HERTZ)

    def _all_partials(self):
        yield from self.partials
        for count, slope, decay in self.harmonics:
            for ratio in range(1, int(count) + 1):
                yield ratio, ratio ** -slope, decay / ratio

    def _resonance(self, hertz):
        if not self.formants:
            return 1
        return sum(level * band_response(hertz, low, high) for low, high, level in self.formants)


def read_instruments(paths):
    definitions = configparser.ConfigParser()
    definitions.read(paths, encoding="utf-8")
    instruments = {}
    for name in definitions.sections():
        try:
            instruments[name] = Instrument(
                **{key: _value(key, text) for key, text in definitions[name].items()})
        except (AttributeError, ValueError) as error:
            raise ScoreError(f"instrument {name}: {error}") from None
    return instruments


def _value(key, text):
    if isinstance(getattr(Instrument, key), tuple):
        return tuple(tuple(map(float, row.split())) for row in text.split(","))
    return float(text)
