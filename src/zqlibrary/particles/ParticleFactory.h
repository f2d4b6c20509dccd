#pragma once

#include "zqlibrary/particles/LegacySprites.h"
#include "zqlibrary/particles/Particle.h"

#include <optional>

namespace engine {
class Engine;
}

namespace zq {

class Emitter;
class Images;
struct EmissionPoint;

/// The birth of a particle: its display object, its place and everything that chance decides for it.
class ParticleFactory {
public:
    ParticleFactory(engine::Engine& engine, Images& images) : engine_(engine), images_(images) {}

    Handle<LegacySpriteAPI> spriteAPI;

    /// Puts the object in front in the emitter's parent. Nothing when the type yields no picture, or the
    /// emitter has no parent.
    std::optional<Particle> make(const Emitter& emitter, const std::shared_ptr<const NamedParticleType>& type,
                                 Millis now, double gravity);

private:
    std::unique_ptr<engine::Drawable> makeObject(const ParticleType& type);
    std::unique_ptr<engine::Drawable> makeSheetObject(const ParticleType& type);
    std::unique_ptr<engine::Drawable> makeLegacySprite(const ParticleType& type);
    Point drawOffset(const ParticleType& type, double angle);
    void drawLook(Particle& particle);
    void drawMotion(Particle& particle, const EmissionPoint& origin, double gravity);
    void addBody(Particle& particle);

    /// A random share of the amount.
    double upTo(double amount);
    template <class T>
    const T& anyOf(const std::vector<T>& choices);

    engine::Engine& engine_;
    Images& images_;
};

} // namespace zq
