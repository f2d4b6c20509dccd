/*
 * Traces vibrations and opened addresses, and leaves the opening to SDL unless offscreen.
 */
#include "desktop/standins/DesktopSystem.h"

#include "engine/runtime/Runtime.h"

#include <SDL.h>

namespace desktop {

void DesktopSystem::vibrate() {
    runtime_.trace("vibrate", "device");
}

std::string DesktopSystem::userAgent() const {
    return std::string("Mozilla/5.0 (") + SDL_GetPlatform() + ") litehtml";
}

bool DesktopSystem::launch(const std::string& url) {
    runtime_.trace("open", url);
    // SDL_OpenURL gives 0 on success; offscreen it isn't called at all.
    return isOffscreen_ || SDL_OpenURL(url.c_str()) == 0;
}

} // namespace desktop
