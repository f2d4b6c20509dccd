#pragma once

#include "zqlibrary/media/ZQAudioConfig.h"

// The titles under which the sound manager knows the game's sounds.
namespace game {

inline constexpr const char* kBGMEnvironment = "kBGMEnvironment";
inline constexpr const char* kBGMGame = "kBGMGame";
inline constexpr const char* kSFXButton1 = "kSFXButton1";
inline constexpr const char* kSFXButtonPlay = "kSFXButtonPlay";
inline constexpr const char* kSFXButtonBuy = "kSFXButtonBuy";
inline constexpr const char* kSFXButtonShop = "kSFXButtonShop";
inline constexpr const char* kSFXInflate = "kSFXInflate";
inline constexpr const char* kSFXEndGame = "kSFXEndGame";

// Variants of one effect, of which each play takes another.
extern const zq::SoundTitleList kSFXMove;
extern const zq::SoundTitleList kSFXCoin;
extern const zq::SoundTitleList kSFXPoke;
extern const zq::SoundTitleList kSFXSwipe;

inline constexpr const char* kGeneralSoundGroup = "kGeneralSoundGroup"; ///< every sound
inline constexpr const char* kGameSoundGroup = "kGameSoundGroup";       ///< pauses with the game
inline constexpr const char* kCharacterSoundGroup = "kCharacterSoundGroup";
inline constexpr const char* kMoveSoundGroup = "kMoveSoundGroup"; ///< stops when the hero does

/// The file and the groups of every title.
zq::ZQAudioConfig configZQAudio();

} // namespace game
