#pragma once

#include "engine/runtime/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// Names one listener, to take it back before its owner is gone. Dropping a connection does nothing.
class Connection {
public:
    Connection() = default;

    void disconnect() {
        if (const auto connected = connected_.lock())
            *connected = false;
    }

    bool isConnected() const {
        const auto connected = connected_.lock();
        return connected && *connected;
    }

private:
    template <class>
    friend class Signal;
    explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}

    std::weak_ptr<bool> connected_;
};

template <class Signature>
class Signal;

/// The one dispatcher. It calls its listeners in the order of connection, checks each one's owner just
/// before the call, and leaves out those added during the dispatch. A listener may do anything: connect,
/// disconnect, emit again, or destroy the signal.
template <class Result, class... Args>
class Signal<Result(Args...)> {
public:
    using Listener = Callback<Result(Args...)>;
    using Function = typename Listener::Function;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    Connection connect(const Owner& owner, Function function) {
        // A signal that is never emitted must not grow with listeners that are long gone.
        if (state_->slots.size() == state_->slots.capacity())
            state_->sweep();
        auto slot = std::make_shared<Slot>(Slot{{owner, std::move(function)}});
        state_->slots.push_back(slot);
        return Connection(std::shared_ptr<bool>(slot, &slot->connected));
    }

    void disconnect(const Owner& owner) {
        for (const auto& slot : state_->slots)
            slot->connected = slot->connected && !slot->listener.belongsTo(owner);
    }

    void disconnectAll() {
        for (const auto& slot : state_->slots)
            slot->connected = false;
    }

    bool hasListeners() const {
        return std::ranges::any_of(state_->slots, [](const auto& slot) { return slot->isLive(); });
    }

    bool hasListener(const Owner& owner) const {
        return std::ranges::any_of(state_->slots, [&](const auto& slot) {
            return slot->isLive() && slot->listener.belongsTo(owner);
        });
    }

    /// Calls every listener. Where listeners answer a bool, the result says whether any answered true.
    bool emit(Args... args) const {
        bool claimed = false;
        forEach([&](const Listener& listener) {
            if constexpr (std::is_same_v<Result, bool>)
                claimed |= listener(args...);
            else
                listener(args...);
        });
        return claimed;
    }

    /// A dispatch in which `visit` makes each call itself, for callers that want the results.
    template <class Visit>
    void forEach(Visit&& visit) const {
        const Dispatch dispatch(state_);
        const auto& slots = dispatch.state->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->isLive())
                visit(slots[i]->listener);
            else
                dispatch.state->hasDeadSlots = true;
        }
    }

private:
    struct Slot {
        Listener listener;
        bool connected = true;

        bool isLive() const { return connected && listener; }
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int runningDispatches = 0;
        bool hasDeadSlots = false;

        /// Slots keep their places for as long as a dispatch walks them.
        void sweep() {
            if (runningDispatches > 0)
                return;
            hasDeadSlots = false;
            std::erase_if(slots, [](const auto& slot) { return !slot->isLive(); });
        }
    };

    /// Keeps the slots alive and in place through one dispatch, however it ends.
    struct Dispatch {
        explicit Dispatch(std::shared_ptr<State> shared) : state(std::move(shared)) {
            ++state->runningDispatches;
        }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch() {
            --state->runningDispatches;
            if (state->hasDeadSlots)
                state->sweep();
        }

        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
