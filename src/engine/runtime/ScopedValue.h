#pragma once

#include <utility>

namespace engine {

/// Gives a variable a value until the end of the scope, also when a callback throws.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), previous_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(previous_); }

private:
    T& variable_;
    T previous_;
};

} // namespace engine
