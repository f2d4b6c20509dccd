/*
 * Sends one probe request at construction and turns its outcome into internet_, on which
 * executeIfInternet() chooses its function. Until then the choices queue up in pending_. Web
 * pop-ups go to the engine's web views, or to a rectangle on the stage in the simulator.
 */
#include "zqlibrary/core/ZQInternet.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/net/Network.h"

#include <utility>

namespace zq {
namespace {

constexpr Color kPlaceholderColor{100, 100, 100};

} // namespace

ZQInternet::ZQInternet(engine::Network& network, Display& display, engine::WebViews& webViews,
                       const ZQInternetConfig& config)
    : display_(display), webViews_(webViews), isSimulator_(config.simulator) {
    network.request(*this, {.url = config.probeURL}, [this](const engine::WebResponse& response) {
        // Set before the queue runs, so that a queued function calling executeIfInternet() gets
        // its answer at once.
        internet_ = !response.isError;
        // The exchange empties pending_ first, so the loop works on a list that no callback can
        // change.
        for (auto calls = std::exchange(pending_, {}); !calls.empty(); calls.pop_back())
            calls.back()(!response.isError);
    });
}

std::optional<bool> ZQInternet::executeIfInternet(const Owner& owner, std::function<void()> online,
                                                  std::function<void()> offline) {
    auto choose = [online = std::move(online), offline = std::move(offline)](bool isOnline) {
        isOnline ? online() : offline();
    };
    // An empty result tells the caller that neither function has run yet.
    const std::optional<bool> known = internet_;
    if (known)
        choose(*known);
    else
        pending_.emplace_back(owner, std::move(choose));
    return known;
}

void ZQInternet::showWebPopup(const Owner& owner, engine::WebViewOptions options) {
    if (!isSimulator_)
        return webViews_.showWebPopup(owner, std::move(options));
    // Takes away the previous rectangle, so that repeated calls don't stack them up.
    if (placeholder_)
        placeholder_->removeSelf();
    auto& rectangle = display_.stage().add<engine::Rect>(display_, options.area);
    rectangle.fillColor = kPlaceholderColor;
    placeholder_ = rectangle;
}

void ZQInternet::cancelWebPopup() {
    // Only the simulator sets placeholder_, so on a device the call goes on to webViews_.
    if (placeholder_)
        placeholder_->removeSelf();
    else
        webViews_.cancelWebPopup();
}

} // namespace zq
