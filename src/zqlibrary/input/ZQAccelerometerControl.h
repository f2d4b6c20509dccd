#pragma once

#include "engine/runtime/Events.h"
#include "zqlibrary/input/SteeringControl.h"

#include <optional>
#include <vector>

namespace engine {
class Engine;
class System;
} // namespace engine

namespace zq {

struct AccelerometerControlOptions {
    std::optional<double> xMin, xMax, yMin, yMax; ///< the range of the position; by default the screen
    double xAcceleration = 1, yAcceleration = 1;  ///< the gain of each axis
    double xGravityMin = -0.5, xGravityMax = 0.5; ///< the limits of the tilt, after the gain
    double yGravityMin = -0.5, yGravityMax = 0.5;
    double xGravityScale = 2, yGravityScale = 2; ///< a tilt of 1 / scale reaches the end of the range
    double frequency = 10;                       ///< readings a second
    /// Those that the control follows. The first stands in while the device starts out in none of them.
    std::vector<engine::Orientation> suportedOrientations{engine::Orientation::portrait,
                                                          engine::Orientation::portraitUpsideDown};
};

/// The two parts of a reading, along the screen's axes.
struct Tilt {
    Point gravity;
    Point instant;
};

/// The reading, with its x and y parts mapped to the screen, calibrated and scaled, and its gravity clamped.
struct AccelerometerControlEvent : engine::AccelerometerEvent {
    double x = 0, y = 0;                         ///< the position
    double xGravityTotal = 0, yGravityTotal = 0; ///< the sums of all instant parts so far
};
/// On the bus.
inline constexpr engine::Event<void(const AccelerometerControlEvent&)> kAccelerometerControlEvent{
    "accelerometerControl"};

/// Steers by the tilt of the device: level is the middle of a rectangle.
class ZQAccelerometerControl : public SteeringControl {
public:
    ZQAccelerometerControl(engine::Engine& engine, engine::System& system,
                           AccelerometerControlOptions options = {});

    const AccelerometerControlOptions& options() const { return options_; }
    const Bounds& range() const { return range_; }
    Point position() const { return {latest_.x, latest_.y}; }
    /// What the control made of the last reading; level before the first.
    const AccelerometerControlEvent& latest() const { return latest_; }
    /// The last reading along the screen's axes, and what the calibration adds to it.
    const Tilt& reading() const { return reading_; }
    const Tilt& offset() const { return offset_; }

    void activate() override;
    void deactivate() override;
    void initialize() override;
    void calibrate() override;

    /// One that is not supported is ignored.
    void setOrientation(engine::Orientation orientation);
    void onChangeOrientation(engine::Orientation orientation) { setOrientation(orientation); }
    /// Takes in a reading and gives it calibrated and scaled, but not clamped.
    Tilt getGravityForEvent(const engine::AccelerometerEvent& event);
    void onAccelerate(const engine::AccelerometerEvent& event);

private:
    bool supports(engine::Orientation orientation) const;

    Runtime& runtime_;
    AccelerometerControlOptions options_;
    Bounds range_;
    bool areAxesSwapped_ = false;
    double sign_ = 1;
    Tilt reading_;
    Tilt offset_;
    AccelerometerControlEvent latest_;
};

} // namespace zq
