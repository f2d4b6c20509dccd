#pragma once

#include "engine/runtime/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons; ///< with none listed there is an "OK" that counts as no button
};

/// Modal dialogs in front of everything else, one at a time, in the order in which they were asked for. The
/// program keeps running behind them.
class Alerts {
public:
    /// Hears the pressed button's index, from 1, or nothing when the alert was closed in another way.
    using Listener = Callback<void(std::optional<int> button)>;

    virtual ~Alerts() = default;

    void show(Alert alert) { enqueue(std::move(alert), {}); }
    /// The alert stays when its owner is gone; only the answer is dropped.
    void show(Alert alert, const Owner& owner, Listener::Function onClose) {
        enqueue(std::move(alert), {owner, std::move(onClose)});
    }

private:
    virtual void enqueue(Alert alert, Listener onClose) = 0;
};

} // namespace engine
