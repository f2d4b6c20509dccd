#include "game/Screens/Screens.h"

#include "engine/scenes/SceneManager.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "game/Screens/ScreenHome/ScreenHome.h"
#include "zqlibrary/core/ZQRequire.h"

namespace game {
namespace {

template <class T>
void provide(const Context& context, const char* identifier) {
    context.library.loader.provideValue<engine::SceneFactory>(
        identifier, [&context] { return std::make_unique<T>(context); });
}

} // namespace

void provideScreens(const Context& context) {
    provide<ScreenHome>(context, kHomeScreen);
    provide<ScreenGame>(context, kGameScreen);
}

} // namespace game
