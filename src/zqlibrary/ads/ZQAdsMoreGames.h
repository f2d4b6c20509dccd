#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/LoadedNetworks.h"

namespace zq {

class ZQNotification;

/// Chooses among the networks that have a wall of other games, and announces when a wall closes.
class ZQAdsMoreGames : private Owner {
public:
    ZQAdsMoreGames(const AdContext& context, ZQNotification& notification)
        : context_(context), notification_(notification) {}

    void addNetwork(const NetworkEntry& entry);
    bool hasMoreGamesNetwork() const;
    void showMoreGames();

private:
    AdContext context_;
    ZQNotification& notification_;
    LoadedNetworks<MoreGamesNetwork> networks_;
};

} // namespace zq
