#pragma once

#include "zqlibrary/media/ImageDescription.h"
#include "zqlibrary/worlds/PerAxis.h"

#include <compare>
#include <functional>
#include <optional>
#include <vector>

namespace zq {

class ZQGridController;

/// A cell of the plane, or of the image grid. Cell (1, 1) has its top-left corner at the group's origin; the
/// plane goes on through 0 into the negative numbers.
struct GridIndex {
    int column;
    int row;

    auto operator<=>(const GridIndex&) const = default; // NOLINT(modernize-use-nullptr): no pointer here
};

struct GridSize {
    int columns;
    int rows;
};

struct TileSpec {
    ImageDescription image; ///< a description of nothing leaves the cell empty
    double offsetX = 0;     ///< from the cell's centre
    double offsetY = 0;
    double offsetXVariation = 0; ///< the most that chance adds to that
    double offsetYVariation = 0;
};

struct GridOptions {
    std::vector<std::vector<TileSpec>> images; ///< rows of equal length
    double width = 320;                        ///< of a cell
    double height = 480;

    /// How many cells beyond the screen's edges tiles are built.
    double offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    /// How many cells beyond them they are kept; by default as many.
    std::optional<double> exitOffsetLeft, exitOffsetRight, exitOffsetTop, exitOffsetBottom;

    double xInitial = 0; ///< the top-left corner of the first view
    double yInitial = 0;
    PerAxis<bool> loops = true;

    /// Together these stand in for `images`.
    std::function<TileSpec(const ZQGridController&, GridIndex imageIndex)> getImageForCoordinates;
    std::function<GridSize()> getGridDimensions;
    /// The new tile's position among the group's children; nothing puts it in front.
    std::function<std::optional<int>(const ZQGridController&, DisplayObject& tile, GridIndex cell)>
        getZIndexForItem;
};

} // namespace zq
