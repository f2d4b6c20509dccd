#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/networks/RevMobClient.h"

namespace zq {

/// The client package of a build that has not the network's own. It contacts nobody: in a session in testing
/// mode every ad is a placeholder, and otherwise there is none.
class PlaceholderRevMob : public RevMobClient, public Owner {
public:
    explicit PlaceholderRevMob(const AdContext& context) : context_(context) {}

    /// Only an identifier of 24 characters starts a session.
    void startSession(const IdsByPlatform& applicationIds) override;
    void setTestingMode(TestingMode mode) override { testingMode_ = mode; }
    std::shared_ptr<Banner> createBanner(BannerOptions options) override;
    std::shared_ptr<Fullscreen> createFullscreen(Listener listener,
                                                 const IdsByPlatform& placementIds) override;

private:
    bool hasAds() const { return hasSession_ && testingMode_ == TestingMode::TEST_WITH_ADS; }

    AdContext context_;
    bool hasSession_ = false;
    TestingMode testingMode_ = TestingMode::TEST_DISABLED;
};

} // namespace zq
