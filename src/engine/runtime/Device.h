#pragma once

#include "engine/runtime/Events.h"

#include <optional>
#include <string>

namespace engine {

/// What the program can learn about the device that it runs on. Fixed for the run.
struct Device {
    std::string platformName = "Linux"; ///< such as "iPhone OS" or "Android"
    std::string model = "Desktop";      ///< such as "iPad" or "Kindle Fire"
    int pixelWidth = 960;               ///< of the screen, as the device is held
    int pixelHeight = 640;
    std::optional<double> widthInInches;
    std::optional<double> heightInInches;
    double densityDpi = 160;                               ///< roughly, as Android reports it
    Orientation orientation = Orientation::landscapeRight; ///< at start; changes come as kOrientationEvent

    /// Android leaves the game on a release of the back key that the program does not take.
    bool backKeyLeaves() const { return platformName == "Android"; }
};

} // namespace engine
