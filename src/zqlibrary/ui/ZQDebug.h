#pragma once

#include "engine/runtime/Time.h"
#include "zqlibrary/core/Types.h"

namespace zq {

class ZQTimer;

/// A development aid: a small panel at the top of the screen with the frame rate and the memory in use.
class ZQDebug {
public:
    /// `bottom` is accepted, and changes nothing.
    enum class Position { center, left, right, bottom };

    ZQDebug(Display& display, ZQTimer& timer);

    /// Puts the panel up after a moment, in front of what the program has set up by then. Only the first call
    /// counts. Of the two positions `left` wins over `right`.
    void showFPS(Position first = Position::center, Position second = Position::center);

private:
    Display& display_;
    ZQTimer& timer_;
    engine::WallTime startTime_;
    bool wasShown_ = false;
};

} // namespace zq
