#pragma once

#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "support/Rig.h"

// The keyboard of the text box that has the focus. Each of these runs the step that delivers its input.
namespace support {

using desktop::EditKey;

/// As one piece of input, the way that an input method sends a word.
inline void typeText(Rig& rig, std::string text) {
    rig.host().desktopServices().textBoxes.type(std::move(text));
    rig.step();
}

inline void pressKey(Rig& rig, EditKey key) {
    rig.host().desktopServices().textBoxes.press(key);
    rig.step();
}

} // namespace support
