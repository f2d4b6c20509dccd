/*
 * Shows the tutorial's pictures one at a time in a panel and, once they run out, records that the
 * tutorial was shown and hands control to the callback. Creation opens the initial page. From then
 * on the touch listener, which is registered only between enter and exit, drives turnPage, which
 * takes the old picture away and lets enterPage insert the next one or finish.
 */
#include "game/Screens/ScreenTutorial/ScreenTutorial.h"

#include "game/Screens/Furniture.h"
#include "game/Sounds.h"
#include "game/Utils/Utils.h"
#include "game/ZQStyleConfig.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/ui/style/ZQStyle.h"

#include <nlohmann/json.hpp>

namespace game {

void ScreenTutorial::onCreate(const engine::SceneEvent& event) {
    const auto params = event.paramsAs<TutorialParams>();
    callback_ = params.callback;

    addBackground(*this, library_);
    box_ = &addPanel(*this, library_);
    addRemoveAdsButton(*this, library_);
    enterPage(params.initialPage);
}

void ScreenTutorial::onEnter(const engine::SceneEvent& event) {
    announceEnter(event);
    showBanner(library_);
    addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began)
            turnPage();
        return true;
    });
}

void ScreenTutorial::onExit(const engine::SceneEvent& event) {
    library_.ads.hideBanner();
    removeEventListener(engine::kTouchEvent, *this);
    announceExit(event);
}

void ScreenTutorial::turnPage() {
    library_.audio.playSound(kSFXButton1);
    // Null once the last picture is gone, so further touches only click and cannot run the
    // callback again.
    if (currentTutorial_) {
        currentTutorial_->removeSelf();
        enterPage(page_ + 1);
    }
}

void ScreenTutorial::enterPage(int page) {
    page_ = page;
    // Pages count from 1: with three pictures, page 3 shows pages.at(2) and page 4 ends the
    // tutorial.
    if (const auto pages = configZQTutorial(); page <= std::ssize(pages)) {
        currentTutorial_ = box_->insert(library_.style.newImage(pages.at(page - 1)));
        currentTutorial_->setPosition({12, 3});
    } else {
        library_.settings.write(kDidShowTutorial, true);
        callback_();
    }
}

} // namespace game
