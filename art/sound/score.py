"""The main theme on paper: a lazy calypso in F major, in the form intro, A, A', B, A, A'.

Bars are written in eighth notes (see notation.py). A part is either written out in note names, or
is a figure that repeats under the section's chords:
  1 3 5  that tone of the chord         a b c d  the chord's tones from the bottom up
  v ^    a strum down or up             x        the whole chord at once
The drums play figures of the words in DRUMS.
"""

from typing import NamedTuple

BEATS_PER_MINUTE = 126
SWING = 0.56  # the share of a beat that its first eighth takes

# word: (General MIDI key, velocity)
DRUMS = {
    "kick": (36, 84),
    "rim": (37, 66),
    "high": (62, 76),
    "open": (63, 80),
    "low": (64, 84),
    "sh": (82, 50),
    "SH": (82, 76),
}


class Section(NamedTuple):
    chords: str
    lines: dict  # player: notes
    figures: dict  # player: figure


_HOOK = """
    C5 .  A4  C5 .  F5 .  A5  | -  .  G5 F5 D5  -  .  .
    D5 .  Bb4 D5 .  G5 .  Bb5 | -  .  A5 G5 E5  -  .  .
    C5 .  A4  C5 .  F5 .  A5
"""
_QUESTION = _HOOK + "- . G5 A5 C#6 - A5 . | D6 . A5  F5 . D5 F5 G5 | A5 - G5 -  .  . . ."
_ANSWER = _HOOK + "  - . G5 A5 C6  - A5 . | D6 . Bb5 F5 . E5 G5 E5 | F5 - .  C5 F5 . . ."
_QUESTION_CHORDS = "F | Dm | Gm7 | C7 | F | A7 | Dm G7 | C7"
_ANSWER_CHORDS = "F | Dm | Gm7 | C7 | F | F7 | Bb C7 | F"

_ECHOES = """
    . . . . . . . . | . . . . . A5 D6 F6 | . . . . . . . . | . . . . . G5 C6 E6
    . . . . . . . . | . . . . . .  .  .  | . . . . . . . . | . . . . . A5 C6 F6
"""
_COUNTERMELODY = """
    A4 - - - - - G4 A4 | F4  - - - A4 - - - | Bb4 - - - -   - A4 Bb4 | G4 - - - Bb4 - - -
    A4 - - - - - C5 D5 | Eb5 - - - -  - - - | D5  - - - Bb4 - -  -   | A4 - - - -   . . .
"""

_BRIDGE_CHORDS = """
    Bb | C   | Am7 | Dm | Gm7 | C7 | F   | F7
    Bb | Bbm | Am7 | D7 | Gm7 | G7 | Gm7 | C7
"""
_BRIDGE = """
    F5  - - D5  - F5 Bb5 A5 | G5  - -  -  -  . E5 F5
    G5  - - E5  - G5 C6  A5 | F5  - -  -  -  . D5 E5
    F5  - - D5  - F5 Bb5 -  | A5  - G5 -  E5 - G5 -
    A5  - - -   - -  G5  A5 | C6  - -  A5 -  - .  .
    D6  - - Bb5 - F5 Bb5 C6 | Db6 - -  -  -  . C6 Bb5
    C6  - - A5  - E5 G5  A5 | F#5 - -  -  -  . G5 A5
    Bb5 - - G5  - D5 F5  G5 | A5  - G5 -  F5 - D5 -
    G5  - - -   - -  F5  -  | E5  - -  -  .  . .  .
"""

_GROOVE = {
    "bass": "1 - . 5 1 - 5 .",
    "ukulele": "v . v ^ . ^ v ^",
    "shaker": "sh sh SH sh sh sh SH sh",
    "kit": "kick . . rim kick . rim .",
}
_FULL_GROOVE = _GROOVE | {
    "bass": "1 - . 3 5 - 3 . | 1 - . 1 5 - 1 .",
    "congas": ". . high . . . open open | . . high . . low open low",
}
_FLOATING = {
    "bass": "1 - - - - . 5 - | 1 - - 5 1 - - .",
    "ukulele": "v - - ^ - - v -",
    "marimba": "a b c d c b c b",
    "strings": "x - - - - - - -",
    "shaker": ". sh SH . . sh SH sh",
    "congas": "low . . open . . high . | low . . open . high open open",
}

FORM = [
    Section("F | Gm7 C7", {"marimba": "F4 . A4 C5 . A4 D5 C5 | . Bb4 G4 . E4 G4 Bb4 ."}, _GROOVE),
    Section(_QUESTION_CHORDS, {"lead marimba": _QUESTION}, _GROOVE),
    Section(
        _ANSWER_CHORDS,
        {"steel drum": _ANSWER, "celesta": _ECHOES},
        _FULL_GROOVE | {"piano": ". . x . . . x ."},
    ),
    Section(_BRIDGE_CHORDS, {"flute": _BRIDGE}, _FLOATING),
    Section(
        _QUESTION_CHORDS,
        {"lead marimba": _QUESTION, "celesta": _QUESTION},
        _FULL_GROOVE | {"piano": ". . x . . . x ."},
    ),
    Section(
        _ANSWER_CHORDS,
        {"steel drum": _ANSWER, "celesta": _ECHOES, "clarinet": _COUNTERMELODY},
        _FULL_GROOVE | {"marimba": ". x . x . x . x"},
    ),
]
