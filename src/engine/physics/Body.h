#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2MouseJoint;

namespace engine {

/// Two fixtures meet when each one's category is in the other's mask.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0; ///< fixtures that share a positive one always meet, a negative one never
};

/// One piece of a body: a circle, a convex polygon or, with neither, the box of the display object.
/// Measures are content units from the object's reference point; they do not follow its scale.
struct Fixture {
    double density = 1; ///< kg per square metre
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false; ///< reports contacts and pushes nothing
    CollisionFilter filter;
    std::optional<double> radius;
    std::vector<Point> shape; ///< three to eight corners
};

enum class BodyType { static_, kinematic, dynamic };

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    std::vector<Fixture> fixtures{Fixture{}};
    double gravityScale = 1;
    bool isFixedRotation = false;
    double linearDamping = 0;
    double angularDamping = 0;
    bool isBullet = false; ///< never passes through other moving bodies, however fast
};

enum class CollisionPhase { began, ended };
struct CollisionEvent {
    CollisionPhase phase;
    DisplayObject& target; ///< the object whose listener is called
    DisplayObject& other;
    int targetFixture; ///< positions in the bodies' lists of fixtures, from 1
    int otherFixture;
};
/// Sent to both display objects after the world's step, so a listener may do anything to any body.
inline constexpr Event<void(const CollisionEvent&)> kCollisionEvent{"collision"};

/// A spring that pulls a point of a dynamic body towards a target. It ends with its body.
class TargetJoint : public Owner {
public:
    explicit TargetJoint(b2MouseJoint& joint) : joint_(joint) {}

    Point target() const;
    void setTarget(Point target);

private:
    b2MouseJoint& joint_;
};

/// The physical side of a display object. Each moves the other: setting the object's `x`, `y` or `rotation`
/// puts the body there, and the world's step writes them back. All bodies meet in one space, in which they
/// stand at those coordinates whatever their groups do.
///
/// It ends with its object. A Handle to it reads as null from then on.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    Liveness liveness() const { return liveness_; }
    DisplayObject& object() const { return *object_; }

    /// Content units a second.
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    /// Degrees a second, clockwise.
    double angularVelocity() const;
    void setAngularVelocity(double velocity);
    /// Newtons, for the length of the next step, at a point in the coordinates of the object's `x` and `y`.
    void applyForce(Point force, Point at);

    /// An inactive body neither moves nor meets anything. Its contacts end.
    bool isActive() const;
    void setActive(bool isActive);
    /// Bodies sleep only when told to. Sleep stops them; a velocity, a force or a move wakes them.
    bool isAwake() const;
    void setAwake(bool isAwake);

private:
    friend class Physics;

    Body(DisplayObject& object, b2Body& body, const std::vector<Fixture>& fixtures);

    void followObject();
    void moveObject();

    Handle<DisplayObject> object_;
    Liveness liveness_;
    b2Body& body_;
    std::vector<std::unique_ptr<TargetJoint>> joints_;

    // Where each stood when they last agreed. Comparing each with its own keeps the world's single precision
    // from nudging objects that it did not move.
    Point objectPosition_;
    double objectRotation_ = 0;
    Point bodyPosition_;
    double bodyRotation_ = 0;
};

} // namespace engine
