"""The small mono sounds of which the effects and the ambience are built."""

import numpy as np

import dsp


def bubble(hertz, seconds, rise=0.7):
    """A dying sine that climbs by `rise` octaves, as a bubble's ring does near the surface."""
    progress = dsp.timeline(seconds) / seconds
    tone = dsp.oscillator(hertz * 2 ** (rise * progress))
    return dsp.fade(tone * np.exp(-4 * progress), 0.002, seconds / 4)


def _struck(hertz, seconds, partials):
    """`partials` holds (frequency ratio, amplitude, how many times faster it dies)."""
    time = dsp.timeline(seconds)
    tone = sum(
        amplitude * np.sin(2 * np.pi * hertz * ratio * time) * np.exp(-5 * damping * time / seconds)
        for ratio, amplitude, damping in partials
    )
    return dsp.fade(tone, 0.0015, seconds / 4)


def mallet(hertz, seconds):
    """A wooden bar under a soft stick."""
    return _struck(hertz, seconds, [(1, 1, 1), (2, 0.12, 2), (4, 0.22, 4)])


def chime(hertz, seconds):
    """A small bell; two close partials make it shimmer."""
    return _struck(hertz, seconds, [(1, 1, 1), (1.005, 0.3, 1), (2, 0.25, 1.6), (3, 0.1, 3)])


def swish(random, seconds, start, end):
    """Water pushed aside: a swell of noise whose band glides from `start` to `end` hertz."""
    progress = dsp.timeline(seconds) / seconds
    centre = start * (end / start) ** progress
    width = min(start, end) / 3
    grain = sum(
        dsp.noise(random, seconds, 20, width) * dsp.oscillator(centre * ratio) * amplitude
        for ratio, amplitude in [(0.7, 0.3), (1, 0.4), (1.5, 0.2), (2.4, 0.07)]
    )
    return dsp.fade(grain, seconds * 0.35, seconds * 0.6)


def rubber(pitches, seconds, wobble):
    """A stretched skin: glides through `pitches` and quivers by `wobble` octaves."""
    time = dsp.timeline(seconds)
    octaves = np.interp(time, np.linspace(0, seconds, len(pitches)), np.log2(pitches))
    hertz = 2 ** (octaves + wobble * np.sin(2 * np.pi * 15 * time))
    return sum(dsp.oscillator(hertz * harmonic) / harmonic**1.7 for harmonic in range(1, 7))


def scatter_bubbles(track, random, times, low, high, level):
    """Adds a bubble of a random size, strength and place at each of `times`."""
    for at in times:
        hertz = low * (high / low) ** random.uniform()
        # Larger bubbles are deeper and ring longer.
        sound = bubble(hertz, 2.2 / np.sqrt(hertz), random.uniform(0.4, 1.0))
        dsp.add(track, dsp.pan(sound * level * random.uniform(0.3, 1), random.uniform(-0.7, 0.7)), at)
