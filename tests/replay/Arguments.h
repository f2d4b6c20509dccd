#pragma once

#include "engine/display/Geometry.h"
#include "engine/runtime/Time.h"

#include <string>
#include <string_view>

namespace replay {

/// Reads one line of a script from left to right. Whatever is missing or malformed is an engine::Error.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    /// Whether nothing is left but a comment.
    bool isAtEnd() const { return rest_.empty() || rest_.front() == '#'; }
    void expectEnd() const;

    std::string word();
    /// All that is left, so a text may hold blanks and "#".
    std::string text();
    engine::Point position();
    engine::Millis time();
    /// A whole number from 1.
    int ordinal();

private:
    std::string_view rest_;
};

} // namespace replay
