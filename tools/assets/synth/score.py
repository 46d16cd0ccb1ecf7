"""Reads a score into the notes of each part, timed in seconds."""

import re
from dataclasses import dataclass, field

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
PITCH = re.compile(r"([A-G])([#b]?)(\d)")
WORD = re.compile(r"([^:@*]+)(?::([\d.]+))?(?:@([\d.]+))?(?:\*(\d+))?")
CONCERT_A = 69
SETTINGS = ("tempo", "bar", "loudness", "room", "looseness")
TOLERANCE_BEATS = 1e-6


class ScoreError(Exception):
    pass


@dataclass(frozen=True)
class Note:
    start: float
    seconds: float
    pitch: int  # In semitones; middle C is 60.
    strength: float


@dataclass
class Part:
    instrument: str
    decibels: float
    pan: float
    reverb: float
    notes: list = field(default_factory=list)


@dataclass
class Score:
    tempo: float = 60
    bar: float = 4
    loudness: float = -20
    room: float = 0.6
    looseness: float = 0
    loops: bool = False
    seconds: float = 0
    parts: dict = field(default_factory=dict)


def read_score(text):
    reader = _Reader()
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            reader.read_line(*words)
        except KeyError as error:
            raise ScoreError(f"line {number}: {error} is not defined") from None
        except (ValueError, IndexError, TypeError) as error:
            raise ScoreError(f"line {number}: {error}") from None
    if not any(part.notes for part in reader.score.parts.values()):
        raise ScoreError("there are no notes")
    return reader.score


def _pitch(name):
    if name == "x":
        return CONCERT_A
    match = PITCH.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is no note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


class _Reader:
    def __init__(self):
        self.score = Score()
        self.voicings = {}
        self.phrases = {}
        self.section_start = 0  # In beats, like the next two.
        self.end = 0
        self.positions = {}  # How far each part has come in this section.
        self.chords = []  # The voicing of each bar of this section.

    def read_line(self, keyword, *words):
        if keyword in SETTINGS:
            setattr(self.score, keyword, float(*words))
        elif keyword == "loop":
            self.score.loops = True
        elif keyword == "part":
            self.score.parts[words[0]] = Part(words[1], *map(float, words[2:]))
        elif keyword == "voicing":
            self.voicings[words[0]] = [_pitch(name) for name in words[1:]]
        elif keyword == "phrase":
            self.phrases.setdefault(words[0], []).extend(self._expand(words[1:]))
        elif keyword == "section":
            self.section_start, self.positions, self.chords = self.end, {}, []
        elif keyword == "chords":
            self.chords += [self.voicings[name] for name in self._expand(words)]
        elif words[0] == "throughout":
            while self.positions.get(keyword, 0) < len(self.chords) * self.score.bar:
                self._play(keyword, [*self._expand(words[1:]), "|"])
        else:
            self._play(keyword, self._expand(words))

    def _expand(self, words):
        return [each for word in words
                for each in (self.phrases[word[1:]] if word.startswith("$") else [word])]

    def _play(self, name, words):
        score, beat_seconds = self.score, 60 / self.score.tempo
        notes = score.parts[name].notes
        first = position = self.positions.get(name, 0)
        beats = 1
        for word in words:
            if word == "|":
                if abs(position - round(position / score.bar) * score.bar) > TOLERANCE_BEATS:
                    raise ValueError(f"bar {int(position // score.bar) + 1} does not add up")
                continue
            match = WORD.fullmatch(word)
            if not match:
                raise ValueError(f"'{word}' is no note")
            tones, length, strength, repeats = match.groups()
            beats = float(length or beats)
            for _ in range(int(repeats or 1)):
                start = (self.section_start + position) * beat_seconds
                notes += [Note(start, beats * beat_seconds, pitch, float(strength or 1))
                          for pitch in self._pitches(tones, position)]
                position += beats
        if position == first:
            raise ValueError("the line takes no time")
        self.positions[name] = position
        self.end = max(self.end, self.section_start + position)
        score.seconds = self.end * beat_seconds

    def _pitches(self, tones, position):
        if tones == "-":
            return []
        bar = int((position + TOLERANCE_BEATS) // self.score.bar)
        return [self.chords[bar][int(tone) - 1] if tone.isdigit() else _pitch(tone)
                for tone in tones.split("+")]
