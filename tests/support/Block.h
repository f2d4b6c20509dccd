#pragma once

#include "engine/display/Shapes.h"
#include "zqlibrary/media/ImageDescription.h"

namespace support {

/// Describes a plain rectangle, where a test needs a picture of an exact size and colour.
inline zq::ImageDescription block(engine::Display& display, engine::Size size, engine::Color color) {
    return {.builder = [&display, size, color] {
        auto rect = std::make_unique<engine::Rect>(display, engine::Bounds::around({}, size));
        rect->fillColor = color;
        return rect;
    }};
}

} // namespace support
