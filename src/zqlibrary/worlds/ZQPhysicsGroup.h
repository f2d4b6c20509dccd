#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/core/Types.h"

namespace zq {

/// A group for objects with bodies, which ignore where their group is. Its `x` and `y` are virtual: the group
/// itself stays put, and a change of them moves each child instead, after centring the child's reference
/// point.
class ZQPhysicsGroup : public Group {
public:
    explicit ZQPhysicsGroup(Display& display);

    /// These move the children at once. A plain write of `x` or `y`, such as a tween's, is handed on with the
    /// next frame event, to the children that the group has then.
    void setPosition(Point position);
    void translate(Point offset) { setPosition(position() + offset); }
    void setX(double value) { setPosition({value, y}); }
    void setY(double value) { setPosition({x, value}); }

private:
    void stayInPlace();

    Point handedOn_; ///< the virtual position that the children have followed to
};

} // namespace zq
