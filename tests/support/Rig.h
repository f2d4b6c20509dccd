#pragma once

#include "engine/Engine.h"
#include "engine/display/Color.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop {
class Host;
}

namespace engine {
struct Services;
}

namespace support {

using namespace std::chrono_literals;

struct RigOptions {
    std::string device = "desktop";      ///< a name that `--device` takes
    std::filesystem::path dataDirectory; ///< empty: a fresh one, deleted with the rig
    std::uint64_t seed = 1;
    std::optional<engine::Device> customDevice; ///< in place of the named one
    engine::ContentSettings content;
};

/// The root of the source tree, for the sample site and for fixtures.
std::filesystem::path sourceDirectory();

/// One line of the trace: something that the program showed or sent out.
struct Traced {
    engine::Millis time;
    std::string kind;
    std::string name;
    std::string data; ///< JSON text
};

/// The real engine on the real host, without a window or a sound device, on a virtual clock that moves only
/// when the test says so. Tests, benchmarks and the replay tool all drive the program through it.
///
/// The rig is also a handy owner for a test's listeners.
class Rig : public engine::Owner {
public:
    explicit Rig(RigOptions options = {});
    ~Rig() override;

    desktop::Host& host();
    engine::Engine& engine();
    const engine::Services& services();
    engine::Runtime& runtime() { return engine().runtime; }
    engine::Display& display() { return engine().display; }
    engine::Group& stage() { return display().stage(); }

    /// Each step first waits in real time for the page layouts in flight, so that their answers come in the
    /// step after they were asked for.
    void step(int count = 1);
    /// Steps until at least `time` has passed.
    void wait(engine::Millis time);
    /// Waits in real time for the web requests and the page layouts in flight and steps to deliver their
    /// answers, until those ask for nothing more. It steps at least once.
    void settle();
    /// Steps, with a millisecond of real time after each, until `isDone` holds or five seconds of real time
    /// have passed. Whether it came to hold.
    bool stepUntil(const std::function<bool()>& isDone);
    /// Moves the calendar clock alone, as a night does between two runs. It starts at noon UTC on
    /// 15 January 2024 and otherwise keeps pace with the steps.
    void skipWallTime(std::chrono::seconds time);

    /// Each of these sends its input and runs the step that delivers it. Positions are content coordinates.
    void down(engine::Point position, engine::TouchId id = 0);
    void move(engine::Point position, engine::TouchId id = 0);
    void up(engine::TouchId id = 0);
    void cancel(engine::TouchId id = 0);
    void tap(engine::Point position);
    /// Down, an even move in each step of `time`, and up.
    void drag(engine::Point from, engine::Point to, engine::Millis time);
    void back();

    /// Those of the stage and the native layer, in drawing order, also where they lie outside the screen.
    std::vector<engine::DisplayObject*> shownObjects();
    /// The `nth` shown object with that id, in drawing order, or null.
    engine::DisplayObject* find(std::string_view id, int nth = 1);
    /// Taps the middle of that object; throws when there is none.
    void press(std::string_view id, int nth = 1);
    /// Presses the button with that label on the alert that is up; throws when there is none.
    void answer(std::string_view label);
    /// What the shown texts say, in drawing order.
    std::vector<std::string> texts();
    /// Whether a shown text contains this one.
    bool sees(std::string_view text);

    /// Everything printed and traced so far, across restarts. A test may clear them.
    std::vector<std::string> console;
    std::vector<Traced> trace;
    /// Whether a console line contains the text.
    bool printed(std::string_view text) const;
    /// The names traced under one kind, in order.
    std::vector<std::string> traced(std::string_view kind) const;

    /// Draws the frame and reads it.
    engine::Color pixel(engine::Point position);
    void screenshot(const std::filesystem::path& png);

    /// Files of the documents directory. Reading a missing one gives an empty text.
    const std::filesystem::path& dataDirectory() const;
    std::string readDocument(std::string_view name) const;
    void writeDocument(std::string_view name, std::string_view content) const;

    enum class Ending { exit, crash };
    /// Ends the run, with the exit event or without, and begins another on the same data directory.
    void restart(Ending ending = Ending::exit);

protected:
    /// A rig that runs a program on the engine ends that program here. Its destructor must do so too.
    virtual void endProgram() {}

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
