#pragma once

#include "zqlibrary/lifecycle/TransitionControls.h"
#include "zqlibrary/ui/widgets/Fill.h"

namespace zq {

class ZQPowerBar;

enum class PowerBarPhase { start, pause, resume, stop };
struct PowerBarEvent {
    ZQPowerBar& target;
    PowerBarPhase phase;
    double value;
};
/// On the application-wide bus.
inline constexpr engine::Event<void(const PowerBarEvent&)> kPowerBarEvent{"powerBar"};

struct PowerBarOptions {
    ImageDescription backgroundImage; ///< the gauge, from one end of which the marker runs to the other
    ImageDescription markerImage;
    double markerInsetLeft = 0; ///< these two move the start
    double markerInsetTop = 0;
    double markerInsetRight = 0; ///< and these two the end
    double markerInsetBottom = 0;
    double speed = 0.25;     ///< units a millisecond
    int animationTimes = 10; ///< legs in a sweep
    Point orientation{0, 1}; ///< the signs give the direction of the first leg
};

/// A gauge for games of timing: a marker sweeps to and fro until it is stopped, and where it then stands is
/// the result, 0 at the start of the track and 100 at its end.
class ZQPowerBar : public Group, public TransitionControls {
public:
    /// Both images are needed, and the track must have a length.
    ZQPowerBar(Images& images, ZQTransitionImproved& tweens, const PowerBarOptions& options);

    double speed;
    int animationTimes;

    /// Starts a sweep, in place of one that runs. It ends early when `stopAtCount` legs are left, after a
    /// last move to `stopValue` if there is one. A sweep that ends at once announces that before its start.
    void start(std::optional<int> stopAtCount = {}, std::optional<double> stopValue = {});
    void startWithValue(double value, int legsBefore = 0) { start(animationTimes - legsBefore, value); }
    void stop();
    void pause();
    void resume();
    /// Moves the marker alone; a sweep goes on.
    void reset() { setValue(0); }

    double getValue() const;
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }
    Point getMarkerPositionForValue(double value) const { return track_.at(value / 100); }
    void animateMarker(Point to, std::function<void()> onComplete = {});

    DisplayObject& marker() const { return *marker_; }
    const SlideTrack& track() const { return track_; }

private:
    struct Sweep {
        int legsLeft;
        std::optional<int> stopAtCount;
        std::optional<double> stopValue;
        bool isOutward = true;
    };

    void runLeg(Sweep sweep);
    void announce(PowerBarPhase phase);

    DisplayObject* marker_ = nullptr;
    SlideTrack track_;
};

} // namespace zq
