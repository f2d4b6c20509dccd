#include "zqlibrary/ads/networks/AdBridges.h"

#include <fmt/core.h>

namespace zq {
namespace {

bool isEmpty(const AdIds& ids) {
    return !ids.banner && !ids.interstitial;
}

} // namespace

AdIds requireAdIds(const AdFields& params, std::string_view bridgeName) {
    AdIds ids{params.text("bannerId"), params.text("interstitialId")};
    if (isEmpty(ids)) {
        throw engine::Error(fmt::format(
            "ZQAds :: Error :: {} requires at least a bannerId or an interstitialId", bridgeName));
    }
    return ids;
}

AdIds requireAdIdsByDevice(const AdFields& params, std::string_view bridgeName, bool isTablet) {
    const AdIds phone{params.text("phoneBannerId"), params.text("phoneInterstitialId")};
    const AdIds tablet{params.text("tabletBannerId"), params.text("tabletInterstitialId")};
    if (isEmpty(phone) && isEmpty(tablet)) {
        throw engine::Error(fmt::format(
            "ZQAds :: Error :: {} requires at least one bannerId or one interstitialId", bridgeName));
    }
    return isTablet ? tablet : phone;
}

std::string requireAppInfo(const AdFields& params, std::string_view key, std::string_view bridgeName) {
    if (auto value = params.text(key))
        return std::move(*value);
    throw engine::Error(fmt::format("{} - missing app info", bridgeName));
}

} // namespace zq
