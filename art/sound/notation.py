"""Note names, chord names and the grid in which the score is written."""

import re

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}

STEPS_PER_BAR = 8


def _split(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return _SEMITONES[letter] + _ACCIDENTALS[accidental], rest


def key(name):
    """The MIDI key of a note such as "Bb4"."""
    semitone, octave = _split(name)
    return semitone + 12 * (int(octave) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def chord_keys(name, lowest):
    """The root, third, fifth and any seventh of a chord, each in the octave from `lowest` up."""
    root, quality = _split(name)
    bottom = key(lowest)
    return [bottom + (root + interval - bottom) % 12 for interval in _CHORDS[quality]]


def bars(text):
    """The words of each bar; bars are parted by "|" or by the end of a line."""
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]


def events(text):
    """Reads bars of eighth notes as [step, length, word]: "-" holds a note, "." is a rest."""
    found = []
    for number, bar in enumerate(bars(text)):
        if len(bar) != STEPS_PER_BAR:
            raise ValueError(f"the bar '{' '.join(bar)}' is not {STEPS_PER_BAR} steps long")
        for step, word in enumerate(bar, number * STEPS_PER_BAR):
            if word == "-":
                found[-1][1] += 1
            elif word != ".":
                found.append([step, 1, word])
    return found


def chord_of_each_step(text):
    """Reads bars of chord names; the chords of a bar share it equally."""
    return [name for bar in bars(text) for name in bar for _ in range(STEPS_PER_BAR // len(bar))]
