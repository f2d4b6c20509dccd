/*
 * Keeps a running time that a repeating timer moves forward or backward. Each tick, and a pause
 * too, goes through update(), which measures the time since the reference moment and does not rely
 * on the tick length, then through incrementTime() to setTime(). That last step checks the bounds
 * and sends one event for each attempt, accepted or not. resume() and reset() renew the reference
 * moment, so the time before them is left out.
 */
#include "zqlibrary/lifecycle/ZQChronometer.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {
namespace {

constexpr std::string_view kChronometerTimer = "kChronometerTimer";

Seconds withinBounds(Seconds time, const ChronometerOptions& options) {
    // The lower bound is applied last, so it wins if the two are crossed.
    return std::max(options.minTime, std::min(time, options.maxTime));
}

Seconds toMicroseconds(Seconds time) {
    // A sum of 0.1 and 0.2 that is held as 0.30000000000000004 reads as 0.3.
    return Seconds(std::round(time.count() * 1e6) / 1e6);
}

} // namespace

ZQChronometer::ZQChronometer(ZQTimer& timer, const ChronometerOptions& options)
    : TimerControls(timer),
      runtime_(timer.runtime()),
      options_(options),
      time_(withinBounds(options.initialTime, options)) {
    reset();
}

Seconds ZQChronometer::time() const {
    return toMicroseconds(time_);
}

Seconds ZQChronometer::elapsedTime() const {
    return toMicroseconds(elapsedTime_);
}

void ZQChronometer::start() {
    stop();
    isStopped_ = false;
    startTimer(
        kChronometerTimer, std::chrono::abs(options_.tick), [this] { tickEvent(); }, engine::kForever);
}

void ZQChronometer::stop() {
    isPaused_ = false;
    isStopped_ = true;
    stopTimer(kChronometerTimer);
}

void ZQChronometer::pause() {
    if (isPaused_ || isStopped_)
        return;
    // Set before update(), so a listener that reacts to its event already sees the chronometer
    // paused.
    isPaused_ = true;
    pauseTimer(kChronometerTimer);
    update();
}

void ZQChronometer::resume() {
    if (!isPaused_)
        return;
    isPaused_ = false;
    referenceTime_ = runtime_.now();
    resumeTimer(kChronometerTimer);
}

void ZQChronometer::reset() {
    tickCount_ = 0;
    elapsedTime_ = {};
    referenceTime_ = runtime_.now();
    setTime(options_.initialTime);
}

void ZQChronometer::update() {
    // The reference moves before the event goes out, or a listener that pauses would count this time again.
    const Seconds passed = runtime_.now() - std::exchange(referenceTime_, runtime_.now());
    incrementTime(options_.countdown ? -passed : passed);
}

void ZQChronometer::tickEvent() {
    // Counted first, so that the event of the first tick carries 1.
    ++tickCount_;
    update();
}

void ZQChronometer::setTime(Seconds time) {
    // Rounding must not keep a countdown from reaching its bound exactly.
    const Seconds bounded = withinBounds(time, options_);
    const bool fits = std::chrono::abs(time - bounded) <= engine::kTimeTolerance;
    if (fits)
        time_ = bounded;
    ChronometerEvent event{ChronometerPhase::timeUp, *this, options_.tick, tickCount_, this->time()};
    if (fits) {
        event.phase = ChronometerPhase::timeChanged;
        event.elapsedTime = elapsedTime();
    }
    runtime_.bus.dispatchEvent(kChronometerEvent, event);
}

void ZQChronometer::incrementTime(Seconds change) {
    // Grows by the size of the change even if setTime() then refuses it: -2 s adds 2 s here.
    elapsedTime_ += std::chrono::abs(change);
    setTime(time_ + change);
}

} // namespace zq
