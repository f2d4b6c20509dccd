#pragma once

#include "engine/display/Display.h"
#include "engine/services/Alerts.h"

#include <deque>

namespace desktop {

/// Alerts drawn in the window. Each is traced when it comes up: "alert", named by its title, with its
/// `message` and `buttons`.
class WindowAlerts : public engine::Alerts {
public:
    explicit WindowAlerts(engine::Display& display) : display_(display) {}

    bool isShowing() const { return static_cast<bool>(view_); }
    /// The id of the display object that is the button with this label.
    static std::string buttonId(std::string_view label) { return "alert:" + std::string(label); }

private:
    struct Waiting {
        engine::Alert alert;
        Listener onClose;
    };

    void enqueue(engine::Alert alert, Listener onClose) override;
    void showNext();

    engine::Display& display_;
    std::deque<Waiting> waiting_;
    engine::Handle<engine::Group> view_;
};

} // namespace desktop
