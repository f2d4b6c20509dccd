#pragma once

#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// A display object that puts pixels on the screen itself: a shape, an image or a text.
class Drawable : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    Color fillColor = kWhite; ///< a shape's inside, an image's tint, a text's colour
    BlendMode blendMode = BlendMode::normal;
};

} // namespace engine
