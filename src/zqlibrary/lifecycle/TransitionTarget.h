#pragma once

#include "zqlibrary/lifecycle/TransitionOptions.h"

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

/// The way of one number of a target from a start value to an end value.
class Track {
public:
    struct Property;

    /// One track for each value that the options give and the target has, starting at its present value.
    static std::vector<Track> allOf(const TransitionTarget& target, const TransitionOptions& options);

    /// `share` is 0 at the start and 1 at the end.
    void apply(const TransitionTarget& target, double share) const;
    void reverse() { std::swap(start_, end_); }

private:
    Track(const Property& property, double start, double end)
        : property_(&property), start_(start), end_(end) {}

    const Property* property_;
    double start_;
    double end_;
};

} // namespace zq
