#pragma once

#include <vector>

namespace support {

class Rig;

/// Hears what the engine plays from its construction on. It must outlive the rig's steps.
class Ear {
public:
    explicit Ear(Rig& rig);

    /// Runs that many steps and gives their mix, left side only.
    std::vector<float> record(int steps);
    /// The greatest amplitude of the next steps, after one in which a change of volume settles.
    float peak(int steps = 1);

private:
    Rig& rig_;
    std::vector<float> heard_;
};

} // namespace support
