#include "zqlibrary/ads/networks/PlaceholderRevMob.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/networks/Placeholders.h"
#include "zqlibrary/core/ZQDevices.h"

#include <utility>

namespace zq {
namespace {

using EventType = RevMobClient::EventType;

constexpr std::size_t kApplicationIdLength = 24;
constexpr const char* kCaption = "RevMob Test Ad";

class TestBanner : public RevMobClient::Banner {
public:
    explicit TestBanner(RevMobClient::BannerOptions options) : options_(std::move(options)) {}

    void receive(Display& display, bool hasAd) {
        const RevMobClient::Listener listener = options_.listener;
        if (isReleased_)
            return;
        if (!hasAd)
            return listener(EventType::adNotReceived);
        view_ = showPlaceholderBanner(display, Bounds::around(options_.center, options_.size), kCaption,
                                      [listener] { listener(EventType::adClicked); });
        listener(EventType::adReceived);
        if (!isReleased_)
            listener(EventType::adDisplayed);
    }

    void release() override {
        isReleased_ = true;
        if (view_)
            view_->removeSelf();
    }

private:
    RevMobClient::BannerOptions options_;
    Handle<DisplayObject> view_;
    bool isReleased_ = false;
};

class TestFullscreen : public RevMobClient::Fullscreen, public std::enable_shared_from_this<TestFullscreen> {
public:
    TestFullscreen(const AdContext& context, RevMobClient::Listener listener)
        : context_(context), listener_(std::move(listener)) {}

    void receive(bool hasAd) {
        isLoaded_ = hasAd;
        listener_(hasAd ? EventType::adReceived : EventType::adNotReceived);
        if (isWanted_)
            show();
    }

    void show() override {
        isWanted_ = true;
        // An ad is good for one showing.
        if (!std::exchange(isLoaded_, false))
            return;
        const auto self = shared_from_this();
        screen_ = showPlaceholderInterstitial(
            context_, kCaption, [self] { self->end(EventType::adClicked); },
            [self] { self->end(EventType::adClosed); });
        context_.runtime.post(*screen_, [self] { self->listener_(EventType::adDisplayed); });
    }

private:
    void end(EventType event) {
        screen_->removeSelf();
        listener_(event);
    }

    AdContext context_;
    RevMobClient::Listener listener_;
    Handle<DisplayObject> screen_;
    bool isLoaded_ = false;
    bool isWanted_ = false;
};

} // namespace

void PlaceholderRevMob::startSession(const IdsByPlatform& applicationIds) {
    const auto id = applicationIds.find(revMobPlatformName(context_.platform.android));
    if (id != applicationIds.end() && id->second.size() == kApplicationIdLength)
        hasSession_ = true;
    else
        context_.print(
            "RevMob :: Warning :: An application identifier has 24 characters; no session started");
}

std::shared_ptr<RevMobClient::Banner> PlaceholderRevMob::createBanner(BannerOptions options) {
    const auto banner = std::make_shared<TestBanner>(std::move(options));
    context_.runtime.post(*this, [this, banner] { banner->receive(context_.display, hasAds()); });
    return banner;
}

std::shared_ptr<RevMobClient::Fullscreen> PlaceholderRevMob::createFullscreen(Listener listener,
                                                                              const IdsByPlatform&) {
    const auto ad = std::make_shared<TestFullscreen>(context_, std::move(listener));
    context_.runtime.post(*this, [this, ad] { ad->receive(hasAds()); });
    return ad;
}

} // namespace zq
