#pragma once

#include "engine/runtime/Events.h"

#include <cstddef>

namespace engine {
class Runtime;
}

namespace desktop {

/// Keeps a record in the data directory of what a phone would have sent or done and a desktop does not: the
/// traces of the kinds "analytics", "post", "reminder", "badge", "vibrate" and "rating", one to a line.
/// When the file is full, its older half is dropped.
class ServiceLog : private engine::Owner {
public:
    static constexpr const char* kFileName = "services.log";
    static constexpr std::size_t kMaxSize = 256 * 1024; ///< bytes

    explicit ServiceLog(engine::Runtime& runtime);

private:
    void record(const engine::TraceEvent& event);
    std::error_code append(const std::string& line) const;

    engine::Runtime& runtime_;
    bool hasWarned_ = false;
};

} // namespace desktop
