#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNPlayhaven : native::HasPlacements {
    static constexpr const char* kPath = "ZQNPlayhaven";

    virtual void init(const std::string& appToken, const std::string& appSecret) = 0;
    virtual void cacheInterstitial(const std::string& screenName) = 0;
};

/// Needs `appToken` and `appSecret`, and sets the network up anew at every init(). The network's screen names
/// are in lower case.
class ZQPlayhaven : public PlacementBridge<ZQNPlayhaven> {
public:
    explicit ZQPlayhaven(const AdContext& context) : PlacementBridge(context, "ZQPlayhaven") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    void showInterstitial(const std::string& screenName, InterstitialResult onResult) override;
    void cacheScreen(const std::string& screenName) override;
};

} // namespace zq
