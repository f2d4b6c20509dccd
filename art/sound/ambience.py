"""The sea: slow swells and strings of bubbles. It has no key and no beat to clash with the theme."""

import numpy as np

import dsp
import voices

LUFS = -32
SECONDS = 36  # no simple share of the theme's length, so the two meet differently each time round


def _current(random, low, high, swells):
    """A band of noise that swells a whole number of times a loop, at its own moments in each ear."""
    turn = 2 * np.pi * dsp.timeline(SECONDS) / SECONDS

    def ear():
        swell = sum(np.sin(count * turn + random.uniform(0, 2 * np.pi)) for count in swells)
        return dsp.noise(random, SECONDS, low, high) * dsp.gain(2.5 * swell)

    return dsp.pan(ear(), -0.6) + dsp.pan(ear(), 0.6)


def _bubbles(random):
    track = dsp.silence(SECONDS)
    for start in np.arange(0, SECONDS, 3):
        gaps = random.uniform(0.04, 0.2, random.randint(4, 12))
        low = random.uniform(260, 700)
        times = start + random.uniform(0, 2) + np.cumsum(gaps)
        voices.scatter_bubbles(track, random, times, low, low * 2, level=1)
    voices.scatter_bubbles(track, random, random.uniform(0, SECONDS, 110), 900, 2600, level=0.18)
    voices.scatter_bubbles(track, random, random.uniform(0, SECONDS, 12), 130, 220, level=0.9)
    return 0.6 * track + dsp.reverb(track, decay=2.4, brightness=1800) * 0.5


def render():
    random = np.random.RandomState(7)
    mix = (
        dsp.levelled(_current(random, 55, 200, swells=(3, 5)), LUFS - 1)
        + dsp.levelled(_current(random, 220, 600, swells=(4, 7)), LUFS - 5)
        + dsp.levelled(_current(random, 700, 1600, swells=(2, 5, 9)), LUFS - 17)
        + dsp.levelled(_bubbles(random), LUFS - 1)
    )
    return dsp.levelled(mix, LUFS)
