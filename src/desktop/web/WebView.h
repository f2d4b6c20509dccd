#pragma once

#include "desktop/dialogs/NativeView.h"
#include "desktop/web/PageRenderers.h"
#include "engine/services/WebViews.h"

#include <set>

namespace engine {
class Engine;
class RoundedRect;
struct WebResponse;
} // namespace engine

namespace desktop {

/// One web view: it loads pages, fetches what they need, has them laid out by a page renderer, and lets a
/// finger scroll them and tap their links. Its origin is its top-left corner. A page shows in the step after
/// its renderer has answered; until then the view shows what it showed before.
class WebView : public NativeView {
public:
    WebView(engine::Engine& engine, PageRenderers& renderers, const engine::Owner& owner,
            engine::WebViewOptions options);

    void scrollBy(double distance) { scrollTo(scroll_ + distance); }

private:
    /// The page that is shown. The requests for its pictures and style sheets belong to it.
    struct Page : engine::Owner {
        PageSource source;
        std::map<std::string, std::shared_ptr<const engine::Texture>>
            pictures; ///< null for what was no picture
        std::set<std::string> requested;
        bool isLayoutDue = false; ///< at the end of this step's answers
        bool isLayingOut = false;
        bool isStale = false;   ///< something arrived while a layout was in flight
        bool isShown = false;   ///< a layout of it has been shown
        bool hasFailed = false; ///< its failure was told, and it is not laid out again

        void end() { expire(); }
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
    void show(PageRenderers::Result result);
    void fetch(const std::string& url, bool isPicture);

    void onRemove() override;
    bool follow(const engine::TouchEvent& touch);
    void scrollTo(double offset);

    engine::Engine& engine_;
    PageRenderers& renderers_;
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
