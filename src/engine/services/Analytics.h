#pragma once

#include "engine/runtime/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Collects what players do, for the maker's statistics.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Once, before the first event. Events are taken without a key too.
    virtual void start(const std::optional<std::string>& apiKey) = 0;

    void logEvent(std::string_view name);
    /// `parameters` is an object of texts and numbers.
    void logEvent(std::string_view name, const Json& parameters) { send(name, parameters); }

private:
    virtual void send(std::string_view name, const Json& parameters) = 0;
};

} // namespace engine
