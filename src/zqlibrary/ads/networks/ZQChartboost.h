#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNChartboost : native::HasPlacements {
    static constexpr const char* kPath = "ZQNChartboost";

    virtual void init(const std::string& appId, const std::string& appSignature) = 0;
    virtual void cacheInterstitial(const std::string& screenName) = 0;
    virtual void registerMoreGamesClosedListener(engine::Callback<void()> listener) = 0;
    virtual void showMoreGames() = 0;
};

/// Needs `appId` and `appSignature`.
class ZQChartboost : public PlacementBridge<ZQNChartboost>, public MoreGamesNetwork {
public:
    explicit ZQChartboost(const AdContext& context) : PlacementBridge(context, "ZQChartboost") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    void cacheScreen(const std::string& screenName) override;
    void registerMoreGamesClosedListener(engine::Callback<void()> listener) override;
    void showMoreGames() override;
};

} // namespace zq
