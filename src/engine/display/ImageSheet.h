#pragma once

#include "engine/display/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Picture;

/// One picture in a packed file, in content units. The source fields describe a picture whose transparent
/// border was cut away: its full size, and where in that the remaining rectangle lay.
struct SheetFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double sourceX = 0;
    double sourceY = 0;
    std::optional<double> sourceWidth;
    std::optional<double> sourceHeight;

    Size sourceSize() const { return {sourceWidth.value_or(width), sourceHeight.value_or(height)}; }
    /// Where the packed pixels go when the full picture is centred on the origin.
    Bounds drawnBounds() const;
};

struct SheetLayout {
    std::vector<SheetFrame> frames;
    double sheetContentWidth = 0; ///< of the whole file; 0 takes the picture's own
    double sheetContentHeight = 0;
};

/// A packed picture and its frames, numbered from 1. The images and sprites made of it share it.
class ImageSheet {
public:
    ImageSheet(std::shared_ptr<const Picture> picture, SheetLayout layout);

    int numFrames() const { return static_cast<int>(layout_.frames.size()); }
    const SheetFrame& frame(int index) const;
    /// The frame's rectangle as fractions of the picture.
    Bounds textureArea(int index) const;
    const std::shared_ptr<const Picture>& picture() const { return picture_; }

private:
    std::shared_ptr<const Picture> picture_;
    SheetLayout layout_;
};

} // namespace engine
