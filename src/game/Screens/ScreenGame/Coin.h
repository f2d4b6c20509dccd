#pragma once

#include "game/Screens/ScreenGame/PlayObject.h"
#include "game/Sprites/SpriteCoin.h"
#include "zqlibrary/core/ZQStateMachine.h"

#include <functional>

namespace engine {
class Body;
}

namespace game {

/// A falling coin, which can be collected once in each life, from one start to the next. It is hidden and out
/// of the physics while it is stopped, and spins on while the game is paused.
class Coin : public SpriteCoin, public PlayObject {
public:
    /// All coins are of one kind.
    static constexpr int cacheId = 0;

    Coin(const Context& context, const zq::LoadedSheet& spawnSheet);

    engine::Body& body() const { return body_; }
    CoinState state() const { return machine_.state(); }

    /// Runs `onStart` at once, and `onComplete` when the sparkles are over and the coin is hidden. A coin
    /// that is being collected, or has been, does neither.
    void collect(std::function<void()> onStart, std::function<void()> onComplete);

private:
    struct Collection {
        std::function<void()> onStart;
        std::function<void()> onComplete;
    };
    using Machine = zq::ZQStateMachine<CoinState, CoinState, Collection>;

    void onStart() override;
    void onStop() override;
    void setInPlay(bool isInPlay);

    Machine::Definition machineDefinition();
    void startSparkles(const Collection& collection);
    void endSparkles();

    engine::Body& body_;
    Machine machine_{machineDefinition()};
    std::function<void()> collectedCallback_; ///< while the sparkles play
    engine::Connection sparkles_;
};

} // namespace game
