#pragma once

#include <chrono>

namespace engine {

/// Lets every module write `500ms`.
using namespace std::chrono_literals;

/// A length of time, or a reading of the steps' clock, which counts from the start of the run.
using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// A reading of the calendar clock, which also runs while the program does not.
using WallTime = std::chrono::system_clock::time_point;

inline constexpr int kStepsPerSecond = 60;
inline constexpr Millis kStepTime{1000.0 / kStepsPerSecond};

/// Times closer than this count as equal, so that rounding never makes a 500 ms wait last 31 steps.
inline constexpr Millis kTimeTolerance{1e-6};

} // namespace engine
