#pragma once

#include "engine/display/Image.h"
#include "game/Constants.h"
#include "game/Utils/Pools.h"
#include "zqlibrary/ZQLibrary.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace game {

class BackgroundObject;

enum class BackgroundObjectType { coral, speck };
using BackgroundPools = Pools<BackgroundObjectType, BackgroundObject>;

/// The way of one piece of scenery, in its parent's coordinates. The defaults sink it towards the origin.
struct Drift {
    Point initialPosition;
    Point finalPosition;
    Point initialScale{1, 1};
    Point finalScale{0.1, 0.1};
    double initialAlpha = 1;
    double finalAlpha = 0;
    Millis speed = 40ms; ///< for each unit of the way
    Millis fadeOutDelay = 2000ms;
    Millis fadeTime = 5000ms;
};

/// A glowing coral, weed or speck. It drifts until it has faded, and then gives itself back to the pools.
class BackgroundObject : public engine::Image, public zq::ZQGameObject {
public:
    /// Made by the image factory from the frame of its picture, at the frame's packed size: the scenery's
    /// frames are not trimmed.
    BackgroundObject(engine::Display& display, std::shared_ptr<const engine::ImageSheet> sheet, int frame,
                     zq::ZQLibrary& library, BackgroundPools& pools, BackgroundObjectType type);

    const BackgroundObjectType cacheId;

    void start(const Drift& drift);

private:
    void onStop() override;

    BackgroundPools& pools_;
};

} // namespace game
