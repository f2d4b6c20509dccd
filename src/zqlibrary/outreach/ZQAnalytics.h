#pragma once

#include "engine/services/Analytics.h"
#include "zqlibrary/core/BaseConfig.h"

namespace zq {

/// The service's API key for each store.
using ZQAnalyticsConfig = PerStore<std::optional<std::string>>;

/// Starts the service with the key of the served store, and returns it for everyone to log to.
inline engine::Analytics& startAnalytics(engine::Analytics& service, const ZQAnalyticsConfig& config,
                                         ZQStore store) {
    service.start(config.forStore(store));
    return service;
}

} // namespace zq
