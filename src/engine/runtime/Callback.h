#pragma once

#include "engine/runtime/Owner.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Callback;

/// A function kept for later, tied to its owner: once the owner is gone, calling it does nothing and gives
/// a default result. Every listener, timer, tween and request holds its function in one of these.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function)
        : owner_(owner.liveness()), function_(std::move(function)) {}

    /// Whether a call would reach the function.
    explicit operator bool() const { return owner_ && function_; }
    bool belongsTo(const Owner& owner) const { return owner_ == owner.liveness(); }

    Result operator()(Args... args) const {
        if (*this)
            return function_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }

private:
    Liveness owner_;
    Function function_;
};

} // namespace engine
