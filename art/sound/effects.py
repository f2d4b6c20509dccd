"""The recipes of the effects. Pitched ones keep to F major pentatonic, to agree with the theme."""

import numpy as np

import dsp
from notation import hertz
from voices import bubble, chime, mallet, rubber, scatter_bubbles, swish

# (note, seconds, octaves it rises, seconds until a second, smaller bubble or None)
POKES = [
    ("F4", 0.12, 1.0, None),
    ("G4", 0.09, 0.6, 0.060),
    ("A4", 0.14, 1.4, None),
    ("C5", 0.10, -0.7, None),
    ("D5", 0.08, 0.9, 0.045),
    ("F5", 0.11, 0.5, None),
    ("G5", 0.09, -1.0, 0.070),
    ("A5", 0.07, 0.8, None),
    ("D4", 0.13, 1.6, 0.085),
    ("C6", 0.08, -0.5, 0.035),
]

# (seconds, hertz at the start, hertz at the end, bubbles)
MOVES = [
    (0.34, 380, 800, 3),
    (0.42, 760, 400, 4),
    (0.30, 520, 1100, 2),
    (0.48, 300, 620, 6),
    (0.36, 980, 520, 3),
    (0.44, 440, 540, 7),
    (0.32, 640, 320, 2),
]

COINS = ["C6 F6", "D6 G6 A6", "A5 D6 C7"]

# (seconds, hertz at the start, hertz at the end)
SWIPES = [(0.20, 700, 2200), (0.24, 2000, 650), (0.16, 1100, 2800)]


def _run(track, voice, notes, start, gap, seconds, level=1.0):
    """Plays `notes` one after another, from left to right; only the last rings its full time."""
    names = notes.split()
    for index, (name, place) in enumerate(zip(names, np.linspace(-0.25, 0.25, len(names)))):
        ring = seconds if index == len(names) - 1 else seconds / 2
        dsp.add(track, dsp.pan(level * voice(hertz(name), ring), place), start + index * gap)


def _finished(track, lufs, room=0.3):
    """Adds `room` seconds of reverb, cuts the inaudible end and sets the loudness."""
    track = np.concatenate([track, dsp.silence(room)])
    track += 0.2 * dsp.reverb(track, decay=room, brightness=3500)
    level = np.abs(track).max(axis=1)
    end = np.flatnonzero(level > level.max() * dsp.gain(-54))[-1]
    return dsp.levelled(dsp.fade(track[:end], 0.001, 0.02), lufs, dsp.burst_loudness)


def button():
    track = dsp.silence(0.2)
    dsp.add(track, dsp.pan(bubble(hertz("C5"), 0.08, 1.0)))
    dsp.add(track, dsp.pan(0.5 * mallet(hertz("F5"), 0.14)), 0.025)
    return _finished(track, -18)


def play_button():
    track = dsp.silence(1.0)
    dsp.add(track, dsp.pan(bubble(hertz("F4"), 0.14, 1.2)))
    _run(track, mallet, "F5 A5 C6 F6", 0.03, 0.07, 0.6)
    _run(track, chime, "A6 C7", 0.31, 0.07, 0.55, level=0.25)
    scatter_bubbles(track, np.random.RandomState(1), np.linspace(0.1, 0.6, 9), 600, 1700, 0.3)
    return _finished(track, -15, room=0.7)


def shop_button():
    track = dsp.silence(0.7)
    dsp.add(track, dsp.pan(bubble(hertz("A4"), 0.09)))
    _run(track, chime, "F6 C6", 0.03, 0.12, 0.5, level=0.7)
    return _finished(track, -17, room=0.5)


def buy_button():
    """Coins tumbling into the till, then its bell."""
    track = dsp.silence(1.1)
    dsp.add(track, dsp.pan(bubble(hertz("C4"), 0.12, 1.0)))
    _run(track, chime, "A6 D7 G6 C7 F6", 0.01, 0.035, 0.12, level=0.45)
    _run(track, chime, "F5 C6 F6 A6", 0.2, 0.025, 0.8, level=0.7)
    return _finished(track, -16, room=0.6)


