/*
 * Collects the left channel through an audio listener, which fills one buffer while the rig steps.
 */
#include "support/Ear.h"

#include "support/Rig.h"

#include <algorithm>
#include <cmath>

namespace support {

Ear::Ear(Rig& rig) : rig_(rig) {
    rig.engine().audio.listen([this](std::span<const float> samples) {
        // Left and right samples alternate, so indices 0, 2, 4 are the left ones.
        for (std::size_t i = 0; i < samples.size(); i += 2)
            heard_.push_back(samples[i]);
    });
}

std::vector<float> Ear::record(int steps) {
    heard_.clear();
    rig_.step(steps);
    return heard_;
}

float Ear::peak(int steps) {
    rig_.step();
    float peak = 0;
    for (const float sample : record(steps))
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace support
