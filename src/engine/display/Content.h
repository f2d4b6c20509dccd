#pragma once

#include "engine/display/Geometry.h"

#include <string>
#include <vector>

namespace engine {

struct Device;

struct ImageSuffix {
    std::string suffix;
    double fromScale; ///< pixels per content unit from which such files replace the plain ones
    double factor;    ///< how many times larger they are
};

/// The coordinate space that a program is written for. It is scaled to fit the screen and centred on it.
struct ContentSettings {
    double width = 320; ///< with the device held upright; turned for a landscape screen
    double height = 480;
    std::vector<ImageSuffix> imageSuffixes{{"-ipad", 1.5, 2}, {"-ipadhd", 4, 4}}; ///< rising
};

/// How the content area lies on one device's screen. Fixed for the run.
struct ContentMetrics {
    ContentMetrics(const ContentSettings& settings, const Device& device);

    Bounds contentArea; ///< from (0, 0)
    Bounds visibleArea; ///< the whole screen in content coordinates; it contains the content area
    double pixelsPerUnit = 1;
};

} // namespace engine
