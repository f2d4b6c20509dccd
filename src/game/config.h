#pragma once

#include "engine/display/Content.h"

namespace game {

/// The coordinate space that the game is drawn for, which a host needs before anything else is made.
inline engine::ContentSettings contentSettings() {
    return {.width = 320, .height = 480, .imageSuffixes = {{"-ipad", 1.5, 2}, {"-ipadhd", 4, 4}}};
}

/// The size for which full-screen background pictures are drawn, in content units.
inline constexpr engine::Size kBackgroundSize{512, 384};

} // namespace game
