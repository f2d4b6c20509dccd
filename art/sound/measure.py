#!/usr/bin/python3
"""Prints the levels and loop seams of the baked sounds, alone and as they pile up in play."""

import numpy as np

import dsp
import mp3
from bake import EFFECTS, FOLDER, LOOPS


def _report(name, sound, meter):
    peak = dsp.decibels(np.abs(sound).max())
    print(f"{name:38} {len(sound) / dsp.RATE:6.2f} s {meter(sound):6.1f} LUFS  peak {peak:5.1f} dB")


def _seam(loop):
    """The sharpest bend of the wave at the joint against the second round it; a click is over 0 dB."""
    half, joint = dsp.samples(0.5), 8
    bends = np.abs(np.diff(np.concatenate([loop[-half:], loop[:half]]), 2, axis=0)).max(axis=1)
    at_joint = np.arange(half - joint, half + joint)
    return dsp.decibels(bends[at_joint].max() / np.delete(bends, at_joint).max())


def _together(sounds):
    mix = np.zeros((max(map(len, sounds)), 2))
    for sound in sounds:
        dsp.add(mix, sound)
    return mix


def main():
    loops = {name: mp3.read(FOLDER / name) for name in LOOPS}
    effects = {name: mp3.read(FOLDER / name) for name in EFFECTS}
    for name, loop in loops.items():
        _report(name, loop, dsp.loudness)
        print(f"  seam {_seam(loop):.1f} dB")
    for name, effect in effects.items():
        _report(name, effect, dsp.burst_loudness)

    longest = max(loop.shape for loop in loops.values())
    music = sum(np.resize(loop, longest) for loop in loops.values())
    _report("theme and ambience", music, dsp.loudness)
    for kind in ("poke", "coin"):
        variants = [effect for name, effect in effects.items() if kind in name]
        _report(f"ten {kind}s at once", _together((variants * 10)[:10]), dsp.burst_loudness)


if __name__ == "__main__":
    main()
