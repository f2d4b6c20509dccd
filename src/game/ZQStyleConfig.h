#pragma once

#include "game/Sheets.h"
#include "zqlibrary/ui/style/StyleSheet.h"

#include <vector>

namespace zq {
struct ZQScreenDimensions;
}

namespace game {

/// The default style sheet: the look of every menu and pop-up. Some of its measures follow the screen.
zq::StyleSheet configZQStyle(const zq::ZQScreenDimensions& screen);

zq::ImageDescription configZQGameTitle();
/// The pages of the picture tutorial, in order.
std::vector<zq::ImageDescription> configZQTutorial();

/// The button whose two frames are `stem` followed by "_notpressed" and "_pressed".
zq::ButtonStyle pictureButton(const Sheet& sheet, const std::string& stem);

} // namespace game
