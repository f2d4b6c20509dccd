/*
 * Draws numbers from a 64-bit state that moves on with each call.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/Error.h"

#include <fmt/core.h>

namespace engine {

double Random::uniform() {
    // SplitMix64: neighbouring seeds give unrelated runs.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // The top 53 bits fill a double exactly, so the result stays below 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    if (low > high)
        throw Error(fmt::format("Random: the interval [{}, {}] is empty", low, high));
    // Subtracting as doubles avoids int overflow over wide intervals.
    const double count = static_cast<double>(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(uniform() * count));
}

} // namespace engine
