/*
 * Stores particles in numbered slots and reuses freed numbers before the vector grows.
 */
#include "zqlibrary/particles/ParticleSlots.h"

#include <algorithm>

namespace zq {

void ParticleSlots::add(Particle particle) {
    if (free_.empty()) {
        slots_.emplace_back();
        free_.push(static_cast<int>(slots_.size()));
    }
    const int slot = free_.top();
    free_.pop();
    slots_[slot - 1] = std::move(particle);
    highWaterMark_ = std::max(highWaterMark_, slot);
}

void ParticleSlots::remove(int slot) {
    Particle* const particle = at(slot);
    if (!particle)
        return;
    // The slot is emptied and freed before the object leaves the display, so anything that runs
    // during the removal already finds it free.
    DisplayObject* const object = std::exchange(*particle, {}).object.get();
    free_.push(slot);
    if (object)
        object->removeSelf();
}

void ParticleSlots::clear() {
    for (int slot = 1; slot <= highWaterMark_; ++slot)
        remove(slot);
    highWaterMark_ = 0;
}

void ParticleSlots::lowerHighWaterMark() {
    while (highWaterMark_ > 1 && !at(highWaterMark_))
        --highWaterMark_;
}

} // namespace zq
