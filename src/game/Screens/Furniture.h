#pragma once

#include "game/Constants.h"
#include "game/Context.h"

// The pieces that several screens and pop-ups are built of. Each is put in front of what `view` holds.
namespace game {

/// An unseen rectangle over the whole screen, by which the view is touched anywhere.
DisplayObject& addBackground(Group& view, zq::ZQLibrary& library);

/// A framed group around its origin, which leaves the bottom of the screen to the banner.
Group& addPanel(Group& view, zq::ZQLibrary& library);
/// Where a panel has its back button.
inline constexpr Point kPanelCorner{-203, -112};

/// Sells the ad-free product from beside the banner, and is hidden whenever the player owns that.
void addRemoveAdsButton(Group& view, zq::ZQLibrary& library);

} // namespace game
