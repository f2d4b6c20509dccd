/*
 * Runs a marker image along a straight track as a chain of transitions, where the completion of
 * one leg starts the next until the legs run out or a stop count is met. The state of a sweep
 * travels inside those completions, so cancelling the transitions ends the sweep. The value is not
 * stored but read from where the marker stands, and it goes out on the runtime's bus with each
 * phase.
 */
#include "zqlibrary/ui/widgets/ZQPowerBar.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/media/Images.h"

namespace zq {

ZQPowerBar::ZQPowerBar(Images& images, ZQTransitionImproved& tweens, const PowerBarOptions& options)
    : Group(images.display()),
      TransitionControls(tweens),
      speed(options.speed),
      animationTimes(options.animationTimes) {
    const DisplayObject* gauge = addImageAtOrigin(*this, images, options.backgroundImage);
    marker_ = addImageAtOrigin(*this, images, options.markerImage);
    if (!gauge || !marker_)
        fail("ZQPowerBar", "new", "both backgroundImage and markerImage are needed");

    // Half the gauge puts the track in coordinates around its centre: with half.x 100 and insets
    // of 10, x runs from -90 to 90.
    const Point half = oriented({gauge->width(), gauge->height()}, options.orientation) / 2;
    track_ = {options.markerInsetLeft - half.x, options.markerInsetTop - half.y,
              half.x - options.markerInsetRight, half.y - options.markerInsetBottom};
    // getValue() divides by this length.
    if (track_.length() == 0)
        fail("ZQPowerBar", "new", "the marker's track has no length");
    // Comes last because it places the marker by the finished track.
    reset();
}

void ZQPowerBar::start(std::optional<int> stopAtCount, std::optional<double> stopValue) {
    // Otherwise the pending completion of an earlier sweep would carry on its own chain beside the
    // new one.
    cancelAllTransitions();
    runLeg({animationTimes, stopAtCount, stopValue});
    announce(PowerBarPhase::start);
}

void ZQPowerBar::runLeg(Sweep sweep) {
    // An empty stopAtCount equals no number, so such a sweep uses up its legs. With 10 legs and a
    // stopAtCount of 7, three legs run before this holds.
    const bool isCutShort = sweep.stopAtCount == sweep.legsLeft;
    if (isCutShort && sweep.stopValue) {
        // Stops only on arrival, so the stop event reports the value reached.
        animateMarker(getMarkerPositionForValue(*sweep.stopValue), [this] { stop(); });
    } else if (isCutShort || sweep.legsLeft <= 0) {
        stop();
    } else {
        const Point to = sweep.isOutward ? track_.end() : track_.start();
        --sweep.legsLeft;
        sweep.isOutward = !sweep.isOutward;
        // The lambda copies the sweep after the count and direction have changed, so the next leg
        // starts from the new state.
        animateMarker(to, [this, sweep] { runLeg(sweep); });
    }
}

void ZQPowerBar::stop() {
    cancelAllTransitions();
    announce(PowerBarPhase::stop);
}

void ZQPowerBar::pause() {
    pauseAllTransitions();
    announce(PowerBarPhase::pause);
}

void ZQPowerBar::resume() {
    resumeAllTransitions();
    announce(PowerBarPhase::resume);
}

double ZQPowerBar::getValue() const {
    // Measured back from the end: on a track of 200 with 50 still to go, the value is 100 * (1 -
    // 0.25) = 75.
    const double wayLeft = (track_.end() - marker_->position()).length();
    return 100 * std::min(1.0, std::abs(1 - wayLeft / track_.length()));
}

void ZQPowerBar::animateMarker(Point to, std::function<void()> onComplete) {
    // The time is worked out from the marker's present position and the present `speed`, so a
    // changed speed counts from the next move on.
    startTransition(*marker_, {.x = to.x,
                               .y = to.y,
                               .time = travelTime(marker_->position(), to, speed),
                               .onComplete = std::move(onComplete)});
}

void ZQPowerBar::announce(PowerBarPhase phase) {
    display().runtime().bus.dispatchEvent(kPowerBarEvent, {*this, phase, getValue()});
}

} // namespace zq
