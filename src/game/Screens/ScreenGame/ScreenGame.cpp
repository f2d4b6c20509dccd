/*
 * Ties the game to the life of its scene: created once, started at each entry and stopped at each
 * exit. In between it answers the HUD's requests by pausing the game and laying an overlay over
 * it.
 */
#include "game/Screens/ScreenGame/ScreenGame.h"

#include "engine/Engine.h"
#include "game/Screens/ScreenGame/Game.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace game {

void ScreenGame::onCreate(const engine::SceneEvent&) {
    game_ = &add<Game>(context_);
}

void ScreenGame::onEnter(const engine::SceneEvent& event) {
    announceEnter(event);
    countEntry();
    game_->gameObject_start();

    const zq::Owner& owner = listeners_.emplace();
    zq::ZQNotification& centre = library_.notification;
    centre.register_(kGoToShopNotification, owner, [this] { openOverlay(kShopScreen, false); });
    centre.register_(kGoToUpgradeNotification, owner, [this] { openOverlay(kUpgradeScreen, false); });
    centre.register_(kGoToMenuNotification, owner, [this] { openOverlay(kMenuScreen, true); });
}

void ScreenGame::onExit(const engine::SceneEvent& event) {
    // The listeners go first, so that no overlay can be asked for while the game is stopping.
    listeners_.reset();
    game_->gameObject_stop();
    announceExit(event);
}

void ScreenGame::countEntry() {
    zq::ZQSettingsFile& settings = library_.settings;
    settings.write(kFirstPlay, false);
    // A missing count reads as 0, so the first entry writes 1.
    settings.write(kPlayCount, std::int64_t{1} + settings.read<int>(kPlayCount).value_or(0));
}

void ScreenGame::openOverlay(const char* identifier, bool isModal) {
    library_.ads.hideBanner();
    // The pause comes before the overlay, which posts the matching resume when it closes.
    library_.notification.notify(kPauseNotification);
    library_.engine.scenes.showOverlay(
        identifier, {.effect = engine::SceneEffect::crossFade, .time = 400ms, .isModal = isModal});
}

} // namespace game
