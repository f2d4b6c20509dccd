#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/core/Types.h"

#include <vector>

// Questions about the listeners of a display object or of the bus. A listener is known by its owner.
namespace zq {

template <class Signature>
bool hasListenerForEvent(const engine::EventTarget& object, engine::Event<Signature> event) {
    const auto* signal = object.signalFor(event);
    return signal && signal->hasListeners();
}

template <class Signature>
bool isListenerOnObject(const engine::EventTarget& object, engine::Event<Signature> event,
                        const Owner& listener) {
    const auto* signal = object.signalFor(event);
    return signal && signal->hasListener(listener);
}

/// Copies of the listeners, in the order in which a dispatch calls them.
template <class Signature>
std::vector<engine::Callback<Signature>> getListenersForEvent(const engine::EventTarget& object,
                                                              engine::Event<Signature> event) {
    std::vector<engine::Callback<Signature>> listeners;
    if (const auto* signal = object.signalFor(event))
        signal->forEach([&](const auto& listener) { listeners.push_back(listener); });
    return listeners;
}

} // namespace zq
