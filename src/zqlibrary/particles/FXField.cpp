/*
 * Changes the motion of particles inside a circle and reports those that enter or leave it. For
 * each particle and frame, affect checks fxID and distance, reports a crossing, and then either
 * applies the mode to the physics body or computes a new speed and places the object itself. Both
 * ways weaken with distance through strengthAt, except where a mode ignores it. Listeners run in
 * the middle of affect and may remove the particle or the field.
 */
#include "zqlibrary/particles/FXField.h"

#include "engine/display/Shapes.h"
#include "zqlibrary/core/ZQMath.h"

namespace zq {
namespace {

constexpr double kCalmRadius = 16;      ///< around an attracting centre, where nothing is pulled
constexpr double kForcePerSpeed = 1500; ///< turns a force on a body into a change of speed for the others

} // namespace

FXField::FXField(Display& display, std::string fieldName, const FXFieldOptions& options, Color outline)
    : Group(display),
      name(std::move(fieldName)),
      mode(options.mode),
      strength(options.strength),
      radius(options.radius),
      fxID(options.fxID) {
    setPosition({options.x, options.y});
    isVisible = options.visible;

    auto& circle = add<engine::Circle>(display, Point(), radius);
    circle.fillColor = engine::kTransparent;
    circle.strokeColor = outline;
    circle.strokeWidth = 1;
    // Only these two modes act along the field's rotation, so only they show a direction.
    if (mode == FXMode::push || mode == FXMode::steer)
        drawArrow(outline);
}

void FXField::drawArrow(Color color) {
    // Corners are fractions of the radius: at radius 100 the tip lies at (0, -100), on the
    // circle's edge.
    auto& arrow = add<engine::Line>(display(), Point{-0.1, 0} * radius, Point{-0.1, -0.5} * radius);
    for (const Point corner : {Point{-0.5, -0.5}, {0, -1}, {0.5, -0.5}, {0.1, -0.5}, {0.1, 0}, {-0.1, 0}})
        arrow.append(corner * radius);
    arrow.fillColor = color;
}

void FXField::addListener(const Owner& owner, Listener listener) {
    if (listener)
        latestListener_ = listeners_.connect(owner, std::move(listener));
}

void FXField::affect(Particle& particle, const ParticleFrame& frame) {
    if (!enabled || fxID != particle.PType->fxID)
        return;
    // The two positions are subtracted directly, so field and particles must share one coordinate
    // space.
    const Point fromCenter = particle.object->position() - position();
    const bool isReporting = latestListener_.isConnected();
    if (fromCenter.length() > radius) {
        if (isReporting && particle.currFXField.get() == this) {
            particle.currFXField = nullptr;
            report(FXPhase::leave, particle);
        }
        return;
    }

    if (isReporting && !std::exchange(particle.currFXField, this)) {
        report(FXPhase::enter, particle);
        // The listener may have removed either of them, and the code below uses both.
        if (!particle.object || !isAlive())
            return;
    }
    if (mode == FXMode::kill)
        particle.killTime = frame.now;
    if (particle.body) {
        actOnBody(*particle.body, fromCenter);
    } else {
        particle.speed = changedSpeed(particle, fromCenter);
        // Starts from `last` rather than the current position, so the changed speed covers the
        // whole frame. Speeds are per millisecond: 0.2 over 16 ms moves 3.2.
        particle.object->setPosition(particle.last + particle.speed * frame.dt.count());
    }
}

void FXField::report(FXPhase phase, const Particle& particle) {
    listeners_.emit({name, phase, *this, *particle.object, particle.PType->name});
}

void FXField::actOnBody(engine::Body& body, Point fromCenter) const {
    const auto applyAlong = [&](Point way) {
        // `way` keeps its length for attract and repel. With radius 100 and strength 10, a body 50
        // away gets 50 * 5 = 250, and one 25 away gets 25 * 7.5 = 187.5.
        body.applyForce(way * strengthAt(fromCenter), position() + fromCenter);
    };
    switch (mode) {
    case FXMode::attract:
        if (fromCenter.length() > kCalmRadius)
            applyAlong(-fromCenter);
        break;
    case FXMode::repel:
        applyAlong(fromCenter);
        break;
    case FXMode::push:
        applyAlong(unitVector(rotation));
        break;
    case FXMode::steer:
        // Replaces the velocity outright, whatever the distance from the centre.
        body.setLinearVelocity(unitVector(rotation) * strength);
        break;
    case FXMode::kill:
        break;
    }
}

Point FXField::changedSpeed(const Particle& particle, Point fromCenter) const {
    const Point speed = particle.speed;
    const double share = strengthAt(fromCenter) / kForcePerSpeed;
    switch (mode) {
    case FXMode::attract:
        return fromCenter.length() > kCalmRadius ? speed - fromCenter * share : speed;
    case FXMode::repel:
        normalizeVector(fromCenter);
        // Strength plays no part here. With an outward direction of (0.6, 0.8), a speed of (-1,
        // 0.5) and bounciness 1, the result is (0.6, 0.4).
        return Point{fromCenter.x * std::abs(speed.x), fromCenter.y * std::abs(speed.y)} *
               particle.PType->bounciness;
    case FXMode::push:
        // Moves the speed towards a unit vector by `share`: at 0.5 it goes half of the way, at 1
        // it takes that vector.
        return speed + (unitVector(rotation) - speed) * share;
    case FXMode::steer:
        // Strength counts per second here and speed per millisecond, hence the division.
        return unitVector(rotation) * strength / 1000;
    case FXMode::kill:
        break;
    }
    return speed;
}

/// Full at the centre and nothing at the edge.
double FXField::strengthAt(Point fromCenter) const {
    // A zero radius would divide by zero, so the full strength applies. At radius 100 and distance
    // 25, three quarters of it remain.
    return radius > 0 ? (1 - fromCenter.length() / radius) * strength : strength;
}

} // namespace zq
