#pragma once

#include "zqlibrary/particles/Particle.h"

#include <functional>
#include <queue>
#include <vector>

namespace zq {

/// The live particles, in slots that count from 1. A birth takes the lowest free one, which keeps the walk up
/// to the high-water mark short. Only add() moves particles in memory.
class ParticleSlots {
public:
    void add(Particle particle);
    /// Null for a free slot. The particle's object may have been removed from outside.
    Particle* at(int slot) {
        return slot >= 1 && slot <= highWaterMark_ && slots_[slot - 1].PType ? &slots_[slot - 1] : nullptr;
    }
    /// Takes the particle off the display too. A free slot is left alone.
    void remove(int slot);
    void clear();

    /// No particle lives above it.
    int highWaterMark() const { return highWaterMark_; }
    /// Brings it down to the highest particle, but not below 1.
    void lowerHighWaterMark();

private:
    std::vector<Particle> slots_; ///< a free one has no type
    std::priority_queue<int, std::vector<int>, std::greater<>> free_;
    int highWaterMark_ = 0;
};

} // namespace zq
