/*
 * Runs the library on an ad configuration that it fetches from the rig's own server, and records
 * what comes over the engine's bus. The constructor prepares only the server, the configuration
 * and the listeners. The library is built on first request, so load puts the address into the
 * configuration before it asks for the library, then settles so that the answer arrives.
 */
#include "support/AdsRig.h"

#include "desktop/web/WebView.h"
#include "zqlibrary/ads/ZQInterstitial.h"

#include <fmt/core.h>

namespace support {

AdsRig::AdsRig(RigOptions options) : LibraryRig(std::move(options)) {
    server.serve(exampleSite());
    config().ads.noAdsCredit = kNoAdsCredit;

    engine::EventTarget& bus = runtime().bus;
    bus.addEventListener(engine::kSystemEvent, *this, [this](engine::SystemEvent event) {
        events.emplace_back(event == engine::SystemEvent::suspend  ? "suspend"
                            : event == engine::SystemEvent::resume ? "resume"
                                                                   : "other");
    });
    // The inner listener copies `event`, because the loop variable is gone by the time an event
    // comes.
    for (const auto event : {zq::kClickedInterstitialEvent, zq::kClosedInterstitialEvent})
        bus.addEventListener(event, *this, [this, event] { events.emplace_back(event.name); });
}

void AdsRig::load(const std::string& document) {
    server.answer("/ads.json", {.body = document});
    config().ads.urlAndroid = server.url("/ads.json");
    library();
    settle();
}

void AdsRig::loadNetworks(std::string_view entries, std::string_view rest) {
    // Doubled braces print as single ones: entries `{"a": 1}` and rest `, "b": 2` give
    // `{"networks": [{"a": 1}], "b": 2}`.
    load(fmt::format(R"({{"networks": [{}]{}}})", entries, rest));
}

void AdsRig::follow(std::string_view text, int nth) {
    for (engine::DisplayObject* object : display().nativeLayer().descendants()) {
        const auto* const view = dynamic_cast<desktop::WebView*>(object);
        // Objects that are not web views get an empty list of the same type, so the loop passes
        // over them.
        for (const auto& [said, place] : view ? view->texts() : decltype(view->texts()){}) {
            // `nth` counts pieces of text, so a piece that holds the words twice counts once.
            if (said.find(text) != std::string::npos && --nth == 0) {
                tap(place);
                return wait(20ms);
            }
        }
    }
    throw std::runtime_error(fmt::format("AdsRig: no page says \"{}\"", text));
}

int AdsRig::webViews() {
    int count = 0;
    // With two views shown, find succeeds for 1 and 2 and gives null for 3, which leaves 2.
    while (find("webView", count + 1))
        ++count;
    return count;
}

} // namespace support
