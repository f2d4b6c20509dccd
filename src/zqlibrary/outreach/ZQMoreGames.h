#pragma once

#include "zqlibrary/ads/MoreGamesNotifications.h"
#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/Types.h"

#include <optional>
#include <string>

namespace engine {
struct UrlRequest;
}

namespace zq {

class ZQAds;

struct ZQMoreGamesConfig {
    std::string url;                            ///< the maker's games page, with its query "?from=..."
    std::string shippedPage = "MoreGames.html"; ///< of the resource directory; shown when `url` is empty
};

/// Shows the maker's other games: an ad network's wall when there is one, otherwise a web page under a title
/// bar. The page's links to a store open that store's application and close the page.
class ZQMoreGames {
public:
    /// The link with which a page closes itself.
    static constexpr std::string_view kCloseLink = "zqgames:close";

    ZQMoreGames(ZQAds& ads, ZQNotification& notification, ZQStore store, ZQMoreGamesConfig config);

    /// Does nothing while the page is open.
    void open(const std::optional<std::string>& url = std::nullopt);
    void close();

private:
    void showPage(std::string url);
    bool onUrlRequest(const engine::UrlRequest& request);
    void closeAfter(Millis delay);

    ZQAds& ads_;
    ZQNotification& notification_;
    ZQStore store_;
    ZQMoreGamesConfig config_;
    Handle<DisplayObject> page_;
};

} // namespace zq
