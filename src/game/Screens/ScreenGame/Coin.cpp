/*
 * Takes a coin through one life: onStart() puts it in play, collect() swaps the spin for the
 * sparkles, and their end moves it to final. The transition tables decide what is allowed, so
 * collect() works only in the initial state, to which onStart() resets the machine.
 */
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

Coin::Machine::Definition Coin::machineDefinition() {
    using enum CoinState;
    const auto spin = [this](const Collection&) {
        isVisible = true;
        setSequence(kLoop);
        play();
    };
    // clang-format off
    return {.initialState = initial, .states = {
        {initial, {.onEnter = spin, .transitionTable = {{collected, collected}, {final, final}}}},
        {collected, {.onEnter = [this](const Collection& collection) { startSparkles(collection); },
                     .onExit = [this](const Collection&) { endSparkles(); },
                     .transitionTable = {{final, final}}}},
        {final, {.transitionTable = {{initial, initial}}}},
    }};
    // clang-format on
}

void Coin::onStart() {
    machine_.resetState();
    setInPlay(true);
    library_.notification.register_(kPingCoinNotification, *this, [this] { return this; });
}

void Coin::onStop() {
    pause();
    setInPlay(false);
    library_.notification.deregister(kPingCoinNotification, *this);
}

void Coin::setInPlay(bool isInPlay) {
    body_.setAwake(isInPlay);
    body_.setActive(isInPlay);
    isVisible = isInPlay;
}

void Coin::collect(std::function<void()> onStart, std::function<void()> onComplete) {
    machine_.transitionWithInput(CoinState::collected, {std::move(onStart), std::move(onComplete)});
}

void Coin::startSparkles(const Collection& collection) {
    if (collection.onStart)
        collection.onStart();
    setSequence(kCollect);
    play();
    // Kept in a member because the sequence ends later, when the passed Collection may be gone.
    collectedCallback_ = collection.onComplete;
    sparkles_ = addEventListener(engine::kSpriteEvent, *this, [this](const engine::SpriteEvent& event) {
        if (event.phase != engine::SpritePhase::ended)
            return;
        // The coin is hidden before the callback, which may hand it back to a cache. The move to
        // final comes last, since leaving the collected state runs endSparkles(), which clears the
        // callback and disconnects this listener.
        isVisible = false;
        if (collectedCallback_)
            collectedCallback_();
        machine_.transitionWithInput(CoinState::final, {});
    });
}

void Coin::endSparkles() {
    collectedCallback_ = nullptr;
    sparkles_.disconnect();
}

} // namespace game
