#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Where the program's diagnostic lines go: the terminal, or a test's list.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Without a sink, lines go to the standard output.
    explicit Console(Sink sink = {}) : sink_(std::move(sink)) {}

    void print(std::string_view line) const;

private:
    Sink sink_;
};

} // namespace engine
