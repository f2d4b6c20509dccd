/*
 * Forwards requests from the ad code to the engine's console, system service and event bus.
 */
#include "zqlibrary/ads/AdContext.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "zqlibrary/core/BaseConfig.h"

namespace zq {

void AdContext::print(std::string_view line) const {
    runtime.console.print(line);
}

void AdContext::openUrl(const std::string& url) const {
    services.system.openUrl(url);
}

std::string AdContext::closeImage() const {
    return base.libAssetsFolder + "ZQClose_button.png";
}

void AdContext::postSuspend() const {
    runtime.bus.dispatchEvent(engine::kSystemEvent, engine::SystemEvent::suspend);
}

void AdContext::suspendForAd(const Owner& owner) const {
    // The posted call captures the bus and not this, because a holder's copy of the context may be
    // gone by the next step.
    engine::EventTarget& bus = runtime.bus;
    postSuspend();
    runtime.post(owner, [&bus] { bus.dispatchEvent(engine::kSystemEvent, engine::SystemEvent::resume); });
}

} // namespace zq
