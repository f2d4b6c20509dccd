#include "zqlibrary/ads/ZQFullAd.h"

#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/net/Network.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Analytics.h"
#include "zqlibrary/ads/AdFields.h"
#include "zqlibrary/ads/AdScreen.h"
#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/Calendar.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/ZQTransition.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq {
namespace {

constexpr const char* kListFile = "fullbanner-info.json";
constexpr const char* kListFailed = "Fullbanner Info Download failed";
constexpr const char* kImageFailed = "Fullbanner Img Download failed";
constexpr Size kPictureSize{320, 320};

bool isPlainFileName(std::string_view name) {
    const auto isSpecial = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isSpecial);
}

/// Claims every touch on the object, and calls `onBegan` when one begins.
void claimTouches(DisplayObject& object, const std::function<void()>& onBegan = {}) {
    object.addEventListener(engine::kTouchEvent, object, [onBegan](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began && onBegan)
            onBegan();
        return true;
    });
}

} // namespace

ZQFullAd::ZQFullAd(const AdContext& context, ZQTransition& transition, engine::Analytics& analytics,
                   ZQFullAdConfig config)
    : context_(context), transition_(transition), analytics_(analytics), config_(std::move(config)) {}

void ZQFullAd::init(const std::optional<std::string>& listUrl) {
    downloads_.emplace();
    if (!listUrl)
        return takeDefault("No json url specified");
    context_.network.download(*downloads_, {.url = *listUrl}, kListFile, Directory::temporary,
                              [this](const engine::WebResponse& response) {
                                  response.isError ? takeDefault(kListFailed) : chooseFromList();
                              });
}

void ZQFullAd::chooseFromList() {
    auto json = engine::parseJson(context_.runtime.files.read(kListFile, Directory::temporary).value_or(""));
    if (!json)
        return takeDefault(kListFailed);

    const AdFields list(context_.runtime.console, std::move(*json));
    for (const std::string& name : list.keys()) {
        const AdFields entry = list.objectOrEmpty(name);
        const auto apps = entry.texts("apps");
        if (isPlainFileName(name) && apps && std::ranges::count(*apps, context_.base.androidBundle) > 0)
            return choose(name, entry);
    }
    takeDefault("No fullbanner for this app");
}

void ZQFullAd::choose(const std::string& name, const AdFields& entry) {
    const FullAdEntry ad{.img = name + ".jpg", .url = entry.text("url").value_or("")};
    if (entry.text("purge") != "true" && isFresh(ad.img))
        return takeDownloaded(ad);
    context_.network.download(*downloads_, {.url = entry.text("img").value_or("")}, ad.img,
                              Directory::temporary, [this, ad](const engine::WebResponse& response) {
                                  response.isError ? takeDefault(kImageFailed) : takeDownloaded(ad);
                              });
}

bool ZQFullAd::isFresh(const std::string& file) const {
    const auto written = context_.runtime.files.modificationTime(file, Directory::temporary);
    return written &&
           currentTimestamp(context_.runtime) - std::chrono::floor<std::chrono::seconds>(*written) <=
               kImageLifetime;
}

void ZQFullAd::takeDownloaded(const FullAdEntry& entry) {
    if (!context_.display.findPicture(entry.img, Directory::temporary))
        return takeDefault(kImageFailed);
    // Without a default to keep to, the downloaded ad serves rather than none at all.
    ad_ = showsDefault() ? *defaultAd() : entry;
}

void ZQFullAd::takeDefault(std::string_view reason) {
    context_.print(fmt::format("WARNING: {}, using default", reason));
    isDefault_ = true;
    if (const auto& entry = defaultAd())
        ad_ = *entry;
}

const std::optional<FullAdEntry>& ZQFullAd::defaultAd() const {
    return context_.platform.android && config_.androidDefault ? config_.androidDefault : config_.iosDefault;
}

std::shared_ptr<const engine::Picture> ZQFullAd::findPicture() const {
    return context_.display.findPicture(ad_->img,
                                        showsDefault() ? Directory::resource : Directory::temporary);
}

void ZQFullAd::showFullAd() {
    if (!ad_)
        return context_.print("WARNING: ZQFullAd not initiated yet, call init first");
    auto picture = findPicture();
    // The temporary directory may have been emptied since the ad was chosen.
    if (!picture && !showsDefault()) {
        takeDefault(kImageFailed);
        picture = findPicture();
    }
    if (picture)
        show(std::move(picture));
    else
        context_.print("WARNING: ZQFullAd cannot load " + ad_->img);
}

void ZQFullAd::show(std::shared_ptr<const engine::Picture> picture) {
    Display& display = context_.display;
    const ZQScreenDimensions screen(display);
    auto& view = display.stage().add<Group>(display);

    auto& backdrop = view.add<engine::Rect>(display, screen.bounds());
    backdrop.alpha = 0.5;
    claimTouches(backdrop);

    auto& close =
        view.add<engine::Image>(display, display.loadPicture(context_.closeImage()), kCloseButtonSize);
    close.id = "fullAdCloseBtn";
    close.setPosition({screen.screenRight - close.width() / 2, screen.screenTop + close.height() / 2});
    claimTouches(close, [&view] { view.removeSelf(); });

    auto& image = view.add<engine::Image>(display, std::move(picture), kPictureSize);
    image.id = "fullAdPicture";
    image.setPosition({screen.centerX, screen.screenBottom + kPictureSize.height / 2});
    claimTouches(image, [&view, context = context_, url = ad_->url] {
        context.openUrl(url);
        view.removeSelf();
    });

    analytics_.logEvent("fullbanner-impression");
    transition_.to(view, image, {.y = screen.centerY, .time = 250ms});
}

} // namespace zq
