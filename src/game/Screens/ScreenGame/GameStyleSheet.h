#pragma once

namespace zq {
struct StyleSheet;
}

namespace game {

/// The module path of the play scene's look: the HUD, the coin counters' text and the sea.
inline constexpr const char* kGameStyleSheet = "Screens.ScreenGame.GameStyleSheet";

zq::StyleSheet gameStyleSheet();

} // namespace game
