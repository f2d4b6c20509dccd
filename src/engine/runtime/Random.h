#pragma once

#include <cstdint>

namespace engine {

/// The program's one source of chance. It gives the same numbers for the same seed with every compiler and
/// standard library, which the standard distributions do not promise.
class Random {
public:
    void seed(std::uint64_t value) { state_ = value; }

    /// Uniform in [0, 1).
    double uniform();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

private:
    std::uint64_t state_ = 0;
};

} // namespace engine
