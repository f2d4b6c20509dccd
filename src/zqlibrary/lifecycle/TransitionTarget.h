#pragma once

#include "zqlibrary/lifecycle/TransitionOptions.h"

#include <array>
#include <vector>

namespace engine {
class Body;
class TargetJoint;
} // namespace engine

namespace zq {

/// What a tween moves: a display object, with its body if it has one, or a joint.
struct TransitionTarget {
    TransitionTarget(DisplayObject& target);
    TransitionTarget(engine::TargetJoint& target);

    bool isGone() const { return !liveness; }

    engine::Liveness liveness;
    DisplayObject* object = nullptr; ///< one of the two is set, and good until the target is gone
    engine::TargetJoint* joint = nullptr;
    engine::Body* body = nullptr; ///< looked up by the tween engine; it lives as long as its object
};

/// The ways of a target's numbers from their start values to their end values.
class Tracks {
public:
    struct Property;

    /// One track for each value that the options give and the target has, starting at its present value.
    Tracks(const TransitionTarget& target, const TransitionOptions& options);

    /// `share` is 0 at the start and 1 at the end.
    void apply(const TransitionTarget& target, double share) const;
    void reverse();

private:
    struct Track {
        const Property* property = nullptr; ///< null for an unused place
        double start = 0;
        double end = 0;
    };

    void add(const Track& track);

    // Nearly every tween fits the array, which spares each frame a detour through the heap.
    std::array<Track, 4> first_;
    std::vector<Track> rest_;
};

} // namespace zq
