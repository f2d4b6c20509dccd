#pragma once

#include "engine/audio/Audio.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "zqlibrary/particles/EmitterOptions.h"
#include "zqlibrary/particles/Particle.h"

namespace zq {

/// Where and which way one particle starts, in the coordinates of the emitter's parent.
struct EmissionPoint {
    Point position;
    double angle;
};

/// How one type is emitted by one emitter.
struct Emission {
    std::shared_ptr<const NamedParticleType> type;
    double particlesPerSecond;
    Millis duration;
    Millis delay;
    bool active = false;
    double particlesToEmit = 0; ///< what is left of a particle waits here for the next frame
};

struct EmitterSound {
    engine::SoundHandle sound;
    engine::PlayOptions properties;
    Millis delay{0};
    bool autoStop = false;
};

/// A source of particles, as the system keeps it. Its place is a display group that the caller moves about
/// and may remove with its parent; an emitter that has lost its group emits nothing, and keeps its name until
/// it is deleted.
class Emitter {
public:
    Emitter(Display& display, std::string name, const EmitterOptions& options, Color arrowColor);

    const std::string name;
    const bool loop;
    const bool autoDestroy;
    double scale = 1;
    std::vector<Emission> emissions; ///< in the order of attachment
    EmitterSound sound;
    engine::Connection killListener;

    Group* group() const { return group_.get(); }
    void setArrowColor(Color color);
    void setTarget(DisplayObject* target, const FollowOptions& options);
    /// Both say whether it had a shape.
    bool setShape(CustomEmissionShape shape);
    bool removeShape() { return setShape({}); }

    Emission* emissionOf(std::string_view typeName);
    /// Takes off the type and says how many went: one or none.
    std::size_t detach(std::string_view typeName);

    bool isActive() const { return isActive_; }
    bool isOneShot() const { return isOneShot_; }
    bool hasFinished() const;
    void start(Millis now, bool oneShot);
    void stop(engine::Audio& audio);

    // The parts of a running emitter's step, in order.
    void followTarget();
    void playSoundWhenDue(engine::Audio& audio, const ParticleFrame& frame);
    /// How many particles of that emission are born in this frame.
    int takeDueParticles(Emission& emission, const ParticleFrame& frame) const;
    EmissionPoint drawEmissionPoint(engine::Random& random) const;

private:
    Handle<Group> group_;
    Handle<engine::Line> arrow_;
    Handle<DisplayObject> target_;
    FollowOptions follow_;
    CustomEmissionShape shape_;
    std::vector<Point> corners_; ///< of the shape, in the group's coordinates
    Handle<engine::Line> shapeLines_;
    Millis startTime_{0};
    int soundChannel_ = 0;
    bool isActive_ = false;
    bool isOneShot_ = false;
};

} // namespace zq
