"""What swims or falls into the play scene: the fish and the coin."""

from baker import Frame, Sheet
from figures.coin import POP_STEPS, coin, pop
from figures.fish import KINDS, fish

_coins = [Frame.centred(f"coin_{step:02}", 28, 28, coin(turn=step * 30)) for step in range(6)]
_fish = [Frame.centred(f"fish{species} {colouring}", 37, 28, fish(species, colouring))
         for species, colouring in KINDS]
_sparkles = [Frame.centred(f"sparkles_simplestarpop{step + 1:02}", 80, 56, pop(step))
             for step in range(POP_STEPS)]

SHEETS = [Sheet("assets/ScreenGame/Spawn-sheet", _coins + _fish + _sparkles, trimmed=False)]
