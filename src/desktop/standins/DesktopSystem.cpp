#include "desktop/standins/DesktopSystem.h"

#include "engine/runtime/Runtime.h"

#include <SDL.h>

namespace desktop {

void DesktopSystem::vibrate() {
    runtime_.trace("vibrate", "device");
}

bool DesktopSystem::launch(const std::string& url) {
    runtime_.trace("open", url);
    return isOffscreen_ || SDL_OpenURL(url.c_str()) == 0;
}

} // namespace desktop
