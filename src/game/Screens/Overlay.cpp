/*
 * Ties the back key to an overlay for as long as it is entered, and leads both that key and the
 * back button through onBack, which clicks and then calls the subclass's goBack.
 */
#include "game/Screens/Overlay.h"

#include "engine/Engine.h"
#include "game/Sounds.h"
#include "zqlibrary/core/ZQBackKeyListeners.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {

void Overlay::onEnter(const engine::SceneEvent& event) {
    announceEnter(event);
    library_.backKey.addBackKeyListener(*this, [this] { onBack(); });
}

void Overlay::onExit(const engine::SceneEvent& event) {
    // Exit undoes entry: the key is released before the exit is announced.
    library_.backKey.removeBackKeyListener();
    announceExit(event);
}

void Overlay::click() const {
    library_.audio.playSound(kSFXButton1);
}

void Overlay::addBackButton(Group& parent, Point position) {
    parent.insert(library_.style.newButton({.id = "btBack",
                                            .style = "screensBackButton",
                                            .x = position.x,
                                            .y = position.y,
                                            .onRelease = [this](const auto&) { onBack(); }}));
}

engine::Callback<void()> Overlay::returnCallback() const {
    engine::SceneManager& scenes = library_.engine.scenes;
    // The stage is the owner and the lambda holds the scene's name instead of `this`, because the
    // callback is called after this overlay is gone.
    return {scenes.stage(), [&scenes, identifier = sceneName()] { scenes.showOverlay(identifier); }};
}

void Overlay::onBack() {
    click();
    goBack();
}

} // namespace game
