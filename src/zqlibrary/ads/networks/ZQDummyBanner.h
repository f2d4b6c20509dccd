#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"

namespace zq {

/// A grey banner that is always available and leads to the maker's site.
class ZQDummyBanner : public BannerNetwork {
public:
    explicit ZQDummyBanner(const AdContext& context) : context_(context) {}

    void init(const AdFields&, const AdCallbacks&) override {}
    void showBanner(const BannerPlace& place, BannerResult onResult) override;
    void hideBanner() override;

private:
    AdContext context_;
    Handle<DisplayObject> banner_;
};

} // namespace zq
