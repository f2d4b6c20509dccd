#pragma once

#include <optional>
#include <string>

namespace zq {

struct ZQAdsConfig {
    /// Where each store's ad configuration document is. A build whose address is empty has no ads.
    std::string urlAndroid;
    std::string urliOS;
    std::string urlAmazon;

    std::optional<std::string> noAdsCredit; ///< the credit whose positive balance turns ads off
    std::string removeAdsProductName;       ///< the product that the ad overlay offers

    std::string makerSiteUrl = "https://example.com/"; ///< where a tap on a placeholder ad leads

    // The maker's accounts at the networks that take them from the build and not from the document.
    std::string jumpTapPublisherAlias;
    int smaatoPublisherId = 0;
};

} // namespace zq
