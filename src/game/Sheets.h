/*
 * Names the game's packed pictures as constants, from which an image description for a single
 * frame can be made.
 */
#pragma once

#include "zqlibrary/media/ImageDescription.h"

#include <string>

namespace game {

/// One of the game's packed pictures, in a folder of "assets/".
struct Sheet {
    // Neither string is owned. Literals suit the constants below; any other text must outlive the
    // Sheet.
    const char* folder;
    const char* name;

    /// The path of the picture and the module path of its description.
    std::string imageSheet() const;
    // For kHomeSheet this ends in "ScreenHome.Home-sheet", where imageSheet() ends in
    // "ScreenHome/Home-sheet.png".
    std::string sheetInfo() const;

    // Combines the frame's name with both paths. The name is not checked here against the frames
    // that the sheet has.
    zq::ImageDescription frame(std::string frameName) const;
};

inline constexpr Sheet kGeneralSheet{"General", "General-sheet"};
inline constexpr Sheet kInGameTutorialSheet{"General", "InGameTutorial-sheet"};
inline constexpr Sheet kBackgroundSheet{"ScreenGame", "Background-sheet"};
inline constexpr Sheet kCharacter0Sheet{"ScreenGame", "Character-sheet0"};
inline constexpr Sheet kCharacter1Sheet{"ScreenGame", "Character-sheet1"};
inline constexpr Sheet kCharacter2Sheet{"ScreenGame", "Character-sheet2"};
inline constexpr Sheet kCharacter3Sheet{"ScreenGame", "Character-sheet3"};
inline constexpr Sheet kGameSheet{"ScreenGame", "Game-sheet"};
inline constexpr Sheet kSpawnSheet{"ScreenGame", "Spawn-sheet"};
inline constexpr Sheet kHomeSheet{"ScreenHome", "Home-sheet"};
inline constexpr Sheet kMenuSheet{"ScreenMenu", "Menu-sheet"};
inline constexpr Sheet kSettingsSheet{"ScreenSettings", "Settings-sheet"};
inline constexpr Sheet kShopSheet{"ScreenShop", "Shop-sheet"};
inline constexpr Sheet kTutorial0Sheet{"ScreenTutorial", "Tutorial0-sheet"};
inline constexpr Sheet kTutorial1Sheet{"ScreenTutorial", "Tutorial1-sheet"};
inline constexpr Sheet kTutorial2Sheet{"ScreenTutorial", "Tutorial2-sheet"};
inline constexpr Sheet kUpgradeSheet{"ScreenUpgrade", "Upgrade-sheet"};

} // namespace game
