#!/usr/bin/python3
"""Renders every sound of the game into resources/assets/Sounds/, the same bytes every time."""

from functools import partial
from pathlib import Path

import ambience
import effects
import mp3
import theme

FOLDER = Path(__file__).resolve().parents[2] / "resources/assets/Sounds"


def _numbered(stem, recipe, variants):
    return {f"{stem}_{index + 1:02}.mp3": partial(recipe, index) for index in range(len(variants))}


LOOPS = {
    "bg_ingame_underwater_loop.mp3": ambience.render,
    "mus_fizo3d_maintheme_loop.mp3": theme.render,
}
EFFECTS = {
    "snd_button_generic.mp3": effects.button,
    "snd_button_play.mp3": effects.play_button,
    "snd_ingame_button_shop.mp3": effects.shop_button,
    "snd_ingame_fizo_inflate.mp3": effects.inflate,
    "snd_ingame_level_end_bubbles.mp3": effects.level_end,
    "snd_shop_button_buy.mp3": effects.buy_button,
    **_numbered("snd_ingame_fizo_move", effects.move, effects.MOVES),
    **_numbered("snd_ingame_get_coin", effects.coin, effects.COINS),
    **_numbered("snd_ingame_little_fish_poke", effects.poke, effects.POKES),
    **_numbered("snd_shop_item_swipe", effects.swipe, effects.SWIPES),
}


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, render in LOOPS.items():
        mp3.write_loop(FOLDER / name, render())
    for name, render in EFFECTS.items():
        mp3.write(FOLDER / name, render())


if __name__ == "__main__":
    main()
