#pragma once

#include "engine/display/Sprite.h"

namespace zq {
class Images;
struct LoadedSheet;
} // namespace zq

namespace game {

/// The tutorial's pointing hand, which taps while it plays its loop.
class SpriteTutorial : public engine::Sprite {
public:
    static constexpr const char* kIdle = "tutorialIdleSequence";
    static constexpr const char* kLoop = "tutorialLoopSequence";

    explicit SpriteTutorial(zq::Images& images);

private:
    SpriteTutorial(engine::Display& display, const zq::LoadedSheet& sheet);
};

} // namespace game
