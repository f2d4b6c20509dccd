#include "zqlibrary/lifecycle/TransitionTarget.h"

#include "engine/display/DisplayObject.h"
#include "engine/physics/Body.h"

namespace zq {

struct Track::Property {
    std::optional<double> TransitionOptions::*option;
    /// Nothing for a target that lacks the property.
    std::optional<double> (*read)(const TransitionTarget&);
    void (*write)(const TransitionTarget&, double);
};

namespace {

using Option = std::optional<double> TransitionOptions::*;
using Reading = std::optional<double>;

template <double DisplayObject::*member>
constexpr Track::Property field(Option option) {
    return {option,
            [](const TransitionTarget& t) { return t.object ? Reading(t.object->*member) : Reading(); },
            [](const TransitionTarget& t, double value) { t.object->*member = value; }};
}

template <auto getter, auto setter>
constexpr Track::Property size(Option option) {
    return {option,
            [](const TransitionTarget& t) { return t.object ? Reading((t.object->*getter)()) : Reading(); },
            [](const TransitionTarget& t, double value) { (t.object->*setter)(value); }};
}

/// One coordinate of a point that the target's body or joint holds.
template <auto holder, auto getter, auto setter, double Point::*axis>
constexpr Track::Property coordinate(Option option) {
    return {option,
            [](const TransitionTarget& t) {
                return t.*holder ? Reading((t.*holder->*getter)().*axis) : Reading();
            },
            [](const TransitionTarget& t, double value) {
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

constexpr Track::Property kProperties[] = {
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

std::vector<Track> Track::allOf(const TransitionTarget& target, const TransitionOptions& options) {
    std::vector<Track> tracks;
    for (const Property& property : kProperties) {
        const std::optional<double> value = options.*property.option;
        if (const Reading present = value && !target.isGone() ? property.read(target) : Reading())
            tracks.push_back({property, *present, options.delta ? *present + *value : *value});
    }
    return tracks;
}

void Track::apply(const TransitionTarget& target, double share) const {
    property_->write(target, std::lerp(start_, end_, share));
}

} // namespace zq
