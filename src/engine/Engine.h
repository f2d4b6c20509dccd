#pragma once

#include "engine/audio/Audio.h"
#include "engine/display/Display.h"
#include "engine/net/Network.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

struct EngineOptions {
    RuntimeOptions runtime;
    ContentSettings content;
    AudioOutput audioOutput = AudioOutput::none;
};

using Input = std::variant<TouchInput, KeyEvent, AccelerometerEvent, Orientation>;

/// Everything that a game needs of a device, and the step that drives it. A host makes one, feeds it input,
/// steps it sixty times a second and draws its display; the program on top ends before it does.
class Engine {
public:
    Engine(Graphics& graphics, EngineOptions options);
    ~Engine();

    /// Input waits for the start of the next step.
    void queueInput(const Input& input) { input_.push_back(input); }

    /// Advances the simulation by kStepTime. Does nothing while suspended.
    void step();

    /// These tell the program at once. A suspend while suspended, or a resume while not, is ignored.
    void start();
    void suspend();
    void resume();
    void exit();
    bool isSuspended() const { return isSuspended_; }

    /// How the device is held now.
    Orientation orientation() const { return orientation_; }

    /// Has the host's own answers delivered in each step, right after the network's.
    void addAnswerSource(const Owner& owner, std::function<void()> deliver) {
        answerSources_.emplace_back(owner, std::move(deliver));
    }

    Runtime runtime;
    Network network{runtime};
    Audio audio;
    Display display;
    SceneManager scenes{display};
    Physics physics;

private:
    void deliverInput();
    void deliver(const TouchInput& touch);
    void deliver(const KeyEvent& key);
    void deliver(const AccelerometerEvent& reading);
    void deliver(Orientation orientation);

    std::vector<Input> input_;
    std::vector<Callback<void()>> answerSources_;
    std::int64_t steps_ = 0;
    bool isSuspended_ = false;
    Orientation orientation_ = runtime.device.orientation;
};

} // namespace engine
