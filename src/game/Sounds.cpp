/*
 * Builds the table that gives each sound title its file and groups. Single sounds are listed
 * directly through effect and music, while addVariants walks the numbered title lists, so that
 * titles and table entries come from the same source.
 */
#include "game/Sounds.h"

#include "game/Constants.h"

#include <fmt/core.h>

namespace game {
namespace {

using Groups = std::vector<std::string>;

zq::SoundTitleList numberedTitles(std::string_view stem, int count) {
    zq::SoundTitleList list;
    for (int number = 1; number <= count; ++number)
        list.titles.push_back(fmt::format("{}{}", stem, number));
    return list;
}

zq::SoundEntry effect(std::string_view name, Groups groups = {}) {
    // Added to whatever the caller passes, so every entry belongs to the general group; music gets
    // it too, as it is built on effect.
    groups.emplace_back(kGeneralSoundGroup);
    return {.file = fmt::format("{}{}.mp3", soundsResourcesFolder, name), .groups = std::move(groups)};
}

zq::SoundEntry music(std::string_view name, Groups groups = {}) {
    zq::SoundEntry entry = effect(name, std::move(groups));
    entry.isBackground = true;
    entry.loops = -1;
    return entry;
}

} // namespace

// Holds the titles "kSFXMove1" to "kSFXMove7". Each title gets an entry of its own in
// configZQAudio, so a larger count needs as many more files. The lists are filled during static
// initialization, so initializers in other source files must not rely on them.
const zq::SoundTitleList kSFXMove = numberedTitles("kSFXMove", 7);
const zq::SoundTitleList kSFXCoin = numberedTitles("kSFXCoin", 3);
const zq::SoundTitleList kSFXPoke = numberedTitles("kSFXPoke", 10);
const zq::SoundTitleList kSFXSwipe = numberedTitles("kSFXSwipe", 3);

zq::ZQAudioConfig configZQAudio() {
    zq::ZQAudioConfig config;
    config.sounds = {
        {kBGMEnvironment, music("bg_ingame_underwater_loop")},
        {kBGMGame, music("mus_fizo3d_maintheme_loop", {kGameSoundGroup})},
        {kSFXButton1, effect("snd_button_generic")},
        {kSFXButtonPlay, effect("snd_button_play")},
        {kSFXButtonBuy, effect("snd_shop_button_buy")},
        {kSFXButtonShop, effect("snd_ingame_button_shop")},
        {kSFXInflate, effect("snd_ingame_fizo_inflate", {kGameSoundGroup, kCharacterSoundGroup})},
        {kSFXEndGame, effect("snd_ingame_level_end_bubbles", {kGameSoundGroup})},
    };

    const auto addVariants = [&](const zq::SoundTitleList& list, std::string_view stem,
                                 const Groups& groups) {
        // Counts along with the titles from 1 and pads to two digits: the second coin title gets
        // "snd_ingame_get_coin_02", the tenth poke "snd_ingame_little_fish_poke_10".
        int number = 0;
        for (const std::string& title : list.titles)
            config.sounds[title] = effect(fmt::format("{}_{:02}", stem, ++number), groups);
    };
    addVariants(kSFXMove, "snd_ingame_fizo_move", {kGameSoundGroup, kCharacterSoundGroup, kMoveSoundGroup});
    addVariants(kSFXCoin, "snd_ingame_get_coin", {kGameSoundGroup});
    addVariants(kSFXPoke, "snd_ingame_little_fish_poke", {kGameSoundGroup});
    addVariants(kSFXSwipe, "snd_shop_item_swipe", {});
    return config;
}

} // namespace game
