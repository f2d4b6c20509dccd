#include "game/Screens/ScreenGame/BackgroundObject.h"

#include "game/Screens/ScreenGame/GameConstants.h"
#include "zqlibrary/media/Images.h"

namespace game {

BackgroundObject::BackgroundObject(zq::ZQLibrary& library, BackgroundPools& pools, BackgroundObjectType type,
                                   const zq::LoadedSheet& sheet, const std::string& frame)
    : Image(library.display, sheet.imageSheet, // a frame that the sheet lacks is 0, which the image refuses
            sheet.sheetInfo.getFrameIndex(frame).value_or(0)),
      ZQGameObject(library.life, {.teardown = kTeardownNotification}),
      cacheId(type),
      pools_(pools) {
    blendMode = engine::BlendMode::add;
}

void BackgroundObject::start(const Drift& drift) {
    gameObject_start();
    isVisible = true;
    setPosition(drift.initialPosition);
    xScale = drift.initialScale.x;
    yScale = drift.initialScale.y;
    alpha = drift.initialAlpha;

    startTransition({.x = drift.finalPosition.x,
                     .y = drift.finalPosition.y,
                     .xScale = drift.finalScale.x,
                     .yScale = drift.finalScale.y,
                     .time = drift.speed * (drift.finalPosition - drift.initialPosition).length(),
                     .transition = zq::easing::outCubic});
    startTransition({.alpha = drift.finalAlpha,
                     .time = drift.fadeTime,
                     .delay = drift.fadeOutDelay,
                     .onComplete = [this] { gameObject_stop(); }});
}

void BackgroundObject::onStop() {
    isVisible = false;
    pools_.addToCache(*this);
}

} // namespace game
