#include "game/Screens/ScreenGame/Coin.h"

#include "engine/Engine.h"
#include "game/Screens/ScreenGame/GameShapes.h"

namespace game {

Coin::Coin(const Context& context, const zq::LoadedSheet& spawnSheet)
    : SpriteCoin(context.library.display, spawnSheet),
      PlayObject(context),
      body_(library_.engine.physics.addBody(*this, swimmingBody(BodyShape::coin))) {
    id = kBodyIdCoin;
    setInPlay(false);
}

void Coin::onStart() {
    setSequence(kLoop);
    play();
    setInPlay(true);
    library_.notification.register_(kPingCoinNotification, *this, [this] { return this; });
}

void Coin::onStop() {
    pause();
    sparkles_.disconnect();
    setInPlay(false);
    library_.notification.deregister(kPingCoinNotification, *this);
}

void Coin::setInPlay(bool isInPlay) {
    body_.setAwake(isInPlay);
    body_.setActive(isInPlay);
    isVisible = isCollectable_ = isInPlay;
}

void Coin::collect(const std::function<void()>& onStart, std::function<void()> onComplete) {
    if (!std::exchange(isCollectable_, false))
        return;
    if (onStart)
        onStart();
    setSequence(kCollect);
    play();
    sparkles_ =
        addEventListener(engine::kSpriteEvent, *this,
                         [this, onComplete = std::move(onComplete)](const engine::SpriteEvent& event) {
                             if (event.phase != engine::SpritePhase::ended)
                                 return;
                             isVisible = false;
                             if (onComplete)
                                 onComplete();
                         });
}

} // namespace game
