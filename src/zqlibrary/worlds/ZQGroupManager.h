#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/worlds/MapHooks.h"

#include <functional>
#include <vector>

namespace zq {

struct LazyElement {
    /// Where the object is put; the screen test takes it as the top-left corner of the element's box.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::function<std::unique_ptr<DisplayObject>(const LazyElement&)> create;
    /// Must remove the object, which the group only forgets. Without it, the group removes the object.
    std::function<void(const LazyElement&, DisplayObject& object)> destroy;
    bool isForeground = false; ///< a new object goes in front of the others, not behind them
};

struct GroupManagerOptions {
    std::vector<LazyElement> elements;
    /// Off, boxes are tested as if the group had a scale of 1, which serves a world that is never zoomed.
    bool followsScale = false;
};

/// The lazy group: a large world of which only the elements within 100 units of the screen exist as display
/// objects. Its bounds span the whole world all the same.
///
///     auto& world = view.add<ZQGroupManager>(display, GroupManagerOptions{elements});
///     bigMapScroll.addMapScrolling(world, {.scrollBorders = screen.bounds(), .hooks = world.hooks()});
class ZQGroupManager : public Group {
public:
    ZQGroupManager(Display& display, GroupManagerOptions options);

    /// The listener of the group's own touches.
    std::function<bool(const TouchEvent&)> touch;

    const Bounds& extent() const { return extent_; }
    double getWidth() const { return extent_.width(); }
    double getHeight() const { return extent_.height(); }

    bool isOutOfScreen(const LazyElement& element) const;

    /// Makes and destroys elements for where the group now is. Nothing else does, after the construction.
    bool onMoving();
    bool onStartMoving() const { return true; }
    bool onStopMoving() const { return true; }
    /// These three, for the big map that scrolls this group.
    MapHooks hooks();

private:
    struct Entry {
        LazyElement element;
        std::optional<Handle<DisplayObject>> object; ///< set while made, also if someone else has removed it
    };

    void initialize();
    void make(Entry& entry);
    void destroy(Entry& entry);
    /// The screen and its margin, in the coordinates in which the boxes are tested.
    Bounds liveArea() const;

    std::vector<Entry> entries_;
    bool followsScale_;
    Bounds screen_;
    Bounds extent_;
};

} // namespace zq
