/*
 * Takes a piece of scenery from waking to its return to the cache. start() sets the first pose and
 * launches the way and the fade as separate transitions, and the end of the fade, not of the way,
 * stops the object.
 */
#include "game/Screens/ScreenGame/BackgroundObject.h"

#include "game/Screens/ScreenGame/GameConstants.h"

namespace game {

BackgroundObject::BackgroundObject(engine::Display& display, std::shared_ptr<const engine::ImageSheet> sheet,
                                   int frame, zq::ZQLibrary& library, BackgroundPools& pools,
                                   BackgroundObjectType type)
    : Image(display, std::move(sheet), frame),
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

    // The time grows with the distance: 100 units at the default 40 ms take 4000 ms.
    startTransition({.x = drift.finalPosition.x,
                     .y = drift.finalPosition.y,
                     .xScale = drift.finalScale.x,
                     .yScale = drift.finalScale.y,
                     .time = drift.speed * (drift.finalPosition - drift.initialPosition).length(),
                     .transition = zq::easing::outCubic});
    // With the defaults this ends after 2000 + 5000 = 7000 ms, so a way of more than 175 units is
    // unfinished when the object is hidden.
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
