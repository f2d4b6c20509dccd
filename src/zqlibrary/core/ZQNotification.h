#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/core/Types.h"

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zq {

/// A notification's name together with the signature of its handlers:
///
///     inline constexpr Notification<Coin*()> kPingCoinNotification{"kPingCoinNotification"};
template <class Signature>
struct Notification {
    std::string_view name;
};

/// A notification centre: it lets an object tell, or ask, whoever registered for a name without knowing
/// them. The library has one that the whole program shares; anyone may construct a private one.
///
/// Handlers run in the order of registration and may themselves register, deregister and notify. One that
/// is added during a notification first hears the next; one that is removed during it is not called.
class ZQNotification {
public:
    /// The handler stays until it is deregistered or its owner is gone. Registering twice means two calls.
    /// The result takes back this one registration.
    template <class Signature>
    engine::Connection register_(Notification<Signature> name, const Owner& owner,
                                 typename engine::Signal<Signature>::Function handler) {
        return registry_.addEventListener(eventOf(name), owner, std::move(handler));
    }

    /// Registers a handler that refers to nothing shorter-lived than the centre.
    template <class Signature>
    engine::Connection register_(Notification<Signature> name,
                                 typename engine::Signal<Signature>::Function handler) {
        return register_(name, noOwner_, std::move(handler));
    }

    /// Removes every registration that `owner` has under the name.
    template <class Signature>
    void deregister(Notification<Signature> name, const Owner& owner) {
        registry_.removeEventListener(eventOf(name), owner);
    }

    /// Forgets the name with everybody's registrations.
    template <class Signature>
    void deregister(Notification<Signature> name) {
        registry_.removeAllEventListeners(eventOf(name));
    }

    template <class... Args>
    void notify(Notification<void(Args...)> name, std::type_identity_t<Args>... args) const {
        registry_.dispatchEvent(eventOf(name), args...);
    }

    /// Gives the handlers' answers in order, or nothing for a name that the centre does not know.
    template <class Result, class... Args>
    std::optional<std::vector<Result>> notify(Notification<Result(Args...)> name,
                                              std::type_identity_t<Args>... args) const {
        const auto* handlers = registry_.signalFor(eventOf(name));
        if (!handlers)
            return std::nullopt;
        std::vector<Result> answers;
        handlers->forEach([&](const auto& handler) { answers.push_back(handler(args...)); });
        return answers;
    }

    /// notify() for a caller to whom an unknown name is one that nobody answers.
    template <class Result, class... Args>
    std::vector<Result> ask(Notification<Result(Args...)> name, std::type_identity_t<Args>... args) const {
        return notify(name, args...).value_or(std::vector<Result>());
    }

    /// A handler that calls `function` with `first`, `second` and then its own arguments.
    template <class First, class Function, class Second>
    static auto signal(First first, Function function, Second second) {
        return std::bind_front(std::move(function), std::move(first), std::move(second));
    }

private:
    template <class Signature>
    static engine::Event<Signature> eventOf(Notification<Signature> notification) {
        return {notification.name};
    }

    engine::EventTarget registry_;
    Owner noOwner_;
};

} // namespace zq
