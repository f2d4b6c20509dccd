#pragma once

#include "engine/services/WebViews.h"
#include "zqlibrary/core/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Network;
}

namespace zq {

struct ZQInternetConfig {
    std::string probeURL;   ///< any page that answers quickly; without one the device counts as offline
    bool simulator = false; ///< a grey rectangle stands in for the web pop-up
};

/// Finds out, once and from its construction on, whether the device reaches the internet.
class ZQInternet : public Owner {
public:
    ZQInternet(engine::Network& network, Display& display, engine::WebViews& webViews,
               const ZQInternetConfig& config);

    /// Nothing until the probe has its answer.
    std::optional<bool> internet() const { return internet_; }

    /// Runs one of the two functions and gives internet(). Calls made before the answer wait for it, and then
    /// run last first.
    std::optional<bool> executeIfInternet(const Owner& owner, std::function<void()> online,
                                          std::function<void()> offline);

    void showWebPopup(const Owner& owner, engine::WebViewOptions options);
    void cancelWebPopup();

private:
    Display& display_;
    engine::WebViews& webViews_;
    bool isSimulator_;
    std::optional<bool> internet_;
    std::vector<engine::Callback<void(bool isOnline)>> pending_;
    Handle<DisplayObject> placeholder_;
};

} // namespace zq
