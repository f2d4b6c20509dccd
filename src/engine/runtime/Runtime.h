#pragma once

#include "engine/runtime/Console.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Events.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Timers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct RuntimeOptions {
    Files::Roots directories;
    Device device;
    Console::Sink console;
    /// Set for a run that must be repeatable; without it the program picks a seed of its own.
    std::optional<std::uint64_t> seed;
    std::function<WallTime()> wallClock = std::chrono::system_clock::now;
};

/// What every part of the program shares: the clocks, chance, the console, files and the event bus. It
/// outlives everything else.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);

    /// The steps' clock. It stands still while the program is suspended.
    Millis now() const { return timers.now(); }
    WallTime wallTime() const { return wallClock_(); }

    /// Runs `answer` near the start of the next step. Anything that answers "later" does it through here.
    void post(const Owner& owner, std::function<void()> answer);
    /// Runs what was posted before this call, in order.
    void deliverPosted();

    /// Puts a TraceEvent on the bus.
    void trace(std::string_view kind, std::string_view name) const;
    void trace(std::string_view kind, std::string_view name, const Json& data) const;

    /// Asks the host to end the run after this step.
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

    const Device device;
    const std::optional<std::uint64_t> fixedSeed;
    const Console console;
    const Files files;
    Random random;
    Timers timers;
    EventTarget bus;

private:
    std::function<WallTime()> wallClock_;
    std::vector<Callback<void()>> posted_;
    bool isExitRequested_ = false;
};

} // namespace engine
