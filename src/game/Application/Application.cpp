/*
 * Builds the scenery and the tutorial that live beside the scenes, then starts both and opens the
 * home scene through the loading screen.
 */
#include "game/Application/Application.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "game/Screens/ScreenGame/Background.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/ui/ZQLoadingScreen.h"

namespace game {
namespace {

/// Where a device keeps the bottom of its screen for a menu bar, nothing that sinks past the sea's edge
/// shows.
void blackOutMenuBar(zq::ZQLibrary& library) {
    Bounds bar = library.display.metrics().visibleArea;
    bar.yMin = library.screen.screenBottom;
    // With a usable bottom at 480 and a visible one at 500 the bar is 20 high; where the two agree
    // the height is 0 and no rectangle is added.
    if (bar.height() > 0)
        library.display.stage().add<engine::Rect>(library.display, bar).fillColor = engine::kBlack;
}

} // namespace

Application::Application(const Context& context)
    : ZQGameObject(context.library.life),
      library_(context.library),
      background_(library_.engine.scenes.stage().add<Background>(context)),
      tutorialManager_(context) {
    background_.setPosition(library_.screen.center());
    blackOutMenuBar(library_);
}

void Application::onStart() {
    background_.gameObject_start();
    // Started before the first scene is requested, because the tutorial moves on by hearing which
    // scenes are entered.
    tutorialManager_.gameObject_start();
    library_.engine.scenes.purgeOnSceneChange = true;
    library_.loadingScreen.gotoSceneWithLoading(kHomeScreen, {.textFont = kGameFont});
}

void Application::onStop() {
    background_.gameObject_stop();
    tutorialManager_.gameObject_stop();
}

} // namespace game
