/*
 * Turns the options of a tween into tracks and moves the target along them. A constant table ties
 * each option to a way to read and to write one number of the target. The Tracks constructor reads
 * the present values through it, and apply() later writes the values in between. Tracks point into
 * the table, which lasts as long as the program.
 */
#include "zqlibrary/lifecycle/TransitionTarget.h"

#include "engine/display/DisplayObject.h"
#include "engine/physics/Body.h"

#include <algorithm>

namespace zq {

struct Tracks::Property {
    std::optional<double> TransitionOptions::*option;
    /// Nothing for a target that lacks the property.
    std::optional<double> (*read)(const TransitionTarget&);
    // Has no null check: it may be called only for a target for which `read` gave a value.
    void (*write)(const TransitionTarget&, double);
};

namespace {

using Option = std::optional<double> TransitionOptions::*;
using Reading = std::optional<double>;

// The member is a template argument, not a capture, so the lambdas can become plain function
// pointers.
template <double DisplayObject::*member>
constexpr Tracks::Property field(Option option) {
    return {option,
            [](const TransitionTarget& t) { return t.object ? Reading(t.object->*member) : Reading(); },
            [](const TransitionTarget& t, double value) { t.object->*member = value; }};
}

template <auto getter, auto setter>
constexpr Tracks::Property size(Option option) {
    return {option,
            [](const TransitionTarget& t) { return t.object ? Reading((t.object->*getter)()) : Reading(); },
            [](const TransitionTarget& t, double value) { (t.object->*setter)(value); }};
}

/// One coordinate of a point that the target's body or joint holds.
template <auto holder, auto getter, auto setter, double Point::*axis>
constexpr Tracks::Property coordinate(Option option) {
    return {option,
            [](const TransitionTarget& t) {
                return t.*holder ? Reading((t.*holder->*getter)().*axis) : Reading();
            },
            [](const TransitionTarget& t, double value) {
                // Reads the point afresh so that the other axis keeps its value, and tracks for
                // `vx` and `vy` can run side by side.
                Point point = (t.*holder->*getter)();
                point.*axis = value;
                (t.*holder->*setter)(point);
            }};
}

template <double Point::*axis>
constexpr auto velocity = coordinate<&TransitionTarget::body, &engine::Body::linearVelocity,
                                     &engine::Body::setLinearVelocity, axis>;

template <double Point::*axis>
constexpr auto jointTarget =
    coordinate<&TransitionTarget::joint, &engine::TargetJoint::target, &engine::TargetJoint::setTarget, axis>;

// An option without a row here gets no track. Rows also set the order in which apply() writes.
constexpr Tracks::Property kProperties[] = {
    field<&DisplayObject::x>(&TransitionOptions::x),
    field<&DisplayObject::y>(&TransitionOptions::y),
    size<&DisplayObject::width, &DisplayObject::setWidth>(&TransitionOptions::width),
    size<&DisplayObject::height, &DisplayObject::setHeight>(&TransitionOptions::height),
    field<&DisplayObject::xScale>(&TransitionOptions::xScale),
    field<&DisplayObject::yScale>(&TransitionOptions::yScale),
    field<&DisplayObject::alpha>(&TransitionOptions::alpha),
    field<&DisplayObject::rotation>(&TransitionOptions::rotation),
    field<&DisplayObject::maskX>(&TransitionOptions::maskX),
    field<&DisplayObject::maskY>(&TransitionOptions::maskY),
    field<&DisplayObject::maskScaleX>(&TransitionOptions::maskScaleX),
    field<&DisplayObject::maskScaleY>(&TransitionOptions::maskScaleY),
    field<&DisplayObject::maskRotation>(&TransitionOptions::maskRotation),
    velocity<&Point::x>(&TransitionOptions::vx),
    velocity<&Point::y>(&TransitionOptions::vy),
    jointTarget<&Point::x>(&TransitionOptions::targetX),
    jointTarget<&Point::y>(&TransitionOptions::targetY),
};

} // namespace

TransitionTarget::TransitionTarget(DisplayObject& target) : liveness(target.liveness()), object(&target) {}

TransitionTarget::TransitionTarget(engine::TargetJoint& target)
    : liveness(target.liveness()), joint(&target) {}

// Start values are read here, when the tween is made, and not when its delay is over.
Tracks::Tracks(const TransitionTarget& target, const TransitionOptions& options) {
    for (const Property& property : kProperties) {
        const std::optional<double> value = options.*property.option;
        // With a present value of 40 and an option of 10, the track ends at 50 with `delta` and at
        // 10 without. A target that is gone is never read and gets no tracks.
        if (const Reading present = value && !target.isGone() ? property.read(target) : Reading())
            add({&property, *present, options.delta ? *present + *value : *value});
    }
}

void Tracks::add(const Track& track) {
    // An unused place is one with a null property. The fifth track is the first to go to the
    // vector.
    if (const auto unused = std::ranges::find(first_, nullptr, &Track::property); unused != first_.end())
        *unused = track;
    else
        rest_.push_back(track);
}

void Tracks::apply(const TransitionTarget& target, double share) const {
    const auto write = [&](const Track& track) {
        // The share may leave the range from 0 to 1, as with the "back" curves: from 0 to 100, a
        // share of 1.1 writes 110. At exactly 1, std::lerp gives the end value without rounding.
        if (track.property)
            track.property->write(target, std::lerp(track.start, track.end, share));
    };
    std::ranges::for_each(first_, write);
    std::ranges::for_each(rest_, write);
}

// Swaps the ends and writes nothing, so the target stays put until the next apply(). A second call
// restores the first direction.
void Tracks::reverse() {
    const auto turn = [](Track& track) { std::swap(track.start, track.end); };
    std::ranges::for_each(first_, turn);
    std::ranges::for_each(rest_, turn);
}

} // namespace zq
