"""Performs a score, mixes it to its stated loudness and encodes it."""

import subprocess
import zlib

import numpy as np

from .instrument import read_instruments
from .score import ScoreError, read_score
from .waves import RATE, amplitude, loudness, ramp, reverberation, samples

OGG_QUALITY = 5
# A note is synthesised in a few takes, which are reused: quick, yet repeats do not sound stamped.
TAKES = 3
STRENGTH_SPREAD = 0.12
INAUDIBLE_DECIBELS = -54
FADE_SECONDS = 0.03


def record(score_path, instrument_paths, folder):
    score = read_score(score_path.read_text(encoding="utf-8"))
    random = np.random.default_rng(zlib.crc32(score_path.stem.encode()))
    stereo = mix(score, read_instruments(instrument_paths), random)
    if np.abs(stereo).max() >= 1:
        raise ScoreError(f"a loudness of {score.loudness} makes it clip")
    _encode(stereo, folder / f"{score_path.stem}.ogg")


def mix(score, instruments, random):
    for part in score.parts.values():
        if part.instrument not in instruments:
            raise ScoreError(f"there is no instrument named {part.instrument}")
    tail = max(each.ring + each.release for each in instruments.values()) + score.room
    count = samples(score.seconds + score.looseness + tail)
    stereo, to_room = np.zeros((2, count)), np.zeros(count)
    for part in score.parts.values():
        track = _perform(part, instruments[part.instrument], score.looseness, count, random)
        angle = (part.pan + 1) * np.pi / 4
        stereo += np.outer((np.cos(angle), np.sin(angle)), track)
        to_room += part.reverb * track
    stereo += reverberation(to_room, score.room, random)
    stereo = _wrap(stereo, samples(score.seconds)) if score.loops else _trim(stereo)
    return stereo * amplitude(score.loudness - loudness(stereo))


def _perform(part, instrument, looseness, count, random):
    track, takes = np.zeros(count), {}
    for note in part.notes:
        key = note.pitch, note.seconds, random.integers(TAKES)
        if key not in takes:
            takes[key] = instrument.play(note.pitch, note.seconds, random)
        start = samples(note.start + looseness * random.random())
        strength = note.strength * (1 - STRENGTH_SPREAD * random.random())
        track[start:start + len(takes[key])] += strength * takes[key]
    return track * amplitude(part.decibels)


def _wrap(stereo, count):
    """Lays what rings on after the end over the beginning, so that the loop has no seam."""
    padded = np.pad(stereo, ((0, 0), (0, -stereo.shape[1] % count)))
    return padded.reshape(2, -1, count).sum(axis=1)


def _trim(stereo):
    level = np.abs(stereo).max(axis=0)
    count = np.flatnonzero(level > level.max() * amplitude(INAUDIBLE_DECIBELS))[-1]
    return stereo[:, :count] * ramp(np.arange(count)[::-1] / samples(FADE_SECONDS))


def _encode(stereo, path):
    frames = np.round(stereo.T * np.iinfo(np.int16).max).astype("<i2")
    # The fixed serial number makes the file the same on every run.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={OGG_QUALITY}", f"--output={path}", "-"],
                   input=frames.tobytes(), check=True)
