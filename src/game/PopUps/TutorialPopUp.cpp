/*
 * Fades a full-screen layer in and out and passes on its touches between start and stop. The
 * background added in the constructor gives the layer its touch area, and subclasses insert their
 * content in front of it.
 */
#include "game/PopUps/TutorialPopUp.h"

#include "engine/display/Touch.h"
#include "game/Screens/Furniture.h"

namespace game {
namespace {

// Both fades run under this one name, so that show and hide can each cancel whichever is under
// way.
constexpr const char* kFade = "fade";
constexpr Millis kHideTime = 500ms;

} // namespace

TutorialPopUp::TutorialPopUp(zq::ZQLibrary& library)
    : Group(library.display), ZQGameObject(library.life), notification_(library.notification) {
    addBackground(*this, library);
    hide(false);
}

void TutorialPopUp::show(Millis time, Millis delay, bool animate, std::function<void()> onComplete) {
    cancelTransition(kFade);
    isVisible = true;
    if (animate)
        startTransition(kFade,
                        {.alpha = 1, .time = time, .delay = delay, .onComplete = std::move(onComplete)});
    else
        alpha = 1;
}

void TutorialPopUp::hide(bool animate, std::function<void()> onComplete) {
    cancelTransition(kFade);
    if (!animate) {
        alpha = 0;
        return;
    }
    // Visibility goes only once the fade is over, or the pop-up would vanish at once; show
    // therefore has to turn it on again.
    const auto finish = [this, onComplete = std::move(onComplete)] {
        isVisible = false;
        if (onComplete)
            onComplete();
    };
    startTransition(kFade, {.alpha = 0, .time = kHideTime, .onComplete = finish});
}

void TutorialPopUp::onStart() {
    addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) {
        notification_.notify(kPopUpTouchNotification, *this, touch);
        // Read at each touch, so disableUI can be changed while the pop-up is up.
        return disableUI;
    });
}

void TutorialPopUp::onStop() {
    removeEventListener(engine::kTouchEvent, *this);
}

} // namespace game
