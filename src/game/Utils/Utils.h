#pragma once

#include "game/Constants.h"
#include "game/Context.h"

#include <numbers>

namespace game {

/// A range of angles in radians, which run anticlockwise on the screen from the right.
struct Arc {
    double start = 0;
    double range = 2 * std::numbers::pi;
};

/// A random point, relative to the screen's centre, of the ellipse that passes `margin` outside the middle of
/// each edge of the screen.
Point drawPointAroundScreen(zq::ZQLibrary& library, double margin, Arc arc = {});

inline constexpr double kBannerHeight = 50;

/// Asks for the banner in the one place that the game's layouts leave free, the bottom-left corner.
void showBanner(zq::ZQLibrary& library);

/// Resumes the paused game at once, and fades the overlay out over it.
void returnToGame(zq::ZQLibrary& library);

/// Starts the sea's ambience and the theme, unless the player has switched music off.
void playMusic(zq::ZQLibrary& library);

/// Schedules the reminder a week from now, unless the player has switched reminders off.
void scheduleReminder(const Context& context);

} // namespace game
