#include "engine/physics/Body.h"

#include "engine/physics/Units.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

std::vector<Point> boxOf(const DisplayObject& object) {
    const Transform toBody = Transform::place({}, 0, {object.xScale, object.yScale}, object.reference());
    const Bounds box = toBody.apply(object.localBounds().value_or(Bounds{}));
    // The world has no shapes without an area.
    const Bounds solid = box.united(Bounds::around(box.center(), {1, 1}));
    return {{solid.xMin, solid.yMin},
            {solid.xMax, solid.yMin},
            {solid.xMax, solid.yMax},
            {solid.xMin, solid.yMax}};
}

std::unique_ptr<b2Shape> shapeOf(const Fixture& fixture, const DisplayObject& object) {
    if (fixture.radius) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = static_cast<float>(*fixture.radius / kUnitsPerMetre);
        return circle;
    }
    std::vector<b2Vec2> corners;
    for (const Point corner : fixture.shape.empty() ? boxOf(object) : fixture.shape)
        corners.push_back(toMetres(corner));
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

void addFixture(b2Body& body, const Fixture& fixture, const b2Shape& shape, std::size_t position) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = static_cast<float>(fixture.density);
    definition.friction = static_cast<float>(fixture.friction);
    definition.restitution = static_cast<float>(fixture.bounce);
    definition.isSensor = fixture.isSensor;
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    definition.userData.pointer = position;
    body.CreateFixture(&definition);
}

} // namespace

Point TargetJoint::target() const {
    return toUnits(joint_.GetTarget());
}

void TargetJoint::setTarget(Point target) {
    joint_.SetTarget(toMetres(target));
}

Body::Body(DisplayObject& object, b2Body& body, const std::vector<Fixture>& fixtures)
    : object_(object), liveness_(object.liveness()), body_(body) {
    body_.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    followObject();
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        addFixture(body_, fixtures[i], *shapeOf(fixtures[i], object), i + 1);

    // Neither gravity nor a force would move a body without mass.
    if (body_.GetType() == b2_dynamicBody && body_.GetMass() == 0) {
        const b2MassData oneKilogram{1, b2Vec2_zero, 0};
        body_.SetMassData(&oneKilogram);
    }
}

Body::~Body() {
    body_.GetWorld()->DestroyBody(&body_);
}

Point Body::linearVelocity() const {
    return toUnits(body_.GetLinearVelocity());
}

// Steering towards a point that has been reached divides by zero, and one such number would spoil the world.
void Body::setLinearVelocity(Point velocity) {
    body_.SetLinearVelocity(toMetres(isFinite(velocity) ? velocity : Point{}));
}

double Body::angularVelocity() const {
    return toDegrees(body_.GetAngularVelocity());
}

void Body::setAngularVelocity(double velocity) {
    body_.SetAngularVelocity(static_cast<float>(toRadians(velocity)));
}

void Body::applyForce(Point force, Point at) {
    followObject();
    body_.ApplyForce(toVector(force), toMetres(at), true);
}

bool Body::isActive() const {
    return body_.IsEnabled();
}

void Body::setActive(bool isActive) {
    body_.SetEnabled(isActive);
}

bool Body::isAwake() const {
    return body_.IsAwake();
}

void Body::setAwake(bool isAwake) {
    // Otherwise a move made before this call would wake the body again.
    followObject();
    body_.SetAwake(isAwake);
}

void Body::followObject() {
    const DisplayObject* object = object_.get();
    if (!object || (object->position() == objectPosition_ && object->rotation == objectRotation_))
        return;
    if (!isFinite(object->position()) || !std::isfinite(object->rotation))
        return;

    objectPosition_ = object->position();
    objectRotation_ = object->rotation;
    body_.SetTransform(toMetres(objectPosition_), static_cast<float>(toRadians(objectRotation_)));
    body_.SetAwake(true);
    bodyPosition_ = toUnits(body_.GetPosition());
    bodyRotation_ = toDegrees(body_.GetAngle());
}

void Body::moveObject() {
    if (const Point position = toUnits(body_.GetPosition()); position != bodyPosition_) {
        objectPosition_ = bodyPosition_ = position;
        object_->setPosition(position);
    }
    if (const double rotation = toDegrees(body_.GetAngle()); rotation != bodyRotation_)
        object_->rotation = objectRotation_ = bodyRotation_ = rotation;
}

} // namespace engine
