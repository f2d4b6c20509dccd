/*
 * Shows a page of other games, either through an ad network or in a web view on an AdScreen of its
 * own. Each address that the web view reports passes through onUrlRequest(), which sends store
 * links to the store's application and closes the page on those and on the close link. page_ is
 * set only for the own page and guards both open() and close().
 */
#include "zqlibrary/outreach/ZQMoreGames.h"

#include "engine/net/Url.h"
#include "engine/services/Alerts.h"
#include "engine/services/Services.h"
#include "engine/services/WebViews.h"
#include "zqlibrary/ads/AdScreen.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/ZQTimer.h"
#include "zqlibrary/ui/ZQUI.h"

namespace zq {
namespace {

// Both count from the top of the screen. The web view starts at 44, below the title's label at 23,
// and so does not cover it.
constexpr double kTitleBarHeight = 44;
constexpr double kTitleY = 23;

// The search runs on a lower-case copy, so capitals in the scheme match too, while the rest of the
// link keeps its case.
std::string withAppStoreScheme(std::string link) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        for (auto at = lowerCase(link).find(scheme); at != link.npos; at = lowerCase(link).find(scheme, at))
            link.replace(at, scheme.size(), "itms-apps://");
    }
    return link;
}

/// What a store's own application takes for a link to that store; nothing for any other link.
std::optional<std::string> storeLinkFor(const std::string& link) {
    const auto url = engine::parseUrl(link);
    if (!url)
        return std::nullopt;

    const bool isApples = url->host == "itunes.apple.com" || url->host == "apps.apple.com";
    if (isApples && (url->isWeb() || url->scheme == "itms-apps"))
        return withAppStoreScheme(link);

    constexpr std::string_view kIdMark = "?id=";
    const bool isGoogles = url->scheme == "market" || (url->isWeb() && url->host == "play.google.com");
    // The id ends at the next '?' or at the end of the link: "?id=abc?x=1" gives "abc", and
    // "?id=abc&x=1" keeps "abc&x=1".
    if (const auto mark = link.find(kIdMark); isGoogles && mark != link.npos) {
        const std::string rest = link.substr(mark + kIdMark.size());
        return "market://details?id=" + rest.substr(0, rest.find('?'));
    }
    return std::nullopt;
}

} // namespace

ZQMoreGames::ZQMoreGames(ZQAds& ads, ZQNotification& notification, ZQStore store, ZQMoreGamesConfig config)
    : ads_(ads), notification_(notification), store_(store), config_(std::move(config)) {}

// When the ad network shows its own games, page_ stays unset, so close() does nothing and sends no
// closed notification.
void ZQMoreGames::open(const std::optional<std::string>& url) {
    if (page_)
        return;
    notification_.notify(kMoreGamesOpenedNotification);
    if (ads_.hasMoreGamesNetwork())
        ads_.showMoreGames();
    else
        showPage(url.value_or(config_.url));
}

void ZQMoreGames::close() {
    if (!page_)
        return;
    page_->removeSelf();
    notification_.notify(kMoreGamesClosedNotification);
}

void ZQMoreGames::showPage(std::string url) {
    const AdContext& context = ads_.context();
    const Bounds screen = ZQScreenDimensions(context.display).bounds();
    AdScreen& page = AdScreen::show(context, AdScreen::kPageBackdrop, [this] { close(); });
    page_ = page;
    page.addContent(context.ui.newLabel(
        {.bounds = Bounds::fromCorner({screen.xMin, screen.yMin + kTitleY}, {screen.width(), 0}),
         .text = "More Games",
         .size = 20,
         .font = "Helvetica-Bold",
         .shadow = true,
         .shadowOffSetY = -1}));

    engine::WebViewOptions view{
        .area = {screen.xMin, screen.yMin + kTitleBarHeight, screen.xMax, screen.yMax},
        .url = std::move(url),
        .urlRequest = std::bind_front(&ZQMoreGames::onUrlRequest, this)};
    // An empty address selects the page shipped in the resources. The store is appended with '&',
    // so a configured address needs to contain a query already.
    if (view.url.empty()) {
        view.url = config_.shippedPage;
        view.baseDirectory = Directory::resource;
    } else if (store_ == ZQStore::amazon) {
        view.url += "&store=amz";
    }
    page.surround(*context.services.webViews.newWebView(page, std::move(view)));
}

bool ZQMoreGames::onUrlRequest(const engine::UrlRequest& request) {
    const AdContext& context = ads_.context();
    // A cancelled load is not a failure to report, so the page stays open. Any other error closes
    // it after a second, and a lost connection also shows an alert.
    if (request.errorCode == engine::LoadError::cancelled)
        return false;
    if (request.errorCode == engine::LoadError::noConnection)
        context.services.alerts.show({.title = "Error", .message = request.errorMessage, .buttons = {"Ok"}});
    if (request.errorCode)
        closeAfter(1000ms);

    const auto storeLink = storeLinkFor(request.url);
    if (!storeLink && !request.url.starts_with(kCloseLink))
        return true;
    // Closing goes through the timer so that the page is not removed while its web view is still
    // inside this call.
    closeAfter(1ms);
    if (storeLink)
        context.openUrl(*storeLink);
    return false;
}

// The page owns the timer, which therefore cannot close a later page.
void ZQMoreGames::closeAfter(Millis delay) {
    ads_.context().timer.delayedCall(*page_, delay, [this] { close(); });
}

} // namespace zq
