#include "zqlibrary/worlds/ZQPhysicsGroup.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace zq {

ZQPhysicsGroup::ZQPhysicsGroup(Display& display) : Group(display) {
    display.runtime().bus.addEventListener(engine::kFrameEvent, *this, [this](const engine::FrameEvent&) {
        if (position() != handedOn_)
            setPosition(position());
        else
            stayInPlace();
    });
}

void ZQPhysicsGroup::setPosition(Point position) {
    for (DisplayObject* child : children()) {
        child->setReference({});
        child->translate(position - handedOn_);
    }
    handedOn_ = position;
    stayInPlace();
}

// `x` and `y` place the reference point, so the reference point that already lies there leaves the group's
// origin where it is. Which point that is changes with the group's scale and rotation.
void ZQPhysicsGroup::stayInPlace() {
    setReference(engine::Transform::place({}, rotation, {xScale, yScale}).inverse().apply(handedOn_));
    Group::setPosition(handedOn_);
}

} // namespace zq
