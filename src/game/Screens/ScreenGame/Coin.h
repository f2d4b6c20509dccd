#pragma once

#include "game/Screens/ScreenGame/PlayObject.h"
#include "game/Sprites/SpriteCoin.h"

#include <functional>

namespace engine {
class Body;
}

namespace game {

/// A falling coin, which can be collected once between a start and a stop. It is hidden and out of the
/// physics while it is stopped, and spins on while the game is paused.
class Coin : public SpriteCoin, public PlayObject {
public:
    /// All coins are of one kind.
    static constexpr int cacheId = 0;

    Coin(const Context& context, const zq::LoadedSheet& spawnSheet);

    engine::Body& body() const { return body_; }

    /// Runs `onStart` at once, and `onComplete` when the sparkles are over and the coin is hidden. A coin
    /// that is stopped or already collected does neither.
    void collect(const std::function<void()>& onStart, std::function<void()> onComplete);

private:
    void onStart() override;
    void onStop() override;
    void setInPlay(bool isInPlay);

    engine::Body& body_;
    bool isCollectable_ = false;
    engine::Connection sparkles_;
};

} // namespace game
