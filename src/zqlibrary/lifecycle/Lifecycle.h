#pragma once

namespace zq {

class ZQNotification;
class ZQTimer;
class ZQTransitionImproved;

/// The modules that an object with a life runs on, as one argument: `ZQGameObject(library.life)`.
struct Lifecycle {
    ZQTimer& timer;
    ZQTransitionImproved& tweens;
    ZQNotification& notification;
};

} // namespace zq
