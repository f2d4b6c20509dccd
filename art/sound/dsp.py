"""Signal tools. A signal is a float array: (samples,) for mono, (samples, 2) for stereo.

Filters and the reverb work on the spectrum of the whole signal, so they are circular: what rings
past the end comes back at the start. That is what a loop needs; a one-shot leaves room at its end.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    """The time of each sample of a signal that long."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def silence(seconds):
    return np.zeros((samples(seconds), 2))


def pan(mono, position=0.0):
    """Places a mono signal between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer(mono, [np.cos(angle), np.sin(angle)])


def add(track, sound, at=0.0):
    """Mixes `sound` into `track` from `at` seconds on, wrapping round the end."""
    start = samples(at) % len(track)
    while len(sound):
        piece, sound = np.split(sound, [len(track) - start])
        track[start : start + len(piece)] += piece
        start = 0


def fade(signal, rise, fall):
    """Eases the first `rise` and the last `fall` seconds, so that neither end clicks."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return (signal.T * np.sin(ramp * np.pi / 2) ** 2).T


def oscillator(hertz):
    """A sine that follows one frequency for each sample."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def equalise(signal, response):
    """Filters by `response`, which maps frequencies to gains."""
    hertz = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal.T) * response(hertz), len(signal)).T


def band_pass(signal, low, high, order=2):
    """Keeps `low` to `high` hertz; outside, it falls by 6 dB an octave for each `order`."""

    def response(hertz):
        return ((1 + (low / hertz) ** (2 * order)) * (1 + (hertz / high) ** (2 * order))) ** -0.5

    return equalise(signal, response)


def noise(random, seconds, low, high):
    """Mono noise in a band, at unit power."""
    band = band_pass(random.standard_normal(samples(seconds)), low, high, order=3)
    return band / band.std()


def reverb(stereo, decay, brightness):
    """The wet signal of a room that falls by 60 dB in `decay` seconds, dull above `brightness` Hz."""
    random = np.random.RandomState(1)
    envelope = fade(gain(-60 * timeline(decay) / decay), 0.02, 0.01)
    room = np.array([noise(random, decay, 180, brightness) * envelope for _ in range(2)])
    room /= np.sqrt((room**2).sum(axis=1, keepdims=True))
    length = len(stereo)
    return np.fft.irfft(np.fft.rfft(stereo.T) * np.fft.rfft(room, length), length).T


def _weighted_power(stereo, window):
    """Mean power in overlapping windows, weighted for the ear closely after ITU-R BS.1770."""

    def response(hertz):
        shelf = np.sqrt((1 + gain(8) * (hertz / 1680) ** 4) / (1 + (hertz / 1680) ** 4))
        return shelf * hertz**2 / (hertz**2 + 38**2)

    size = samples(window)
    # The transform is many times faster at a length that has only small factors.
    needed = len(stereo) + 2 * size
    spare = -needed % 2 ** (needed.bit_length() - 4)
    weighted = equalise(np.pad(stereo, ((size, size + spare), (0, 0))), response)
    energy = np.cumsum((weighted**2).sum(axis=1))
    return (energy[size:] - energy[:-size])[:: size // 10] / size


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def loudness(stereo):
    """The loudness of a long signal in LUFS, not counting its pauses."""
    power = _weighted_power(stereo, 0.4)
    power = power[power > 1e-7]
    return _lufs(power[power > power.mean() / 10].mean())


def burst_loudness(stereo):
    """The loudness of the loudest tenth of a second in LUFS: how loud a short effect seems."""
    return _lufs(_weighted_power(stereo, 0.1).max())


def levelled(stereo, lufs, meter=loudness):
    return stereo * gain(lufs - meter(stereo))
