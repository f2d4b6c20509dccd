#pragma once

#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/commerce/ZQUpgradableItems.h"
#include "zqlibrary/core/ZQNormalizer.h"
#include "zqlibrary/outreach/ZQLocalNotifications.h"
#include "zqlibrary/outreach/ZQPush.h"
#include "zqlibrary/progress/ZQAchievementsManager.h"
#include "zqlibrary/progress/ZQGameNetwork.h"
#include "zqlibrary/progress/ZQHighScoresManager.h"

namespace game {

struct BuildValues;

/// Everything that the game tells the library and the kit. A service whose host the build does not name gets
/// no address, and so makes no request.
struct ZQConfig {
    explicit ZQConfig(const BuildValues& build);

    zq::ZQLibraryConfig library;

    zq::ZQScoreConfig score{.scale = 1000};
    zq::ZQGameNetworkConfig gameNetwork;
    zq::ZQHighScoresConfig highScores;
    zq::ZQAchievementsConfig achievements{.achievementsBufferSize = 0}; ///< the game has no objectives
    zq::ZQLocalNotificationsConfig localNotifications;
    zq::ZQUpgradableItemsConfig upgradableItems; ///< none: the four upgrades are the game's own
    zq::ZQPushConfig push;                       ///< the game does not register for push notifications
};

} // namespace game
