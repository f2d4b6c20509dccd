#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Error.h"

namespace zq {

/// Makes a picture that a larger object cannot do without. When `make` fails or gives nothing, the error
/// says `message` and, on the next line, the cause.
template <class Make>
std::unique_ptr<engine::DisplayObject> requiredImage(std::string_view message, const Make& make) {
    std::string cause = "the description holds no image";
    try {
        if (std::unique_ptr<engine::DisplayObject> image = make())
            return image;
    } catch (const engine::Error& error) {
        cause = error.what();
    }
    throw engine::Error(std::string(message) + "\n" + cause);
}

} // namespace zq
