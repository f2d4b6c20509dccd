/*
 * Hands out emitters under numbered names and remembers those names, so that one call can later
 * clear, stop and delete each of them, newest first.
 */
#include "game/Particles/Emitters.h"

#include "zqlibrary/particles/ZQParticles.h"

namespace game {

NamedEmitter Emitters::newEmitter(const Flow& flow) {
    // The count is not reset by deleteEmitters, so after two emitters and a clean-up the next name
    // still ends in 3.
    const std::string& name = names_.emplace_back(namePrefix_ + std::to_string(++currentCount_));
    particles_.CreateEmitter(name, {.x = position_.x, .y = position_.y, .loop = flow.loop});
    particles_.AttachParticleType(name, flow.particleType, flow.particlesPerSecond, flow.duration, 0ms);
    return {*particles_.GetEmitter(name), name};
}

void Emitters::startEmitter(const std::string& name, bool oneShot) {
    particles_.StartEmitter(name, oneShot);
}

void Emitters::stopEmitter(const std::string& name) {
    particles_.StopEmitter(name);
}

void Emitters::deleteEmitters() {
    for (; !names_.empty(); names_.pop_back()) {
        particles_.ClearParticles(names_.back());
        particles_.StopEmitter(names_.back());
        particles_.DeleteEmitter(names_.back());
    }
}

} // namespace game
