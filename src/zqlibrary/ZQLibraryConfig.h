#pragma once

#include "zqlibrary/ads/ZQAdsConfig.h"
#include "zqlibrary/commerce/CommerceConfig.h"
#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/media/ZQAudioConfig.h"
#include "zqlibrary/outreach/ZQAnalytics.h"
#include "zqlibrary/outreach/ZQFBConfig.h"
#include "zqlibrary/outreach/ZQMoreGames.h"
#include "zqlibrary/outreach/ZQRating.h"
#include "zqlibrary/outreach/ZQRegister.h"
#include "zqlibrary/storage/ZQVersion.h"
#include "zqlibrary/ui/ZQUIConfig.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace zq {

/// Everything that a program tells the library, one member a module, in start-up order. As it stands it
/// starts a library that sends nothing anywhere. A member is optional where its module has a rule for a
/// program that leaves it out.
struct ZQLibraryConfig {
    ZQBaseConfig base;
    ZQStore store = ZQStore::google;
    ZQRequireConfig require;
    Size backgroundSize{512, 384}; ///< content units of an image file that covers the screen
    ZQAnalyticsConfig analytics;
    BitmapFontsConfig bitmapFonts;
    Json settingsFile = Json::object(); ///< each setting's default; null for none
    std::optional<ZQVersionConfig> version = ZQVersionConfig();
    std::optional<ZQRatingConfig> rating = ZQRatingConfig();
    std::optional<ZQCreditsConfig> credits = ZQCreditsConfig();
    ZQAdsConfig ads;
    ZQMoreGamesConfig moreGames;
    std::optional<ZQAudioConfig> audio = ZQAudioConfig();
    std::optional<ZQRegisterConfig> registration = ZQRegisterConfig();
    ZQFBConfig fb;
    std::optional<ZQProductsConfig> products = ZQProductsConfig();
    bool useProductsDB = false; ///< whether the database's products are sold beside those above
    std::optional<ZQRemoteIAPConfig> remoteIAP;
    std::optional<ZQPromoConfig> promo;
};

} // namespace zq
