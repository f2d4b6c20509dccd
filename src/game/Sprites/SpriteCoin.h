#pragma once

#include "engine/display/Sprite.h"

namespace zq {
struct LoadedSheet;
}

namespace game {

/// A coin that can lie still, spin, or burst into sparkles.
class SpriteCoin : public engine::Sprite {
public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kLoop = "loop";
    static constexpr const char* kCollect = "collect";

    SpriteCoin(engine::Display& display, const zq::LoadedSheet& spawnSheet);
};

} // namespace game
