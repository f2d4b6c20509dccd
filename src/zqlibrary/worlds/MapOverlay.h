#pragma once

#include "engine/display/Shapes.h"
#include "engine/display/Touch.h"
#include "zqlibrary/core/Types.h"

#include <optional>

namespace zq {

class MapHitArea;

/// An invisible rectangle over a map. It lets single touches through to the map's own objects, and still
/// brings drags and pinches to the hit area behind them when one of those objects has taken the first finger.
class MapOverlay : public engine::Rect {
public:
    MapOverlay(const Bounds& borders, MapHitArea& hitArea);

    /// The fingers counted.
    int touches() const { return touches_; }
    /// Counts a finger out. Its end may come by several ways, or by none when another object has the focus.
    void lift();
    void reset();

private:
    bool onTouch(const TouchEvent& touch);
    void onMoved(const TouchEvent& touch);
    void lose(engine::TouchId id);
    void forward(TouchEvent touch) const;

    Handle<MapHitArea> hitArea_;
    Bounds inner_; ///< a finger that moves out of this counts as lifted
    int touches_ = 0;
    std::optional<TouchEvent> firstTouch_;
};

} // namespace zq
