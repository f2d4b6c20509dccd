/*
 * Draws the title screen once, when it is created, and reacts to input only between entry and
 * exit. Entry adds the touch listener and the back key handler, and exit removes both. An overlay
 * suspends the back key handler alone, and its end brings it back. A touch leads to `play`, which
 * fades over to the game.
 */
#include "game/Screens/ScreenHome/ScreenHome.h"

#include "engine/Engine.h"
#include "game/Screens/Furniture.h"
#include "game/Sounds.h"
#include "game/Utils/Utils.h"
#include "game/ZQStyleConfig.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/core/ZQBackKeyListeners.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {

void ScreenHome::onCreate(const engine::SceneEvent&) {
    zq::ZQStyle& style = library_.style;
    const Point center = library_.screen.center();
    addBackground(*this, library_);

    auto& panel = add<Group>(display());
    // The box and the title are placed relative to the panel, 20 units above the centre of the
    // screen, so moving the panel moves both.
    panel.setPosition(center + Point{0, -20});
    panel.insert(style.newImage(kGeneralSheet.frame("box"))).setScale(0.85);
    panel.insert(style.newImage(configZQGameTitle()));

    insert(style.newText(
        {.style = "homeLabelStyle", .label = "Touch to start.", .x = center.x, .y = center.y + 115}));
}

void ScreenHome::onEnter(const engine::SceneEvent& event) {
    announceEnter(event);
    if (!library_.settings.read<bool>(kFirstPlay).value_or(false))
        library_.ads.showInterstitialIfNoCredits("HomeScreen");
    addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent&) {
        play();
        return true;
    });
    library_.backKey.addHomeBackKeyListener();
    playMusic(library_);
}

void ScreenHome::onExit(const engine::SceneEvent& event) {
    announceExit(event);
    removeEventListener(engine::kTouchEvent, *this);
    // An interstitial asked for on entry may still be on its way; without this it could come up
    // over the game.
    library_.ads.ignorePendingInterstitial();
    library_.backKey.removeHomeBackKeyListener();
}

// Keeps the back key from acting for the home screen while something else lies on top of it.
void ScreenHome::onOverlayBegan(const engine::SceneEvent&) {
    library_.backKey.removeHomeBackKeyListener();
}

void ScreenHome::onOverlayEnded(const engine::SceneEvent&) {
    library_.backKey.addHomeBackKeyListener();
}

void ScreenHome::play() {
    library_.audio.playSound(kSFXButtonPlay);
    library_.engine.scenes.gotoScene(kGameScreen, {.effect = engine::SceneEffect::crossFade, .time = 400ms});
}

} // namespace game
