/*
 * Carries one live particle through a frame: move() shifts, turns and scales it, fade() sets its
 * opacity, recolor() its tint, and meetScreenEdges() bounces it or ends its life. The steps share
 * the fields of Particle, so their order matters: move() records `last`, and the edge step uses it
 * to put a bounced particle back. Nothing here deletes a particle; one that is finished has its
 * `killTime` set to the present.
 */
#include "zqlibrary/particles/Particle.h"

#include "engine/display/Group.h"

#include <algorithm>

namespace zq {
namespace {

constexpr double kSmallestScale = 0.001;
// With 40 degrees left, the first frame turns 5 and the next 4.375, so the heading eases in and
// never overshoots.
constexpr double kSmoothTurnShare = 1.0 / 8; ///< of what is left of a turn, each frame

/// A random turn, whenever the type's interval has passed.
std::optional<double> dueTurn(Particle& particle, const ParticleFrame& frame) {
    const ParticleType& type = *particle.PType;
    if (type.randomMotionMode == RandomMotion::none ||
        !frame.hasPassed(particle.lastRandomMotion + type.randomMotionInterval))
        return std::nullopt;
    // The interval restarts from now, so a long frame brings one turn however many intervals it
    // spans.
    particle.lastRandomMotion = frame.now;
    // Subtracting 0.5 centres the draw on zero: with an amount of 90, a draw of 0.9 gives 36
    // degrees and one of 0.1 gives -36.
    return (frame.random.uniform() - 0.5) * type.randomMotionAmount;
}

Point turned(Point velocity, double direction) {
    return unitVector(direction) * velocity.length();
}

void wander(Particle& particle, const ParticleFrame& frame) {
    const std::optional<double> turn = dueTurn(particle, frame);
    // Smooth motion has to run each frame, also without a new turn, because the heading is still
    // closing in on its target.
    if (particle.PType->randomMotionMode == RandomMotion::smooth) {
        if (turn)
            particle.nextRandomDir = particle.currRandomDir + *turn;
        particle.currRandomDir += (particle.nextRandomDir - particle.currRandomDir) * kSmoothTurnShare;
        particle.speed = turned(particle.speed, particle.currRandomDir);
    } else if (turn) {
        particle.nextRandomDir += *turn;
        particle.speed = turned(particle.speed, particle.nextRandomDir);
    }
}

void grow(Particle& particle, const ParticleFrame& frame) {
    const ParticleType& type = *particle.PType;
    const bool isScalingOut = type.scaleOutSpeed != 0 && frame.hasReached(particle.scaleOutTime);
    particle.scale += frame.seconds() * (isScalingOut ? type.scaleOutSpeed : type.scaleInSpeed);
    if (isScalingOut && particle.scale < kSmallestScale) {
        // Held above zero before setScale() sees it, so a shrinking particle does not turn inside
        // out in its last frame.
        particle.scale = kSmallestScale;
        particle.killTime = frame.now;
    }
    if (type.scaleMax > 0)
        particle.scale = std::min(particle.scale, type.scaleMax);
    particle.object->setScale(particle.emitterScale * particle.scale);
}

} // namespace

// The y axis points down, hence the minus: 0 gives (0, -1) and 90 gives (1, 0).
Point unitVector(double direction) {
    const double angle = engine::toRadians(direction);
    return {std::sin(angle), -std::cos(angle)};
}

void Particle::move(const ParticleFrame& frame) {
    // The physics body places its own object, so only the random turn applies here; speed, weight
    // and scaling are passed over.
    if (body) {
        if (const std::optional<double> turn = dueTurn(*this, frame)) {
            nextRandomDir += *turn;
            body->setLinearVelocity(turned(body->linearVelocity(), nextRandomDir));
        }
        return;
    }

    DisplayObject& shown = *object;
    // Taken before the translation, since both the orientation below and a bounce need the place
    // it came from.
    last = shown.position();
    shown.translate(speed * (frame.dt.count() * emitterScale));
    speed = speed * (1 + frame.seconds() * PType->velocityChange);
    wander(*this, frame);
    speed.y += frame.dt.count() * weight;
    grow(*this, frame);
    if (PType->autoOrientation)
        shown.rotation = engine::toDegrees(std::atan2(last.y - shown.y, last.x - shown.x)) - 90;
    else
        shown.rotation += frame.seconds() * PType->rotationChange;
}

void Particle::fade(const ParticleFrame& frame) {
    const bool isFadingOut = PType->fadeOutSpeed != 0 && frame.hasReached(fadeOutTime);
    alfa += frame.seconds() * (isFadingOut ? PType->fadeOutSpeed : PType->fadeInSpeed);
    // Tested before the bounds are applied, as they would lift a negative value and hide that the
    // fade is over. The speed is added, so fading out takes a negative one.
    if (isFadingOut && alfa < 0) {
        alfa = 0;
        killTime = frame.now;
    }
    // Where the bounds cross, `alphaMin` wins because it is applied last; std::clamp would be
    // undefined there.
    alfa = std::max(std::min(alfa, alphaMax), alphaMin); // the bounds are drawn apart and may cross
    object->alpha = emitterAlpha * alfa;
}

void Particle::recolor(const ParticleFrame& frame) {
    const ColorChange& change = PType->colorChange;
    if (!takesColor || change == ColorChange())
        return;
    const auto shift = [&](double& channel, double rate) {
        channel = std::clamp(channel + rate * frame.seconds(), 0.0, 255.0);
    };
    Color& color = object->fillColor;
    shift(color.r, change.r);
    shift(color.g, change.g);
    shift(color.b, change.b);
}

void Particle::meetScreenEdges(const ParticleFrame& frame, Size screen) {
    const ParticleType& type = *PType;
    if (!type.killOutsideScreen && !type.bounceX && !type.bounceY)
        return;
    Point position = object->position();
    const auto leave = [&](double Point::*axis, bool bounces) {
        // A body does not move by `speed`, so reversing that would do nothing; it can only be
        // killed here.
        if (bounces && !body) {
            speed.*axis *= -type.bounciness;
            position.*axis = last.*axis;
            object->setPosition(position);
        } else if (type.killOutsideScreen) {
            killTime = frame.now;
        }
    };
    // The edges are compared in screen coordinates, while the bounce works on the position within
    // the parent.
    const Point onScreen = object->parent() ? object->parent()->localToContent(position) : position;
    if (onScreen.x < 0 || onScreen.x > screen.width)
        leave(&Point::x, type.bounceX);
    else if (onScreen.y < 0 || onScreen.y > screen.height)
        leave(&Point::y, type.bounceY);
}

} // namespace zq
