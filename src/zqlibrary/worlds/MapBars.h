#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "zqlibrary/core/Types.h"

#include <optional>
#include <string>

namespace zq {

struct MapBarImage {
    std::string file;
    double width = 0;
    double height = 0;
    double xOffset = 0; ///< of a bar from its usual place; an arrow has none
    double yOffset = 0;
};

struct MapBarOptions {
    double width = 10;  ///< the thickness of plain bars and of the sliders
    double xOffset = 0; ///< moves the plain side bar away from the borders
    double yOffset = 0; ///< and this the plain bottom bar
    Color customSliderRGB{75, 75, 75};
    std::optional<MapBarImage> customArrow; ///< laid on each slider; drawn for the side one
    std::optional<MapBarImage> bottomBarBG; ///< in place of the plain bar
    std::optional<MapBarImage> sideBarBG;
    bool fade = false; ///< the bars fade out when idle; those of a big map never do
};

/// The two scroll bars of a map, just outside the borders through which it is seen.
class MapBars : public Group {
public:
    /// Without `plainColor`, a bar that has no image is invisible.
    MapBars(Display& display, const Bounds& borders, const MapBarOptions& options,
            std::optional<Color> plainColor);

    DisplayObject& bottomBar;
    DisplayObject& sideBar;
    engine::RoundedRect& bottomSlider;
    engine::RoundedRect& sideSlider;
    DisplayObject* const bottomArrow; ///< null without `customArrow`
    DisplayObject* const sideArrow;

    /// Sizes and places the sliders for the part of the map that lies inside the borders.
    void showView(const Bounds& borders, const Bounds& map);
};

} // namespace zq
