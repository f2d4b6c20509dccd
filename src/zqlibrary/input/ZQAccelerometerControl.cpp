/*
 * Turns accelerometer readings into a position inside a rectangle and sends it out on the bus.
 * While the control is active, a reading enters at onAccelerate: getGravityForEvent maps it to the
 * screen's axes and applies calibration and gain, then the gravity is clamped, scaled and placed
 * in the range. Orientation events change the axis swap and the sign that later readings use. The
 * outcome stays in latest_, from which the next reading continues its totals.
 */
#include "zqlibrary/input/ZQAccelerometerControl.h"

#include "engine/Engine.h"
#include "engine/services/System.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <algorithm>

namespace zq {
namespace {

using engine::Orientation;

Bounds rangeOf(const AccelerometerControlOptions& options, const ZQScreenDimensions& screen) {
    return {options.xMin.value_or(screen.screenLeft), options.yMin.value_or(screen.screenTop),
            options.xMax.value_or(screen.screenRight), options.yMax.value_or(screen.screenBottom)};
}

/// `share` runs from -1 at `low` to 1 at `high`.
double placeInRange(double share, double low, double high) {
    // In a range of 0 to 320, a share of 0 gives 160, 0.5 gives 240, and 1 or more gives 320.
    return (high + low + std::clamp(share, -1.0, 1.0) * (high - low)) / 2;
}

} // namespace

// range_ is worked out from options_, not from the parameter, which has been moved from by then.
// This relies on options_ being declared before range_.
ZQAccelerometerControl::ZQAccelerometerControl(engine::Engine& engine, engine::System& system,
                                               AccelerometerControlOptions options)
    : runtime_(engine.runtime),
      options_(std::move(options)),
      range_(rangeOf(options_, ZQScreenDimensions(engine.display))) {
    // The fallback below calls front(), which needs at least one entry.
    if (options_.suportedOrientations.empty())
        fail("GameControl", "addAccelerometerControl", "Suported orientations is empty!");
    setOrientation(supports(engine.orientation()) ? engine.orientation()
                                                  : options_.suportedOrientations.front());
    ZQAccelerometerControl::initialize();
    system.accelerometerFrequency = options_.frequency;
}

void ZQAccelerometerControl::activate() {
    // Lets a second activation replace the listeners instead of doubling them.
    deactivate();
    runtime_.bus.addEventListener(engine::kAccelerometerEvent, *this,
                                  [this](const engine::AccelerometerEvent& event) { onAccelerate(event); });
    runtime_.bus.addEventListener(engine::kOrientationEvent, *this,
                                  [this](Orientation orientation) { onChangeOrientation(orientation); });
}

void ZQAccelerometerControl::deactivate() {
    runtime_.bus.removeEventListener(engine::kAccelerometerEvent, *this);
    runtime_.bus.removeEventListener(engine::kOrientationEvent, *this);
}

void ZQAccelerometerControl::initialize() {
    latest_.x = range_.center().x;
    latest_.y = range_.center().y;
}

void ZQAccelerometerControl::calibrate() {
    // reading_ is stored without the offset, so calibrating twice does not add up. Held at 0.2,
    // the offset becomes -0.2, and a later reading of 0.5 counts as 0.3.
    offset_ = {-reading_.gravity, -reading_.instant};
}

bool ZQAccelerometerControl::supports(Orientation orientation) const {
    return std::ranges::count(options_.suportedOrientations, orientation) > 0;
}

void ZQAccelerometerControl::setOrientation(Orientation orientation) {
    // A device that lies flat says nothing about which way its screen is turned.
    if (!supports(orientation) || orientation == Orientation::faceUp || orientation == Orientation::faceDown)
        return;
    areAxesSwapped_ = orientation == Orientation::landscapeLeft || orientation == Orientation::landscapeRight;
    // Portrait upside down and landscape right are half turns of the other two, so they share the
    // axes but flip both signs.
    sign_ = orientation == Orientation::portrait || orientation == Orientation::landscapeLeft ? 1 : -1;
}

Tilt ZQAccelerometerControl::getGravityForEvent(const engine::AccelerometerEvent& event) {
    const auto toScreen = [this](double x, double y) { return areAxesSwapped_ ? Point{y, x} : Point{x, y}; };
    reading_ = {toScreen(event.xGravity, event.yGravity), toScreen(event.xInstant, event.yInstant)};
    // The device's y axis points up, the screen's down.
    const auto scaled = [this](Point tilt) {
        return Point{options_.xAcceleration * tilt.x, -options_.yAcceleration * tilt.y} * sign_;
    };
    return {scaled(reading_.gravity + offset_.gravity), scaled(reading_.instant + offset_.instant)};
}

void ZQAccelerometerControl::onAccelerate(const engine::AccelerometerEvent& event) {
    const Tilt tilt = getGravityForEvent(event);
    AccelerometerControlEvent result{event};
    result.xGravity = std::clamp(tilt.gravity.x, options_.xGravityMin, options_.xGravityMax);
    result.yGravity = std::clamp(tilt.gravity.y, options_.yGravityMin, options_.yGravityMax);
    result.xInstant = tilt.instant.x;
    result.yInstant = tilt.instant.y;
    result.xGravityTotal = latest_.xGravityTotal + tilt.instant.x;
    result.yGravityTotal = latest_.yGravityTotal + tilt.instant.y;
    // With the default scale of 2, a gravity of 0.25 gives a share of 0.5, and the default limit
    // of 0.5 just reaches the end of the range.
    result.x = placeInRange(options_.xGravityScale * result.xGravity, range_.xMin, range_.xMax);
    result.y = placeInRange(options_.yGravityScale * result.yGravity, range_.yMin, range_.yMax);
    // Stored before the dispatch, so that a listener that asks for position() finds the values of
    // this event.
    latest_ = result;
    runtime_.bus.dispatchEvent(kAccelerometerControlEvent, result);
}

} // namespace zq
