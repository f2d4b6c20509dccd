/*
 * Sets up the shared services from the options, queues answers for a later step and puts trace
 * events on the bus.
 */
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : device(std::move(options.device)),
      fixedSeed(options.seed),
      console(std::move(options.console)),
      files(std::move(options.directories), options.wallClock),
      wallClock_(options.wallClock) {
    random.seed(fixedSeed.value_or(0));
}

void Runtime::post(const Owner& owner, std::function<void()> answer) {
    posted_.emplace_back(owner, std::move(answer));
}

void Runtime::deliverPosted() {
    // The queue is emptied before the first call, so an answer posted by another waits for the
    // next delivery and cannot disturb this loop.
    for (const auto& answer : std::exchange(posted_, {}))
        answer();
}

void Runtime::trace(std::string_view kind, std::string_view name) const {
    trace(kind, name, Json());
}

void Runtime::trace(std::string_view kind, std::string_view name, const Json& data) const {
    bus.dispatchEvent(kTraceEvent, {kind, name, data});
}

} // namespace engine
