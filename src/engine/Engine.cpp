/*
 * Drives the game on a fixed clock. Each step first delivers queued input, answers, posted calls
 * and sound completions, then moves timers, physics and display on, so those see what has just
 * arrived. While suspended, step() returns at once and the clock stands still.
 */
#include "engine/Engine.h"

namespace engine {

Engine::Engine(Graphics& graphics, EngineOptions options)
    : runtime(std::move(options.runtime)),
      audio(runtime, options.audioOutput),
      display(runtime, graphics, std::move(options.content)) {}

// Display objects may refer to any part of the engine, so they go first.
Engine::~Engine() {
    display.clearStage();
}

void Engine::step() {
    if (isSuspended_)
        return;

    deliverInput();
    network.deliverAnswers();
    std::erase_if(answerSources_, [](const Callback<void()>& source) { return !source; });
    // A source may add another, which moves the others.
    for (std::size_t i = 0; i < answerSources_.size(); ++i) {
        // The copy keeps the running callback alive if the vector reallocates. A source added here
        // still runs in this step, as size() is read anew each time.
        const Callback<void()> source = answerSources_[i];
        source();
    }
    runtime.deliverPosted();
    audio.step();

    // Multiplying the step count, not summing steps, keeps rounding errors from building up.
    runtime.timers.advanceTo(kStepTime * static_cast<double>(++steps_));

    physics.step();

    display.animate();
    runtime.bus.dispatchEvent(kFrameEvent, {runtime.now()});

    display.freeRemovedObjects();
}

void Engine::start() {
    runtime.bus.dispatchEvent(kSystemEvent, SystemEvent::start);
}

void Engine::suspend() {
    if (std::exchange(isSuspended_, true))
        return;
    // Input still queued is dropped, and touches are cancelled before the program hears of the
    // suspend.
    input_.clear();
    display.touches().cancelTouches();
    runtime.bus.dispatchEvent(kSystemEvent, SystemEvent::suspend);
    audio.setSuspended(true);
}

void Engine::resume() {
    if (!std::exchange(isSuspended_, false))
        return;
    input_.clear();
    audio.setSuspended(false);
    runtime.bus.dispatchEvent(kSystemEvent, SystemEvent::resume);
}

void Engine::exit() {
    runtime.bus.dispatchEvent(kSystemEvent, SystemEvent::exit);
}

void Engine::deliverInput() {
    // The queue is emptied first, so input that a handler queues waits for the next step and
    // cannot disturb this loop.
    for (const Input& input : std::exchange(input_, {}))
        std::visit([this](const auto& event) { deliver(event); }, input);
}

void Engine::deliver(const TouchInput& touch) {
    display.touches().deliver(touch);
}

void Engine::deliver(const KeyEvent& key) {
    // The bus gets the key only if the native layer returns false.
    if (display.nativeLayer().dispatchEvent(kKeyEvent, key) || runtime.bus.dispatchEvent(kKeyEvent, key))
        return;
    // What the device itself does with a key that the program leaves alone.
    if (key.key == Key::back && key.phase == KeyPhase::up && runtime.device.backKeyLeaves())
        runtime.requestExit();
}

void Engine::deliver(const AccelerometerEvent& reading) {
    runtime.bus.dispatchEvent(kAccelerometerEvent, reading);
}

void Engine::deliver(Orientation orientation) {
    orientation_ = orientation;
    runtime.bus.dispatchEvent(kOrientationEvent, orientation);
}

} // namespace engine
