/*
 * Ties each scene identifier to a factory in the library's loader. Registration builds no screen;
 * one is made each time its factory is called. A new screen needs a line in provideScreens.
 */
#include "game/Screens/Screens.h"

#include "engine/scenes/SceneManager.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "game/Screens/ScreenHome/ScreenHome.h"
#include "game/Screens/ScreenMenu/ScreenMenu.h"
#include "game/Screens/ScreenSettings/ScreenSettings.h"
#include "game/Screens/ScreenShop/ScreenShop.h"
#include "game/Screens/ScreenTutorial/ScreenTutorial.h"
#include "game/Screens/ScreenUpgrade/ScreenUpgrade.h"
#include "zqlibrary/core/ZQRequire.h"

namespace game {
namespace {

template <class T>
void provide(const Context& context, const char* identifier) {
    // The factory keeps a reference to the context and not a copy, so the context must live as
    // long as factories can be called.
    context.library.loader.provideValue<engine::SceneFactory>(
        identifier, [&context] { return std::make_unique<T>(context); });
}

} // namespace

void provideScreens(const Context& context) {
    provide<ScreenHome>(context, kHomeScreen);
    provide<ScreenGame>(context, kGameScreen);
    provide<ScreenMenu>(context, kMenuScreen);
    provide<ScreenSettings>(context, kSettingsScreen);
    provide<ScreenShop>(context, kShopScreen);
    provide<ScreenTutorial>(context, kTutorialScreen);
    provide<ScreenUpgrade>(context, kUpgradeScreen);
}

} // namespace game
