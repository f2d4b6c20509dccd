"""Plays notes on the instruments of the MuseScore General sound font, through fluidsynth."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from dsp import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
DRUM_BANK = 128

_TICKS_PER_SECOND = 1000
_RELEASE_SECONDS = 3


class Note(NamedTuple):
    start: float  # seconds
    length: float  # seconds
    key: int
    velocity: int


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(bank, program, notes):
    channel, bank = (9, 0) if bank == DRUM_BANK else (0, bank)
    messages = [(0, [0xB0 | channel, 0, bank]), (0, [0xC0 | channel, program])]
    for note in notes:
        messages.append((note.start, [0x90 | channel, note.key, note.velocity]))
        messages.append((note.start + note.length, [0x80 | channel, note.key, 0]))
    messages.sort(key=lambda message: message[0])
    end_of_track = [0xFF, 0x2F, 0]
    messages.append((messages[-1][0] + _RELEASE_SECONDS, end_of_track))

    track, now = b"", 0
    for seconds, message in messages:
        tick = round(seconds * _TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    # A file that sets no tempo plays two beats a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, _TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def play(bank, program, notes):
    """The notes as a dry mono signal, with the last one's release."""
    # Given a missing sound font, fluidsynth would quietly play on another.
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT}: install musescore-general-soundfont-small")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(_midi_file(bank, program, notes))
        options = f"-niq -R 0 -C 0 -g 1 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1"
        subprocess.run(["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
