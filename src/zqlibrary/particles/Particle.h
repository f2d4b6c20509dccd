#pragma once

#include "engine/display/Drawable.h"
#include "engine/runtime/Random.h"
#include "zqlibrary/particles/ParticleType.h"

namespace zq {

class FXField;

/// One update of the system, on the particle clock.
struct ParticleFrame {
    Millis now;
    Millis dt; ///< with the time scale applied
    engine::Random& random;

    bool hasReached(Millis time) const { return now >= time - engine::kTimeTolerance; }
    bool hasPassed(Millis time) const { return now > time + engine::kTimeTolerance; }
    double seconds() const { return dt.count() * 0.001; }
};

/// The unit vector of a direction in degrees clockwise from straight up.
Point unitVector(double direction);

/// A live particle: its display object, which its emitter's parent owns, and what was drawn for it at birth.
struct Particle {
    Handle<engine::Drawable> object; ///< null once the particle is deleted, or removed from outside
    Handle<engine::Body> body;       ///< of a physics particle
    std::shared_ptr<const NamedParticleType> PType;

    Point speed;       ///< units a millisecond, before the emitter's scale
    Point last;        ///< the position before the latest move
    double weight = 0; ///< added to the downward speed each millisecond
    double alfa = 1;   ///< before the emitter's alpha
    double alphaMax = 1;
    double alphaMin = 0;
    double scale = 1; ///< before the emitter's scale
    double emitterAlpha = 1;
    double emitterScale = 1;

    Millis startTime{0};
    Millis killTime{0};
    Millis fadeOutTime{0};
    Millis scaleOutTime{0};

    Millis lastRandomMotion{-1000};
    double nextRandomDir = 0;
    double currRandomDir = 0;

    bool takesColor = true;
    bool reportsDeath = false;   ///< its emitter had a kill listener
    Handle<FXField> currFXField; ///< the field with a listener that it was last seen in
    std::string emitterName;

    // The parts of a step, in order. Fields act between fade() and recolor().
    void move(const ParticleFrame& frame);
    void fade(const ParticleFrame& frame);
    void recolor(const ParticleFrame& frame);
    void meetScreenEdges(const ParticleFrame& frame, Size screen);
};

struct ParticleKilledEvent {
    Point position; ///< in the particle's group
    double rotation;
    double alpha;
    double scale;
    Point speed; ///< units a millisecond
    std::string typeName;
    int particleIndex; ///< its slot
    std::string emitterName;
};
/// For each particle that dies, if its emitter had a kill listener at its birth. Every listener hears them
/// all.
inline constexpr engine::Event<void(const ParticleKilledEvent&)> kParticleKilledEvent{"particleKilled"};

} // namespace zq
