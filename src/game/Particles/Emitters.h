#pragma once

#include "game/Constants.h"

#include <string>
#include <vector>

namespace zq {
class ZQParticles;
}

namespace game {

struct NamedEmitter {
    Group& group; ///< its particles are born into the group's parent
    std::string name;
};

/// The emitters of one effect. It numbers them, never using a name twice, and can delete them all.
class Emitters {
public:
    void startEmitter(const std::string& name, bool oneShot = false);
    void stopEmitter(const std::string& name);
    /// With their particles.
    void deleteEmitters();

protected:
    struct Flow {
        std::string particleType;
        double particlesPerSecond;
        Millis duration;
        bool loop;
    };

    Emitters(zq::ZQParticles& particles, std::string namePrefix, Point position)
        : particles_(particles), namePrefix_(std::move(namePrefix)), position_(position) {}

    NamedEmitter newEmitter(const Flow& flow);

private:
    zq::ZQParticles& particles_;
    std::string namePrefix_;
    Point position_;
    int currentCount_ = 0;
    std::vector<std::string> names_;
};

} // namespace game
