#pragma once

#include "desktop/dialogs/NativeView.h"
#include "desktop/web/PageLayout.h"
#include "engine/services/WebViews.h"

namespace engine {
class Engine;
class RoundedRect;
struct WebResponse;
} // namespace engine

namespace desktop {

/// One web view: it loads pages, fetches what they need, and lets a finger scroll them and tap their links.
/// Its origin is its top-left corner.
class WebView : public NativeView {
public:
    WebView(engine::Engine& engine, const engine::Owner& owner, engine::WebViewOptions options);

    void scrollBy(double distance) { scrollTo(scroll_ + distance); }

private:
    /// The page that is shown. The requests for its pictures and style sheets belong to it.
    struct Page : engine::Owner {
        PageSource source;
        std::set<std::string> requested;
        bool isLayoutDue = false;
    };
    /// A page on its way.
    struct Load : engine::Owner {
        std::string url;
    };

    bool mayLoad(const std::string& url);
    void fail(const std::string& url, engine::LoadError error, std::string message);
    void navigate(const std::string& url);
    void loadFile(const std::string& url);
    void receive(const std::string& url, const engine::WebResponse& response);
    void showPage(const std::string& url, std::string html);
    void layOut();
    void fetch(const std::string& url, bool isPicture);

    bool follow(const engine::TouchEvent& touch);
    void scrollTo(double offset);

    engine::Engine& engine_;
    engine::Size size_;
    engine::Callback<bool(const engine::UrlRequest&)> listener_;
    std::optional<std::filesystem::path> ownFile_; ///< the only local file that may be loaded
    std::optional<Load> load_;
    std::unique_ptr<Page> page_;

    engine::Handle<engine::Group> content_;
    engine::RoundedRect* scrollBar_;
    double contentHeight_ = 0;
    double scroll_ = 0;
    double scrollAtTouch_ = 0;
};

} // namespace desktop
