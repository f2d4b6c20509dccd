"""Performs and mixes the score as one loop."""

import zlib
from typing import NamedTuple

import numpy as np

import dsp
import notation
import sampler
import score

LUFS = -22


class Player(NamedTuple):
    bank: int
    program: int
    level: float  # loudness while playing, in dB against a lead
    pan: float
    reverb: float  # wet against dry
    lowest: str = "C4"  # where the chords of its figures start
    early: float = 0.0  # seconds ahead of the beat, for an instrument that is slow to speak


BAND = {
    "lead marimba": Player(0, 12, 0, 0.0, 0.28),
    "steel drum": Player(0, 114, 0, 0.1, 0.30),
    "flute": Player(0, 73, -0.5, -0.1, 0.42, early=0.03),
    "celesta": Player(0, 8, -8, 0.4, 0.50),
    "clarinet": Player(0, 71, -7, -0.35, 0.32, early=0.02),
    "marimba": Player(0, 12, -6.5, 0.4, 0.30, "F4"),
    "ukulele": Player(8, 24, -6, -0.4, 0.18, "B3"),
    "piano": Player(0, 4, -11, 0.5, 0.32, "G3"),
    "strings": Player(0, 49, -11, 0.0, 0.60, "G3", early=0.08),
    "bass": Player(0, 32, -5, 0.0, 0.03, "A1"),
    "kit": Player(sampler.DRUM_BANK, 0, -11, 0.0, 0.10),
    "congas": Player(sampler.DRUM_BANK, 0, -12, -0.25, 0.20),
    "shaker": Player(sampler.DRUM_BANK, 0, -18, 0.45, 0.15, early=0.025),
}

_ACCENTS = (90, 74, 82, 86, 86, 78, 82, 82)  # the velocity of each step of a bar
_STRUM_SECONDS = 0.009  # from one string to the next


def _seconds(step):
    beat, is_offbeat = divmod(step, 2)
    return (beat + is_offbeat * score.SWING) * 60 / score.BEATS_PER_MINUTE


def _figure_keys(word, chord, lowest):
    """The keys that a word of a figure means under a chord, in the order they are struck."""
    tones = notation.chord_keys(chord, lowest)
    if word in "135":
        return [tones["135".index(word)]]
    voicing = sorted(tones + [min(tones) + 12])[:4]
    if word in "abcd":
        return [voicing["abcd".index(word)]]
    return {"v": voicing, "^": voicing[:0:-1], "x": sorted(tones)}[word]


def _strokes(name, section, chords):
    """What one player does in a section, as (step, length, word, keys)."""
    for step, length, word in notation.events(section.lines.get(name, "")):
        yield step, length, word, [notation.key(word)]
    if figure := section.figures.get(name):
        for start in range(0, len(chords), len(notation.bars(figure)) * notation.STEPS_PER_BAR):
            for step, length, word in notation.events(figure):
                if word in score.DRUMS:
                    keys = [score.DRUMS[word][0]]
                else:
                    keys = _figure_keys(word, chords[start + step], BAND[name].lowest)
                yield start + step, length, word, keys


def _notes(name):
    """One player's whole part, a little uneven in time and touch as a person would play it."""
    random = np.random.RandomState(zlib.crc32(name.encode()))
    section_start = 0
    for section in score.FORM:
        chords = notation.chord_of_each_step(section.chords)
        for step, length, word, keys in _strokes(name, section, chords):
            step += section_start
            accent = score.DRUMS[word][1] if word in score.DRUMS else _ACCENTS[step % len(_ACCENTS)]
            start = _seconds(step) + random.uniform(0.002, 0.010)
            end = _seconds(step + length) - 0.005
            for string, key in enumerate(keys):
                struck = start + (string * _STRUM_SECONDS if word in ("v", "^") else 0)
                yield sampler.Note(struck, end - struck, key, accent + random.randint(-4, 5))
        section_start += len(chords)


def render():
    steps = sum(len(notation.chord_of_each_step(section.chords)) for section in score.FORM)
    dry, send = dsp.silence(_seconds(steps)), dsp.silence(_seconds(steps))
    for name, player in BAND.items():
        part = np.zeros(len(dry))
        dsp.add(part, sampler.play(player.bank, player.program, _notes(name)), -player.early)
        stem = dsp.levelled(dsp.pan(part, player.pan), LUFS + player.level)
        dry += stem
        send += stem * player.reverb
    mix = dry + dsp.reverb(send, decay=1.7, brightness=4500)
    return dsp.levelled(dsp.band_pass(mix, 40, 11000), LUFS)
