#pragma once

#include "engine/display/Group.h"
#include "game/Constants.h"
#include "zqlibrary/ZQLibrary.h"

#include <vector>

namespace engine {
class Body;
}

namespace game {

/// The invisible sensors that catch what leaves the screen: a frame at half a screen's distance for fish, and
/// a floor for coins.
class Walls : public Group {
public:
    explicit Walls(zq::ZQLibrary& library);

    /// The frame is off during a game, so that a fish that overshoots can come back. The floor is always on.
    void setFrameActive(bool isActive);

private:
    std::vector<engine::Body*> frame_;
};

} // namespace game
