/*
 * Reports the untrimmed size as the image's bounds, each side falling back to the drawn one if the
 * frame has no source size for it.
 */
#include "zqlibrary/media/TrimmedImage.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

#include <fmt/core.h>

namespace zq {

std::optional<Bounds> TrimmedImage::localBounds() const {
    return Bounds::around(
        {}, {frame().sourceWidth.value_or(trimWidth()), frame().sourceHeight.value_or(trimHeight())});
}

Bounds TrimmedImage::contentBounds() const {
    // The reference point is taken through the parent groups to find where the image stands; from
    // there its own rotation and scale alone shape the box.
    const Point standing = localToContent(reference());
    return engine::Transform::place(standing, rotation, {xScale, yScale}, reference()).apply(*localBounds());
}

void TrimmedImage::setWidth(double width) {
    if (frame().sourceWidth)
        warnOfSetting("width");
    Image::setWidth(width);
}

void TrimmedImage::setHeight(double height) {
    if (frame().sourceHeight)
        warnOfSetting("height");
    Image::setHeight(height);
}

void TrimmedImage::warnOfSetting(std::string_view key) const {
    display().runtime().console.print(fmt::format("WARNING: Setting {} on a trimmed image.", key));
}

} // namespace zq
