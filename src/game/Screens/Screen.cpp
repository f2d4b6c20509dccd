/*
 * Keeps the shared context for derived screens and posts their entry and exit with the scene's
 * name, the screen and the event.
 */
#include "game/Screens/Screen.h"

namespace game {

Screen::Screen(const Context& context)
    : Scene(context.library.display), context_(context), library_(context.library) {}

void Screen::announceEnter(const engine::SceneEvent& event) {
    library_.notification.notify(kSceneEnterNotification, sceneName(), *this, event);
}

void Screen::announceExit(const engine::SceneEvent& event) {
    library_.notification.notify(kSceneExitNotification, sceneName(), *this, event);
}

} // namespace game