def inflate():
    """A gulp, a quick stretch for as long as the hero takes to fill, and a wobbling boing."""
    random = np.random.RandomState(2)
    full = 0.22
    track = dsp.silence(1.1)
    dsp.add(track, dsp.pan(0.9 * bubble(170, 0.12, 1.2)))
    dsp.add(track, dsp.pan(0.35 * swish(random, 0.3, 500, 2400)))
    stretch = rubber([150, 210, 340, 620], full + 0.03, wobble=0.03)
    dsp.add(track, dsp.pan(0.55 * dsp.fade(stretch, 0.08, 0.03)))
    boing = rubber([hertz(name) for name in ("C4", "F4", "F4", "F4", "F4")], 0.75, wobble=0.17)
    boing *= np.exp(-5.5 * dsp.timeline(0.75))
    dsp.add(track, dsp.pan(dsp.fade(boing, 0.004, 0.2)), full)
    dsp.add(track, dsp.pan(0.8 * bubble(190, 0.25, -1.2)), full)
    scatter_bubbles(track, random, full + random.uniform(0, 0.6, 14), 600, 1900, 0.22)
    return _finished(track, -13, room=0.6)


def level_end():
    """A wall of bubbles that rises over the screen, getting finer as it goes."""
    random = np.random.RandomState(3)
    track = dsp.silence(2.8)
    dsp.add(track, dsp.pan(0.4 * swish(random, 2.3, 200, 900)))
    for start in np.arange(0, 2.4, 0.1):
        swell = np.sin(np.pi * (start + 0.35) / 2.85)
        low = 220 * 2 ** (start * 0.75)
        times = start + random.uniform(0, 0.1, 2 + round(6 * swell))
        scatter_bubbles(track, random, times, low, low * 3.2, swell)
    return _finished(track, -17, room=0.9)


def move(index):
    """One stroke of the tail. Strokes follow each other end to end, so the room is kept short."""
    seconds, start, end, bubbles = MOVES[index]
    random = np.random.RandomState(10 + index)
    track = dsp.silence(seconds + 0.1)
    dsp.add(track, dsp.pan(swish(random, seconds, start, end)))
    times = random.uniform(0.1, 0.8, bubbles) * seconds
    scatter_bubbles(track, random, times, start, start * 2.2, 2.2)
    return _finished(track, -26, room=0.08)


def coin(index):
    track = dsp.silence(0.6)
    dsp.add(track, dsp.pan(0.4 * bubble(600 + 150 * index, 0.05)))
    _run(track, chime, COINS[index], 0.008 * index, 0.065 - 0.01 * index, 0.4)
    return _finished(track, -23, room=0.4)


def poke(index):
    note, seconds, rise, echo = POKES[index]
    track = dsp.silence(0.25)
    nudge = bubble(hertz(note), seconds, rise)
    dsp.add(nudge, 0.3 * mallet(hertz(note) / 2, 0.05))
    # Each variant starts at its own moment, so that the attacks of a whole shoal do not pile up.
    start = 0.003 * (index * 3 % len(POKES))
    dsp.add(track, dsp.pan(nudge, 0.2 * (index % 3 - 1)), start)
    if echo:
        dsp.add(track, dsp.pan(0.45 * bubble(hertz(note) * 1.5, 0.06)), start + echo)
    return _finished(track, -24, room=0.2)


def swipe(index):
    seconds, start, end = SWIPES[index]
    track = dsp.silence(seconds + 0.1)
    dsp.add(track, dsp.pan(swish(np.random.RandomState(20 + index), seconds, start, end)))
    dsp.add(track, dsp.pan(0.6 * bubble(end / 2, 0.06)), seconds * 0.65)
    return _finished(track, -22, room=0.2)
