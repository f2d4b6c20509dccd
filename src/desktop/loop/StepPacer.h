#pragma once

#include "engine/runtime/Time.h"

#include <algorithm>

namespace desktop {

/// Turns the real time that passes between frames into steps, so that the game keeps its speed at any frame
/// rate. What a long stall would cost beyond a few steps is forgotten.
class StepPacer {
public:
    static constexpr int kMaxStepsPerFrame = 5;

    /// The number of steps that fall due when this much more time has passed.
    int advance(engine::Millis elapsed) {
        owed_ = std::min(owed_ + elapsed, engine::kStepTime * kMaxStepsPerFrame);
        const int steps = static_cast<int>((owed_ + engine::kTimeTolerance) / engine::kStepTime);
        owed_ -= engine::kStepTime * steps;
        return steps;
    }

    engine::Millis untilNextStep() const { return engine::kStepTime - owed_; }

private:
    engine::Millis owed_{0};
};

} // namespace desktop
