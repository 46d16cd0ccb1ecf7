"""Filters, reverberation and measures. Time runs along the last axis of every array."""

import numpy as np

RATE = 44100
LOUDNESS_WINDOW_SECONDS = 0.4
ROOM_DELAY_SECONDS = 0.018
# A room's bands in hertz, and how long each lingers compared with the lowest.
ROOM_BANDS = ((150, 1200, 1), (1200, 3500, 0.7), (3500, 8000, 0.35))


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def ramp(progress):
    """Rises smoothly from 0 to 1 as `progress` does, and stays there."""
    return np.sin(np.pi / 2 * np.clip(progress, 0, 1)) ** 2


def _transform_size(count):
    return 1 << (count - 1).bit_length()


def filtered(wave, response):
    """Scales each frequency by `response(hertz)`."""
    count = wave.shape[-1]
    size = _transform_size(count)
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(wave, size) * response(hertz), size)[..., :count]


def band_response(hertz, low, high):
    return 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))


def noise(random, shape, low, high):
    """Noise between two frequencies, as strong as a sine wave of amplitude 1."""
    wave = filtered(random.standard_normal(shape), lambda hertz: band_response(hertz, low, high))
    return wave / (wave.std() * np.sqrt(2))


def reverberation(wave, seconds, random):
    """What a room that falls silent in `seconds` answers to a mono wave, in stereo."""
    time = timeline(seconds)
    echo = sum(noise(random, (2, len(time)), low, high) * amplitude(-60 * time / (seconds * share))
               for low, high, share in ROOM_BANDS)
    echo *= ramp(time / ROOM_DELAY_SECONDS - 1)
    echo /= np.sqrt((echo ** 2).sum())
    size = _transform_size(len(wave) + len(time))
    return np.fft.irfft(np.fft.rfft(wave, size) * np.fft.rfft(echo, size), size)[:, :len(wave)]


def _ear_response(hertz):
    """Close to the K-weighting of broadcast loudness meters."""
    shelf = (hertz / 1680) ** 4
    return hertz ** 2 / (hertz ** 2 + 38 ** 2) * np.sqrt((1 + 2.51 * shelf) / (1 + shelf))


def loudness(stereo):
    """The loudest moment, in LUFS."""
    window = samples(LOUDNESS_WINDOW_SECONDS)
    power = (filtered(stereo, _ear_response) ** 2).sum(axis=0)
    energy = np.cumsum(np.pad(power, (window, 0)))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window) - 0.691
