#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/particles/Particle.h"

namespace zq {

enum class FXMode {
    attract,
    repel,
    kill,
    push, ///< speeds particles up in the field's direction
    steer ///< sends them that way at `strength` units a second
};

struct FXFieldOptions {
    FXMode mode = FXMode::attract;
    double x = 0;
    double y = 0;
    double strength = 1;
    double radius = 1;
    bool visible = false; ///< shows the outline
    int fxID = 0;         ///< it acts only on types with the same one
};

enum class FXPhase { enter, leave };

struct FXFieldEvent {
    std::string name; ///< the field's
    FXPhase phase;
    zq::FXField& FXField;
    DisplayObject& Particle;
    std::string particleType;
};

/// A round area that acts on the particles in it. Its `rotation` is its direction. Its position is compared
/// with theirs as it stands, so it belongs in a group that lies like the emitter's parent.
class FXField : public Group {
public:
    using Listener = std::function<void(const FXFieldEvent&)>;

    FXField(Display& display, std::string name, const FXFieldOptions& options, Color outline);

    const std::string name;
    FXMode mode;
    double strength;
    double radius;
    int fxID;
    bool enabled = true;

    /// Earlier listeners stay, but the field reports only for as long as it has the latest.
    void addListener(const Owner& owner, Listener listener);
    void removeListener() { latestListener_.disconnect(); }

    /// Its listeners may delete the particle or the field.
    void affect(Particle& particle, const ParticleFrame& frame);

private:
    void drawArrow(Color color);
    void report(FXPhase phase, const Particle& particle);
    void actOnBody(engine::Body& body, Point fromCenter) const;
    Point changedSpeed(const Particle& particle, Point fromCenter) const;
    double strengthAt(Point fromCenter) const;

    engine::Signal<void(const FXFieldEvent&)> listeners_;
    engine::Connection latestListener_;
};

} // namespace zq
