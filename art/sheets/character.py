"""The hero's slices. The game draws one batch a sheet, so each holds a run of neighbours."""

from baker import Frame, Sheet
from figures import hero
from svg import place

SLIM_SIZE = (103, 75)
FULL_SIZE = (296, 296)


def _both_forms(name, slim, full):
    return [Frame.centred(name, *SLIM_SIZE, slim), Frame.centred(f"{name}-full", *FULL_SIZE, full)]


def _body(first, last):
    return [frame for number in range(first, last + 1)
            for frame in _both_forms(f"body{number:02}", hero.body(number, full=False),
                                     hero.body(number, full=True))]


_mouth = _both_forms("mouth", hero.mouth(full=False), hero.mouth(full=True))
_fin = Frame("fin", 31, 17, place(hero.fin(), x=-0.5, y=8.5))
_tail = [Frame.centred(f"body{number}", *SLIM_SIZE, hero.tail(number)) for number in hero.TAIL_SLICES]
_runs = (_body(3, 7) + [_fin], _body(8, 11), _body(12, 18) + _tail, _mouth + _body(1, 2))

# The slices behind the widest one hardly show when inflated, so a palette does for their sheet.
SHEETS = [Sheet(f"assets/ScreenGame/Character-sheet{number}", frames, trimmed=True,
                quantized=number == 2) for number, frames in enumerate(_runs)]
