#pragma once

#include <stdexcept>

namespace engine {

/// A mistake that a programmer must fix, or a condition under which the program cannot go on. The entry
/// point prints its text and exits.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
