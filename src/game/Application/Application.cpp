#include "game/Application/Application.h"

#include "engine/Engine.h"
#include "game/Screens/ScreenGame/Background.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/ui/ZQLoadingScreen.h"

namespace game {

Application::Application(const Context& context)
    : ZQGameObject(context.library.life),
      library_(context.library),
      background_(library_.engine.scenes.stage().add<Background>(context)),
      tutorialManager_(context) {
    background_.setPosition(library_.screen.center());
}

void Application::onStart() {
    background_.gameObject_start();
    tutorialManager_.gameObject_start();
    library_.engine.scenes.purgeOnSceneChange = true;
    library_.loadingScreen.gotoSceneWithLoading(kHomeScreen, {.textFont = kGameFont});
}

void Application::onStop() {
    background_.gameObject_stop();
    tutorialManager_.gameObject_stop();
}

} // namespace game
