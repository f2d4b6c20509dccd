/*
 * Keeps an ad's HTML in a temporary file and shows it in a web view. A caller stores the page
 * before it opens it, as open only names the file and does not check that it exists.
 */
#include "zqlibrary/ads/AdPage.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Services.h"
#include "engine/services/WebViews.h"
#include "zqlibrary/lifecycle/ZQTimer.h"

#include <fmt/core.h>

namespace zq {

bool AdPage::store(std::string_view html) const {
    const std::error_code error = context_.runtime.files.write(fileName_, Directory::temporary, html);
    if (error)
        context_.print(fmt::format("ZQAds :: Warning :: Could not write {}: {}", fileName_, error.message()));
    return !error;
}

DisplayObject& AdPage::open(const AdPageOptions& options) {
    const auto onRequest = [this, onLeave = options.onLeave](const engine::UrlRequest& request) {
        if (request.url.starts_with("file://"))
            return true;
        // The delayed call runs after this handler has refused the request. It copies the address,
        // since request is only a reference, and runs onLeave before the browser opens.
        context_.timer.delayedCall(*this, 10ms, [this, onLeave, url = request.url] {
            onLeave();
            context_.openUrl(url);
        });
        return false;
    };
    // view_ tracks a single view, so the old one must go before it is reassigned.
    close();
    view_ = context_.services.webViews.newWebView(
        *this, {.area = options.bounds,
                .url = options.query.empty() ? fileName_ : fileName_ + "?" + options.query,
                .baseDirectory = Directory::temporary,
                .hasBackground = options.hasBackground,
                .urlRequest = onRequest});
    return *view_;
}

void AdPage::close() {
    if (view_)
        view_->removeSelf();
}

} // namespace zq
