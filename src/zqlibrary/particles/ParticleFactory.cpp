/*
 * Builds a particle from its type in a fixed sequence: display object, place, look, motion and, if
 * asked for, a tap listener and a physics body. Each step reads what earlier ones set, so they
 * can't be swapped freely: the motion may depend on the place, and the body takes over the speed.
 * All chance comes from the engine's one random generator. Values per second in the type become
 * values per millisecond in the particle.
 */
#include "zqlibrary/particles/ParticleFactory.h"

#include "engine/Engine.h"
#include "engine/display/Text.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/particles/Emitter.h"

namespace zq {

using engine::Drawable;

namespace {

constexpr double kMillisPerSecond = 1000;

bool showsText(const ParticleType& type) {
    return type.text && !type.ImageSheet;
}

} // namespace

// A negative amount works as well and gives a value between it and zero.
double ParticleFactory::upTo(double amount) {
    return engine_.runtime.random.uniform() * amount;
}

// The list must not be empty, which both callers check first. Three entries give an index from 0
// to 2.
template <class T>
const T& ParticleFactory::anyOf(const std::vector<T>& choices) {
    return choices[engine_.runtime.random.between(0, static_cast<int>(choices.size()) - 1)];
}

std::optional<Particle> ParticleFactory::make(const Emitter& emitter,
                                              const std::shared_ptr<const NamedParticleType>& type,
                                              Millis now, double gravity) {
    auto made = makeObject(*type);
    Group* const parent = emitter.group() ? emitter.group()->parent() : nullptr;
    // Without a parent, the object just made is dropped with its pointer and nothing reaches the
    // display.
    if (!made || !parent)
        return std::nullopt;

    Drawable& object = parent->insert(std::move(made));
    // Drawn once and used for both offset and motion, so that a line-shaped birth place lies
    // across the same angle the particle sets out from.
    const EmissionPoint origin = emitter.drawEmissionPoint(engine_.runtime.random);
    const Point offset = drawOffset(*type, origin.angle) + Point{type->xOffset, type->yOffset};
    object.setPosition(origin.position + offset * emitter.scale);

    // The object sits beside the emitter's group, not in it, so the group's alpha and the
    // emitter's scale don't reach it by themselves. They are copied here, as they stand at birth.
    Particle particle{.object = object,
                      .PType = type,
                      .last = object.position(),
                      .emitterAlpha = emitter.group()->alpha,
                      .emitterScale = emitter.scale,
                      .startTime = now,
                      .killTime = now + type->lifeTime,
                      .fadeOutTime = now + type->fadeOutDelay,
                      .scaleOutTime = now + type->scaleOutDelay,
                      .takesColor = !showsText(*type),
                      .reportsDeath = emitter.killListener.isConnected(),
                      .emitterName = emitter.name};
    drawLook(particle);
    drawMotion(particle, origin, gravity);
    if (type->TapListener)
        object.addEventListener(engine::kTapEvent, object, type->TapListener);
    // Comes last because the body starts with the speed that drawMotion() has set.
    if (type->PhysicsMaterial)
        addBody(particle);
    return particle;
}

std::unique_ptr<Drawable> ParticleFactory::makeObject(const ParticleType& type) {
    Display& display = engine_.display;
    std::unique_ptr<Drawable> object;
    if (type.ImageSheet) {
        object = makeSheetObject(type);
    } else if (type.text) {
        object = std::make_unique<engine::Text>(
            display, engine::TextOptions{
                         .text = *type.text, .font = {type.font, type.fontSize}, .color = type.textColor});
    } else if (type.SpriteSet) {
        // Returns at once, so a legacy sprite does not get the type's reference point.
        return makeLegacySprite(type);
    } else if (auto picture = type.imagePath.empty() ? nullptr : display.findPicture(anyOf(type.imagePath))) {
        object = std::make_unique<engine::Image>(display, std::move(picture),
                                                 Size{type.imageWidth, type.imageHeight});
    }
    if (object)
        object->setReference({type.xReference, type.yReference});
    return object;
}

std::unique_ptr<Drawable> ParticleFactory::makeSheetObject(const ParticleType& type) {
    if (!type.AnimationInfo.empty()) {
        auto sprite = images_.newSprite(type.ImageSheet, type.AnimationInfo);
        sprite->play();
        return sprite;
    }
    // A single frame needs both the list to draw from and the sheet's description; lacking either,
    // no particle is born.
    if (type.frames.empty() || !type.SheetInfo)
        return nullptr;
    // A frame is a name or a number, and the generic lambda passes each on in its own type.
    return std::visit(
        [&](const auto& frame) {
            return images_.imageFromImageSheet(type.ImageSheet, *type.SheetInfo, frame);
        },
        anyOf(type.frames));
}

std::unique_ptr<Drawable> ParticleFactory::makeLegacySprite(const ParticleType& type) {
    // The notice appears at each attempted birth, and the null result makes make() return nothing.
    if (!spriteAPI) {
        const engine::Console& console = engine_.runtime.console;
        const std::string rule(56, '-');
        console.print(rule);
        console.print("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        console.print(rule);
        return nullptr;
    }
    auto sprite = spriteAPI->newSprite(*type.SpriteSet);
    if (sprite) {
        sprite->prepare(type.animSequence);
        sprite->play();
    }
    return sprite;
}

Point ParticleFactory::drawOffset(const ParticleType& type, double angle) {
    const double radius = type.emissionRadius;
    switch (type.emissionShape) {
    case EmissionShape::line:
        // For a radius of 10 and an angle of 0 this lies between 10 units left and 10 right of the
        // point.
        return unitVector(angle + 90) * (upTo(2 * radius) - radius);
    case EmissionShape::ring:
        return unitVector(upTo(360)) * radius;
    case EmissionShape::disc: {
        // A statement of its own fixes the order of the two draws; within one expression the
        // compiler may evaluate either first.
        const double distance = upTo(radius);
        return unitVector(upTo(360)) * distance;
    }
    case EmissionShape::point:
        break;
    }
    return {};
}

void ParticleFactory::drawLook(Particle& particle) {
    const ParticleType& type = *particle.PType;
    particle.object->blendMode = type.blendMode;
    if (particle.takesColor)
        particle.object->fillColor = type.colorStart;
    // May start outside the bounds drawn below; fade() brings it within them at the first update.
    particle.alfa = type.alphaStart + upTo(type.alphaVariation);
    particle.alphaMax = type.alphaMax + upTo(type.alphaMaxVariation);
    particle.alphaMin = type.alphaMin + upTo(type.alphaMinVariation);
    particle.scale = type.scaleStart + upTo(type.scaleVariation);
}

void ParticleFactory::drawMotion(Particle& particle, const EmissionPoint& origin, double gravity) {
    const ParticleType& type = *particle.PType;
    DisplayObject& object = *particle.object;
    double direction = origin.angle;
    if (type.faceEmitter) {
        // The result points back at the origin: 10 units to the right of it, atan2 gives 0 and the
        // direction becomes -90, which is left.
        const Point away = object.position() - origin.position;
        direction = object.rotation = engine::toDegrees(std::atan2(away.y, away.x)) - 90;
    } else {
        object.rotation = type.rotationStart + std::ceil(upTo(type.rotationVariation)) +
                          (type.useEmitterRotation ? origin.angle : 0);
    }
    // Random turns start from the picture's rotation and not from the direction of flight, so the
    // first one also swings the speed round to it.
    particle.nextRandomDir = particle.currRandomDir = object.rotation;

    const Point way = unitVector(direction + type.directionStart + upTo(type.directionVariation));
    // Each axis draws its own velocity, so with a variation the path may stray from `way`. A
    // velocity of 200 becomes 0.2 units a millisecond.
    particle.speed.x = way.x * (type.velocityStart + upTo(type.velocityVariation)) / kMillisPerSecond;
    particle.speed.y = way.y * (type.velocityStart + upTo(type.velocityVariation)) / kMillisPerSecond;
    // A weight of 1 under a gravity of 0.98 adds 0.00098 each millisecond, which makes 980 units a
    // second squared.
    particle.weight = (type.weight + upTo(type.weightVariation)) / kMillisPerSecond * gravity;
}

// The type must have a PhysicsMaterial, as it is dereferenced unchecked; make() sees to that.
void ParticleFactory::addBody(Particle& particle) {
    const ParticleType& type = *particle.PType;
    engine::BodyOptions options = type.PhysicsProperties.value_or(engine::BodyOptions());
    options.fixtures = {*type.PhysicsMaterial};
    particle.body = engine_.physics.addBody(*particle.object, options);
    // Bodies take speeds per second, so this undoes the division in drawMotion().
    particle.body->setLinearVelocity(particle.speed * kMillisPerSecond);
    particle.body->setAngularVelocity(type.rotationChange);
}

} // namespace zq
