"""Writes MP3 files with lame, and reads them back with libsndfile as the game does."""

import ctypes
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE

_LOOP_OVERLAP = 2304  # samples: two MP3 frames


def write(path, stereo):
    if np.abs(stereo).max() >= 1:
        raise ValueError(f"{path.name} would clip")
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(stereo * 32767).astype(np.int16).tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V2", source.name, path], check=True)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def write_loop(path, stereo):
    """Writes a loop whose joint is as clean as any other place in it.

    The encoder takes a signal to lie between silences and smears both edges, which is heard as a
    tick. So it gets a little of the loop's other end on each side, and lame's info tag, which says
    how much a decoder drops at the start and the end, is told to drop that too.
    """
    write(path, np.pad(stereo, ((_LOOP_OVERLAP, _LOOP_OVERLAP), (0, 0)), mode="wrap"))
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    trims, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    start, end = divmod(int.from_bytes(data[trims], "big"), 1 << 12)
    data[trims] = ((start + _LOOP_OVERLAP) << 12 | (end + _LOOP_OVERLAP)).to_bytes(3, "big")
    data[checksum] = _crc16(data[: checksum.start]).to_bytes(2, "big")
    path.write_bytes(data)
    if len(read(path)) != len(stereo):
        raise ValueError(f"{path.name} does not decode to the length of its loop")


class _Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")
    ]


def read(path):
    read_mode = 0x10
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    info = _Info()
    file = ctypes.c_void_p(library.sf_open(bytes(path), read_mode, ctypes.byref(info)))
    if not file:
        raise OSError(f"libsndfile cannot open {path}")
    signal = np.zeros((info.frames, info.channels))
    frames = library.sf_readf_double(file, signal.ctypes, ctypes.c_int64(info.frames))
    library.sf_close(file)
    return signal[:frames]
