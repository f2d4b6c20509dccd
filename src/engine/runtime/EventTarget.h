#pragma once

#include "engine/runtime/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// An event's name together with the signature of its listeners, so that a wrong listener does not compile:
///
///     inline constexpr Event<void(const LivesEvent&)> kLivesEvent{"lives"};
template <class Signature>
struct Event {
    std::string_view name;
};

/// Holds one signal for each event that was ever listened to. The application-wide bus is one of these, and
/// so is every display object.
class EventTarget {
public:
    template <class Signature>
    Connection addEventListener(Event<Signature> event, const Owner& owner,
                                typename Signal<Signature>::Function listener) {
        if (!signalFor(event))
            signals_.emplace(event.name, Entry{&typeid(Signature), std::make_shared<Signal<Signature>>()});
        return signalFor(event)->connect(owner, std::move(listener));
    }

    /// Removes every listener that `owner` has for the event.
    template <class Signature>
    void removeEventListener(Event<Signature> event, const Owner& owner) {
        if (auto* signal = signalFor(event))
            signal->disconnect(owner);
    }

    /// Removes everybody's listeners, as if the event had never had any.
    template <class Signature>
    void removeAllEventListeners(Event<Signature> event) {
        if (const auto found = signals_.find(event.name); found != signals_.end())
            signals_.erase(found);
    }

    /// Calls the event's listeners. The result says whether one of them claimed it by answering true.
    template <class Result, class... Args>
    bool dispatchEvent(Event<Result(Args...)> event, std::type_identity_t<Args>... args) const {
        const auto* signal = signalFor(event);
        return signal && signal->emit(args...);
    }

    /// The event's signal, or null when nobody has listened to it yet.
    template <class Signature>
    Signal<Signature>* signalFor(Event<Signature> event) const {
        return static_cast<Signal<Signature>*>(find(event.name, typeid(Signature)));
    }

private:
    struct Entry {
        const std::type_info* signature;
        std::shared_ptr<void> signal;
    };

    void* find(std::string_view name, const std::type_info& signature) const;

    std::map<std::string, Entry, std::less<>> signals_;
};

} // namespace engine
